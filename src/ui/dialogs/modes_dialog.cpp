/*
 * Asks how many modes to search for and whether to ask again. However the dialog closes, done()
 * stores the check box in the user's settings; when the number differs from the model's, it
 * applies the number as one edit. AskBeforeRun reads the same setting key. DigitsOnly refuses
 * printable non-digit keys typed into the edit. Text arriving by a Ctrl shortcut such as paste
 * still passes, and numberOfModes checks it again.
 */
#include "ui/dialogs/modes_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {

constexpr const char* kDontAsk = "DontAskForNumberOfModes";
constexpr int kMostModes = 32767;

/// Digits, backspace and the editing keys; every other printable key is refused with a beep.
class DigitsOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            const QString t = k->text();
            // Keys with Ctrl or Alt pass, so shortcuts such as Ctrl+V and Ctrl+A still work.
            // Backspace, arrows and Delete carry no printable text and pass too.
            if (t.size() == 1 && t.at(0).isPrint() && !t.at(0).isDigit() &&
                !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                QApplication::beep();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

ModesDialog::ModesDialog(ProjectDocument& document, QWidget* parent)
    : QDialog(parent), document_(document) {
    setObjectName(QStringLiteral("TfrmAnalysisOptions"));
    setWindowTitle(tr("Searched number of modes"));
    auto* form = new QFormLayout(this);
    edtBrojModova = new QLineEdit(QString::number(document_.model().Sistem.BrojModova), this);
    edtBrojModova->setObjectName(QStringLiteral("edtBrojModova"));
    edtBrojModova->installEventFilter(new DigitsOnly(edtBrojModova));
    // With all text selected, the first digit typed replaces the current count.
    edtBrojModova->selectAll();
    form->addRow(tr("Number of Modes :"), edtBrojModova);
    chkDontShow = new QCheckBox(tr("Don't show this window before calculation"), this);
    chkDontShow->setObjectName(QStringLiteral("chkDontShow"));
    // With no stored setting, the box stays unchecked.
    if (auto v = document_.settings().readBool(kDontAsk)) chkDontShow->setChecked(*v);
    form->addRow(chkDontShow);
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    form->addRow(btnOK);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

int ModesDialog::numberOfModes() const {
    bool ok = false;
    // Text toLongLong rejects, such as empty text, falls back to the model's count. Otherwise the
    // value is clamped, e.g. "0" gives 1, "-5" pasted gives 1 and "99999" gives 32767.
    const qlonglong v = edtBrojModova->text().toLongLong(&ok);
    if (!ok) return document_.model().Sistem.BrojModova;
    return static_cast<int>(std::clamp<qlonglong>(v, 1, kMostModes));
}

void ModesDialog::done(int result) {
    // done runs on accept, reject and close alike, so even Escape stores the box and the typed
    // number.
    document_.settings().writeBool(kDontAsk, chkDontShow->isChecked());
    const int n = numberOfModes();
    // An unchanged number makes no edit, so closing without a change leaves no undo step.
    if (n != document_.model().Sistem.BrojModova)
        document_.apply(tr("Number of Modes"), EditKind::ModeCount, [n](TModel& m, Messages&) {
            m.Sistem.BrojModova = n;
            return true;
        });
    QDialog::done(result);
}

bool ModesDialog::AskBeforeRun(ProjectDocument& document) {
    const auto v = document.settings().readBool(kDontAsk);
    // A missing setting counts as "don't ask": with nothing stored, readBool has no value and this
    // returns false.
    return v.has_value() && !*v;
}

}  // namespace vamora::ui
