/*
 * Edits the end releases of a single member, chosen by its index in the model's member list. The
 * constructor reads that member's current mask and joint numbers, then lays out the boxes with
 * MakeReleaseBoxes. OK runs the overridden accept(), which pushes a changed mask to the document
 * as an "End Releases" edit. The dialog closes only when that edit succeeds, when nothing changed,
 * or when the index no longer names a member.
 */
#include "ui/dialogs/release_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/structure_edits.h"
#include "ui/dialogs/release_boxes.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

ReleaseDialog::ReleaseDialog(ProjectDocument& document, int iStap, QWidget* parent)
    : QDialog(parent), document_(document), iStap_(iStap) {
    setObjectName(QStringLiteral("TfrmVezeStapa"));
    setWindowTitle(tr("End Releases") + QStringLiteral(" - ") + tr("Member ") +
                   QString::number(iStap));
    const auto& stap = document_.model().Konstrukcija.Stap;
    // An out-of-range index gives no member, so every box starts unchecked and both joint headings
    // show 0.
    const TStap* member = iStap >= 0 && iStap < static_cast<int>(stap.size())
                              ? &stap[static_cast<std::size_t>(iStap)]
                              : nullptr;
    const std::uint8_t mask = member ? member->IndexVeza : 0;
    const QString jointI = QString::number(member ? member->JI : 0);
    const QString jointJ = QString::number(member ? member->JJ : 0);
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    releases = MakeReleaseBoxes(
        this, grid, 0, tr("Joint I") + QStringLiteral(" (") + jointI + QStringLiteral(")"),
        tr("Joint J") + QStringLiteral(" (") + jointJ + QStringLiteral(")"), mask);
    column->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = buttons->button(QDialogButtonBox::Cancel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // OK goes through the override, not QDialog::accept, so the edit is applied before closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &ReleaseDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

std::uint8_t ReleaseDialog::releaseByte() const {
    return releases.mask();
}

void ReleaseDialog::accept() {
    const auto& stap = document_.model().Konstrukcija.Stap;
    // If the member list has shrunk below the index since the dialog opened, the dialog closes as
    // cancelled and makes no edit.
    if (iStap_ < 0 || iStap_ >= static_cast<int>(stap.size())) {
        QDialog::reject();
        return;
    }
    const std::uint8_t mask = releaseByte();
    // An unchanged mask closes the dialog without calling apply at all.
    if (mask != stap[static_cast<std::size_t>(iStap_)].IndexVeza) {
        // The index and mask are copied into the lambda so it does not depend on the dialog.
        const int i = iStap_;
        // A refused mask shows its message and keeps the dialog open.
        if (!document_.apply(
                tr("End Releases"), EditKind::Structure,
                [i, mask](TModel& m, Messages& msg) { return SetIndexVeza(m, i, mask, msg); }))
            return;
    }
    // Reached after a successful apply or when there was nothing to change.
    QDialog::accept();
}

}  // namespace vamora::ui
