/*
 * One dialog serves two commands, chosen by Mode. In Move mode the count field is hidden and the
 * Mirror page disabled, so accept reads only dX and dY. accept divides typed lengths by the length
 * factor of the project's units, then hands the work to a generator function inside
 * document.apply, making it one undo step. Mirroring happens only in Replicate mode with page 1
 * current. There an invalid coordinate keeps the dialog open, while on the Linear page an invalid
 * field closes it without any edit.
 */
#include "ui/dialogs/move_replicate_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "model/generators.h"
#include "model/units.h"
#include "ui/dialogs/number_edit.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

MoveReplicateDialog::MoveReplicateDialog(WindowParts& parts, Mode mode, QWidget* parent)
    : QDialog(parent), parts_(parts), mode_(mode) {
    setObjectName(QStringLiteral("TfrmMoveReplicate"));
    setWindowTitle(mode_ == Mode::Move ? tr("Move Joints") : tr("Replicate"));
    auto* column = new QVBoxLayout(this);
    pgcMoveReplicate = new QTabWidget(this);
    pgcMoveReplicate->setObjectName(QStringLiteral("pgcMoveReplicate"));
    column->addWidget(pgcMoveReplicate);

    // The helper returns the label along with the edit because callers hide one label (Number) and
    // retitle another (Section).
    auto field = [this](QWidget* page, QFormLayout* form, const char* name, const QString& caption,
                        bool minus) {
        auto* e = new NumberEdit(page, minus);
        e->setObjectName(QString::fromLatin1(name));
        auto* l = new QLabel(caption, page);
        l->setBuddy(e);
        form->addRow(l, e);
        return std::pair{e, l};
    };

    auto* linear = new QWidget(pgcMoveReplicate);
    linear->setObjectName(QStringLiteral("tsLinear"));
    auto* lf = new QFormLayout(linear);
    edtDX = field(linear, lf, "edtDX", tr("dX= "), true).first;
    edtDY = field(linear, lf, "edtDY", tr("dY= "), true).first;
    const auto [number, numberLabel] = field(linear, lf, "edtNumber", tr("Number= "), false);
    edtNumber = number;
    // Defaults: a zero vector shown with two decimals and one copy.
    edtDX->setValue(0, 2);
    edtDY->setValue(0, 2);
    edtNumber->setText(QStringLiteral("1"));
    pgcMoveReplicate->addTab(linear, tr("Linear"));

    auto* mirror = new QWidget(pgcMoveReplicate);
    mirror->setObjectName(QStringLiteral("tsMirror"));
    auto* mc = new QVBoxLayout(mirror);
    auto* axis = new QGroupBox(tr("About axe paralel with:"), mirror);
    auto* al = new QHBoxLayout(axis);
    rbParallelX = new QRadioButton(tr("X"), axis);
    rbParallelX->setObjectName(QStringLiteral("rbParallelX"));
    rbParallelY = new QRadioButton(tr("Y"), axis);
    rbParallelY->setObjectName(QStringLiteral("rbParallelY"));
    // Y is checked by default, so the section label starts as "Section with X= ".
    rbParallelY->setChecked(true);
    al->addWidget(rbParallelX);
    al->addWidget(rbParallelY);
    mc->addWidget(axis);
    auto* mf = new QFormLayout;
    const auto [section, sectionLabel] = field(mirror, mf, "edtSection", QString(), true);
    edtSection = section;
    lblSection = sectionLabel;
    lblSection->setObjectName(QStringLiteral("lblSection"));
    edtSection->setValue(0, 2);
    mc->addLayout(mf);
    chkDeleteSource = new QCheckBox(tr("Delete source objects"), mirror);
    chkDeleteSource->setObjectName(QStringLiteral("chkDeleteSource"));
    mc->addWidget(chkDeleteSource);
    mc->addStretch(1);
    pgcMoveReplicate->addTab(mirror, tr("Mirror"));
    connect(rbParallelX, &QRadioButton::toggled, this, &MoveReplicateDialog::axisChanged);
    // The toggled connection fires only on later changes, so this direct call gives the empty
    // label its first caption and accessible name.
    axisChanged();

    if (mode_ == Mode::Move) {
        // Moving has a vector only.
        edtNumber->hide();
        numberLabel->hide();
        // Tab 1 is Mirror. Disabling it keeps Move on Linear, and accept's mirror test also
        // requires Replicate.
        pgcMoveReplicate->setTabEnabled(1, false);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &MoveReplicateDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &MoveReplicateDialog::reject);
}

void MoveReplicateDialog::axisChanged() {
    // An axis parallel to X is fixed by its Y coordinate and one parallel to Y by its X
    // coordinate, hence the swapped letters.
    lblSection->setText(rbParallelX->isChecked() ? tr("Section with Y= ") : tr("Section with X= "));
    edtSection->setAccessibleName(lblSection->text().trimmed());
}

void MoveReplicateDialog::accept() {
    ProjectDocument& doc = *parts_.document;
    // Fields show model length times fL, so typed values are divided by it: with a factor of 100,
    // typing 250 gives 2.5.
    const double fL = LengthUnitFactor(doc.model().Sistem.Jedinice);
    const bool mirror = mode_ == Mode::Replicate && pgcMoveReplicate->currentIndex() == 1;
    if (mirror) {
        const auto c = edtSection->value();
        // A non-number keeps the dialog open with focus on the coordinate field, unlike the Linear
        // page.
        if (!c) {
            edtSection->setFocus();
            return;
        }
        const MirrorAxis axis = rbParallelX->isChecked() ? MirrorAxis::X : MirrorAxis::Y;
        const double at = *c / fL;
        const bool remove = chkDeleteSource->isChecked();
        doc.apply(tr("Mirror"), EditKind::Structure, [axis, at, remove](TModel& m, Messages& msg) {
            return MirrorSelection(m, axis, at, remove, msg);
        });
        // Deleting the sources empties the selection; the view shows that.
        if (remove) doc.changeSelection([](TSistem&) {});
        QDialog::accept();
        return;
    }
    const auto dx = edtDX->value();
    const auto dy = edtDY->value();
    // If either component is not a number, nothing is applied, but the dialog still closes at the
    // end.
    if (dx && dy) {
        const double dX = *dx / fL, dY = *dy / fL;
        if (mode_ == Mode::Move) {
            doc.apply(tr("Move Joints"), EditKind::Structure,
                      [dX, dY](TModel& m, Messages&) { return MoveSelectedJoints(m, dX, dY); });
        } else if (const auto n = edtNumber->value(); n && std::floor(*n) == *n) {
            // Counts above kMaxReplications are passed as kMaxReplications + 1 instead of being
            // cast, so a huge typed value such as 1e12 never overflows int. ReplicateSelection
            // receives one past its limit.
            const int N = *n > kMaxReplications ? kMaxReplications + 1 : static_cast<int>(*n);
            doc.apply(tr("Replicate"), EditKind::Structure, [dX, dY, N](TModel& m, Messages& msg) {
                return ReplicateSelection(m, dX, dY, N, msg);
            });
        }
    }
    QDialog::accept();
}

}  // namespace vamora::ui
