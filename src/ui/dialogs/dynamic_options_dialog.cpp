/*
 * Edits the model's dynamic analysis settings (number of modes, time step, number of time steps,
 * damping ratio) in four number fields, and keeps the choice of whether this window appears before
 * a run. The constructor fills the fields from the current TSistem. "OK" hands the typed texts to
 * ApplyDynamicOptions inside one document_.apply call, which is the only path here that changes
 * those values. "Clear " instead passes an edited copy of the model to adoptResults. The settings
 * key is read by the constructor and by AskBeforeRun, and written by done() on every close.
 */
#include "ui/dialogs/dynamic_options_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>

#include "model/dynamic_options.h"
#include "model/invalidation.h"
#include "ui/dialogs/number_edit.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {

// One key serves three places: the check box is loaded from it in the constructor, saved to it in
// done(), and AskBeforeRun reads it, so renaming it loses the stored choice.
constexpr const char* kDontAsk = "DontAskForDynOp";

/// A field's text with the locale's decimal separator turned into the "." the core reads.
std::string CoreText(const NumberEdit* e) {
    QString t = e->text().trimmed();
    t.replace(QLocale().decimalPoint(), QStringLiteral("."));
    // Either separator is accepted: under a ',' locale "0,05 " becomes "0.05", and under a '.'
    // locale a typed "0,05" is still turned into "0.05" by this second replace.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toStdString();
}

}  // namespace

DynamicOptionsDialog::DynamicOptionsDialog(ProjectDocument& document, QWidget* parent)
    : QDialog(parent), document_(document) {
    setObjectName(QStringLiteral("TfrmDinAnOpcije"));
    setWindowTitle(tr("Dynamic Analysis Options"));
    const TSistem& s = document_.model().Sistem;
    auto* form = new QFormLayout(this);
    auto field = [&](const char* name, const QString& label) {
        auto* e = new NumberEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        form->addRow(label, e);
        return e;
    };
    edtNumberOfModes = field("edtNumberOfModes", tr("Number of Modes:"));
    edtTimeStep = field("edtTimeStep", tr("Time Step:"));
    edtNumberOfTimeSteps = field("edtNumberOfTimeSteps", tr("Number of Time Steps:"));
    edtDRatio = field("edtDRatio", tr("Constant Damping for all Modes:"));
    edtNumberOfModes->setText(QString::number(s.BrojModova));
    edtTimeStep->setValue(s.TimeStep, 3);
    edtNumberOfTimeSteps->setText(QString::number(s.BrTimeStep));
    edtDRatio->setValue(s.DRatio, 3);
    // Runs after the fields exist; it locks the modes field while ProracunatModalSistem is set.
    refreshModesField();

    chkDontShow = new QCheckBox(tr("Don't show this window before calculation"), this);
    chkDontShow->setObjectName(QStringLiteral("chkDontShow"));
    // readBool gives no value when the key was never written, and the box then stays unchecked.
    if (auto v = document_.settings().readBool(kDontAsk)) chkDontShow->setChecked(*v);
    form->addRow(chkDontShow);

    auto* buttons = new QHBoxLayout;
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnClear = new QPushButton(tr("Clear "), this);
    btnClear->setObjectName(QStringLiteral("btnClear"));
    btnClear->setToolTip(
        tr("Discard the computed modes, so that the next analysis finds them "
           "again with the number of modes entered"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClear);
    form->addRow(buttons);
    connect(btnOK, &QPushButton::clicked, this, &DynamicOptionsDialog::accept);
    connect(btnClear, &QPushButton::clicked, this, &DynamicOptionsDialog::clearModes);
}

void DynamicOptionsDialog::refreshModesField() {
    edtNumberOfModes->setEnabled(!document_.model().Sistem.ProracunatModalSistem);
}

bool DynamicOptionsDialog::AskBeforeRun(ProjectDocument& document) {
    const auto v = document.settings().readBool(kDontAsk);
    // Example: key never stored gives false (no question); stored true ("Don't show" ticked) gives
    // false; only a stored false gives true.
    return v.has_value() && !*v;
}

void DynamicOptionsDialog::accept() {
    DynamicOptionsText text;
    // The two counts go over as typed, without separator conversion; only the two real values pass
    // through CoreText.
    text.NumberOfModes = edtNumberOfModes->text().trimmed().toStdString();
    text.TimeStep = CoreText(edtTimeStep);
    text.NumberOfTimeSteps = edtNumberOfTimeSteps->text().trimmed().toStdString();
    text.DRatio = CoreText(edtDRatio);
    const TSistem& s = document_.model().Sistem;
    bool modesOk = false;
    // Example: with BrojModova 10, typing "12" gives ModeCount, while "10" or unparseable text
    // gives TimeStepping.
    const int modes = edtNumberOfModes->text().trimmed().toInt(&modesOk);
    // The kind of the undo step: a new number of modes makes the modes stale, the rest only
    // the time history.
    const EditKind kind =
        modesOk && modes != s.BrojModova ? EditKind::ModeCount : EditKind::TimeStepping;
    // Snapshot taken before apply, because the lambda sees the edited model and needs the old
    // values to decide whether anything changed.
    const int before[] = {s.BrojModova, s.BrTimeStep};
    const double beforeReal[] = {s.TimeStep, s.DRatio};
    bool refused = false;
    document_.apply(tr("Dynamic Analysis Options"), kind, [&](TModel& m, Messages& msg) {
        if (!ApplyDynamicOptions(m, text, msg)) {
            refused = true;
            return false;
        }
        // Unchanged values make no undo step.
        const TSistem& n = m.Sistem;
        return n.BrojModova != before[0] || n.BrTimeStep != before[1] ||
               n.TimeStep != beforeReal[0] || n.DRatio != beforeReal[1];
    });
    // Only a refused entry keeps the window open; an accepted entry that changed nothing still
    // closes it.
    if (refused) return;
    QDialog::accept();
}

void DynamicOptionsDialog::clearModes() {
    // Results are not part of the saved input, so this is no undo step: the cleared model is
    // taken like the outcome of a run.
    TModel cleared = document_.model();
    PostaviPromjenjenoModal(cleared, false);
    Din_PostaviPromjenjeno(cleared, false);
    document_.adoptResults(std::move(cleared), document_.generation());
    // Re-read after the model is adopted, so the modes field becomes editable once the modal
    // results are gone.
    refreshModesField();
}

void DynamicOptionsDialog::done(int result) {
    // done() is reached on OK and on any close, so the check box is saved even when the window is
    // cancelled, but not when accept() returned on a refusal.
    document_.settings().writeBool(kDontAsk, chkDontShow->isChecked());
    QDialog::done(result);
}

}  // namespace vamora::ui
