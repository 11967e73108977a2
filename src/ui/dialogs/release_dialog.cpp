#include "ui/dialogs/release_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/structure_edits.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

ReleaseDialog::ReleaseDialog(ProjectDocument& document, int iStap, QWidget* parent)
    : QDialog(parent), document_(document), iStap_(iStap) {
    setObjectName(QStringLiteral("TfrmVezeStapa"));
    setWindowTitle(tr("End Releases") + QStringLiteral(" - ") + tr("Member ") +
                   QString::number(iStap));
    const auto& stap = document_.model().Konstrukcija.Stap;
    const std::uint8_t mask = iStap >= 0 && iStap < static_cast<int>(stap.size())
                                  ? stap[static_cast<std::size_t>(iStap)].IndexVeza
                                  : 0;
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const QString rows[3] = {tr("Axial Force"), tr("Shear Force"), tr("Bending Moment")};
    grid->addWidget(
        new QLabel(tr("Joint I") + QStringLiteral(" (") +
                       QString::number(iStap >= 0 && iStap < static_cast<int>(stap.size())
                                           ? stap[static_cast<std::size_t>(iStap)].JI
                                           : 0) +
                       QStringLiteral(")"),
                   this),
        0, 1, Qt::AlignHCenter);
    grid->addWidget(
        new QLabel(tr("Joint J") + QStringLiteral(" (") +
                       QString::number(iStap >= 0 && iStap < static_cast<int>(stap.size())
                                           ? stap[static_cast<std::size_t>(iStap)].JJ
                                           : 0) +
                       QStringLiteral(")"),
                   this),
        0, 2, Qt::AlignHCenter);
    auto box = [&](const char* name, const QString& accessible, std::uint8_t bit) {
        auto* b = new QCheckBox(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(accessible);
        b->setChecked(mask & bit);
        return b;
    };
    chkJInx = box("chkJInx", rows[0] + tr(" at Joint I"), kReleaseAxialI);
    chkJJnx = box("chkJJnx", rows[0] + tr(" at Joint J"), kReleaseAxialJ);
    chkJIny = box("chkJIny", rows[1] + tr(" at Joint I"), kReleaseShearI);
    chkJJny = box("chkJJny", rows[1] + tr(" at Joint J"), kReleaseShearJ);
    chkJInt = box("chkJInt", rows[2] + tr(" at Joint I"), kReleaseMomentI);
    chkJJnt = box("chkJJnt", rows[2] + tr(" at Joint J"), kReleaseMomentJ);
    QCheckBox* pairs[3][2] = {{chkJInx, chkJJnx}, {chkJIny, chkJJny}, {chkJInt, chkJJnt}};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(new QLabel(rows[r], this), r + 1, 0);
        grid->addWidget(pairs[r][0], r + 1, 1, Qt::AlignHCenter);
        grid->addWidget(pairs[r][1], r + 1, 2, Qt::AlignHCenter);
    }
    chkBezOtpustenihVeza = new QCheckBox(tr("No Releases"), this);
    chkBezOtpustenihVeza->setObjectName(QStringLiteral("chkBezOtpustenihVeza"));
    chkBezOtpustenihVeza->setChecked(releaseByte() == 0);
    grid->addWidget(chkBezOtpustenihVeza, 4, 0, 1, 3);
    column->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = buttons->button(QDialogButtonBox::Cancel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ReleaseDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    for (QCheckBox* b :
         {chkJInx, chkJJnx, chkJIny, chkJJny, chkJInt, chkJJnt, chkBezOtpustenihVeza})
        connect(b, &QCheckBox::toggled, this, [this, b](bool on) { boxToggled(b, on); });
}

std::uint8_t ReleaseDialog::releaseByte() const {
    std::uint8_t b = 0;
    if (chkJInx->isChecked()) b |= kReleaseAxialI;
    if (chkJIny->isChecked()) b |= kReleaseShearI;
    if (chkJInt->isChecked()) b |= kReleaseMomentI;
    if (chkJJnx->isChecked()) b |= kReleaseAxialJ;
    if (chkJJny->isChecked()) b |= kReleaseShearJ;
    if (chkJJnt->isChecked()) b |= kReleaseMomentJ;
    return b;
}

void ReleaseDialog::boxToggled(QCheckBox* box, bool on) {
    if (box == chkBezOtpustenihVeza) {
        if (on) {
            for (QCheckBox* b : {chkJInx, chkJJnx, chkJIny, chkJJny, chkJInt, chkJJnt})
                b->setChecked(false);
        } else if (releaseByte() == 0) {
            chkBezOtpustenihVeza->setChecked(true);
        }
        return;
    }
    if (on)
        chkBezOtpustenihVeza->setChecked(false);
    else if (releaseByte() == 0)
        chkBezOtpustenihVeza->setChecked(true);  // clearing the last box
}

void ReleaseDialog::accept() {
    const auto& stap = document_.model().Konstrukcija.Stap;
    if (iStap_ < 0 || iStap_ >= static_cast<int>(stap.size())) {
        QDialog::reject();
        return;
    }
    const std::uint8_t mask = releaseByte();
    if (mask != stap[static_cast<std::size_t>(iStap_)].IndexVeza) {
        const int i = iStap_;
        // A refused mask shows its message and keeps the dialog open.
        if (!document_.apply(
                tr("End Releases"), EditKind::Structure,
                [i, mask](TModel& m, Messages& msg) { return SetIndexVeza(m, i, mask, msg); }))
            return;
    }
    QDialog::accept();
}

}  // namespace vamora::ui
