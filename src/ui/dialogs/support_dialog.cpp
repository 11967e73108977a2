/*
 * Edits the three restraints of the selected joints. The constructor keeps the valid indices of
 * the marked joints, or falls back to the current joint. The check boxes start from the current
 * joint or else the first kept one. accept applies the ticked restraints to the kept list through
 * one document edit.
 */
#include "ui/dialogs/support_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/structure_edits.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

SupportDialog::SupportDialog(ProjectDocument& document, QWidget* parent)
    : QDialog(parent), document_(document) {
    setObjectName(QStringLiteral("TfrmOslonci"));
    setWindowTitle(tr("Supports"));
    const TModel& m = document_.model();
    const int n = static_cast<int>(m.Konstrukcija.Cvor.size());
    // Out-of-range indices are skipped; duplicates are kept.
    for (int j : m.Sistem.OznacenCvor)
        if (j >= 0 && j < n) joints_.push_back(j);
    const int current = m.Sistem.iCurrentCvor;
    if (joints_.empty() && current >= 0 && current < n) joints_.push_back(current);
    // The current joint sets the initial boxes even when it is not among the marked ones.
    const int shown = current >= 0 && current < n ? current : joints_.empty() ? -1 : joints_[0];

    auto* column = new QVBoxLayout(this);
    QString which = tr("Joints: ");
    // At most 12 numbers are listed; for example, 15 joints show the first 12 followed by ", ...".
    for (std::size_t k = 0; k < joints_.size() && k < 12; ++k)
        which += (k ? QStringLiteral(", ") : QString()) + QString::number(joints_[k]);
    if (joints_.size() > 12) which += QStringLiteral(", ...");
    column->addWidget(new QLabel(which, this));
    auto box = [&](const char* name, const QString& caption, bool on) {
        auto* b = new QCheckBox(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setChecked(on);
        column->addWidget(b);
        return b;
    };
    const TCvor* c = shown >= 0 ? &m.Konstrukcija.Cvor[static_cast<std::size_t>(shown)] : nullptr;
    chkRx = box("chkRx", tr("&Horizontal Displacement"), c && c->Rx);
    chkRy = box("chkRy", tr("&Vertical Displacement"), c && c->Ry);
    chkRt = box("chkRt", tr("&Rotational Displacement"), c && c->Rt);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // With no valid joint there is nothing to apply, so OK is disabled.
    btnOK->setEnabled(!joints_.empty());
    btnCancel = buttons->button(QDialogButtonBox::Cancel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &SupportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

void SupportDialog::accept() {
    // Each check state becomes 0 or 1.
    const std::uint8_t rx = chkRx->isChecked(), ry = chkRy->isChecked(), rt = chkRt->isChecked();
    const std::vector<int> joints = joints_;
    // The change goes through document_.apply with EditKind::Structure and the caption "Supports".
    document_.apply(tr("Supports"), EditKind::Structure, [&](TModel& m, Messages&) {
        return SetRestraintsOfJoints(m, joints, rx, ry, rt);
    });
    QDialog::accept();
}

}  // namespace vamora::ui
