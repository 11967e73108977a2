/*
 * Builds a member's six end-release check boxes and the "No Releases" box into a caller's grid,
 * and reads the six back as a release bit mask. MakeReleaseBoxes puts the two joint headings in
 * row `row`, the axial, shear and moment rows in the three rows below, and "No Releases" in row
 * `row`+4 across all three columns. The toggled handlers installed there keep "No Releases"
 * checked exactly while the mask is zero. The returned struct only holds pointers to the boxes,
 * which the parent widget owns.
 */
#include "ui/dialogs/release_boxes.h"

#include <QCoreApplication>
#include <QLabel>

#include "model/structure_edits.h"

namespace vamora::ui {

namespace {

// A free function has no QObject tr(), so the texts are translated under the "ReleaseBoxes"
// context.
QString tr(const char* text) {
    return QCoreApplication::translate("ReleaseBoxes", text);
}

}  // namespace

// Built from the six boxes alone; the "No Releases" box adds no bit.
std::uint8_t ReleaseBoxes::mask() const {
    std::uint8_t b = 0;
    if (chkJInx->isChecked()) b |= kReleaseAxialI;
    if (chkJIny->isChecked()) b |= kReleaseShearI;
    if (chkJInt->isChecked()) b |= kReleaseMomentI;
    if (chkJJnx->isChecked()) b |= kReleaseAxialJ;
    if (chkJJny->isChecked()) b |= kReleaseShearJ;
    if (chkJJnt->isChecked()) b |= kReleaseMomentJ;
    return b;
}

ReleaseBoxes MakeReleaseBoxes(QWidget* parent, QGridLayout* grid, int row, const QString& headingI,
                              const QString& headingJ, std::uint8_t mask) {
    grid->addWidget(new QLabel(headingI, parent), row, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(headingJ, parent), row, 2, Qt::AlignHCenter);
    // Each box starts checked exactly when its bit is set in the incoming mask.
    auto box = [&](const char* name, const QString& accessible, std::uint8_t bit) {
        auto* b = new QCheckBox(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(accessible);
        b->setChecked(mask & bit);
        return b;
    };
    const QString forces[3] = {tr("Axial Force"), tr("Shear Force"), tr("Bending Moment")};
    ReleaseBoxes r;
    // The accessible name joins the force and the joint, e.g. "Shear Force at Joint J" for
    // chkJJny.
    r.chkJInx = box("chkJInx", forces[0] + tr(" at Joint I"), kReleaseAxialI);
    r.chkJJnx = box("chkJJnx", forces[0] + tr(" at Joint J"), kReleaseAxialJ);
    r.chkJIny = box("chkJIny", forces[1] + tr(" at Joint I"), kReleaseShearI);
    r.chkJJny = box("chkJJny", forces[1] + tr(" at Joint J"), kReleaseShearJ);
    r.chkJInt = box("chkJInt", forces[2] + tr(" at Joint I"), kReleaseMomentI);
    r.chkJJnt = box("chkJJnt", forces[2] + tr(" at Joint J"), kReleaseMomentJ);
    QCheckBox* pairs[3][2] = {
        {r.chkJInx, r.chkJJnx}, {r.chkJIny, r.chkJJny}, {r.chkJInt, r.chkJJnt}};
    for (int k = 0; k < 3; ++k) {
        grid->addWidget(new QLabel(forces[k], parent), row + 1 + k, 0);
        grid->addWidget(pairs[k][0], row + 1 + k, 1, Qt::AlignHCenter);
        grid->addWidget(pairs[k][1], row + 1 + k, 2, Qt::AlignHCenter);
    }
    r.chkBezOtpustenihVeza = new QCheckBox(tr("No Releases"), parent);
    r.chkBezOtpustenihVeza->setObjectName(QStringLiteral("chkBezOtpustenihVeza"));
    r.chkBezOtpustenihVeza->setChecked(mask == 0);
    grid->addWidget(r.chkBezOtpustenihVeza, row + 4, 0, 1, 3);

    // The lambdas capture copies of the pointers. Because `parent` is the connection context, the
    // connections end when the parent is destroyed.
    for (QCheckBox* b : {r.chkJInx, r.chkJJnx, r.chkJIny, r.chkJJny, r.chkJInt, r.chkJJnt})
        QObject::connect(b, &QCheckBox::toggled, parent, [r](bool on) {
            // Unchecking "No Releases" here re-enters its own handler with on=false, but the mask
            // is now nonzero, so that handler does nothing.
            if (on)
                r.chkBezOtpustenihVeza->setChecked(false);
            else if (r.mask() == 0)
                r.chkBezOtpustenihVeza->setChecked(true);  // the last release cleared
        });
    // Clearing the six re-enters their handlers. Until the last box is cleared the mask is still
    // nonzero, and after it the "No Releases" box is already checked, so the loop settles without
    // further changes.
    QObject::connect(r.chkBezOtpustenihVeza, &QCheckBox::toggled, parent, [r](bool on) {
        if (on) {
            for (QCheckBox* b : {r.chkJInx, r.chkJJnx, r.chkJIny, r.chkJJny, r.chkJInt, r.chkJJnt})
                b->setChecked(false);
        } else if (r.mask() == 0) {
            r.chkBezOtpustenihVeza->setChecked(true);  // no box at all would mean nothing
        }
    });
    return r;
}

}  // namespace vamora::ui
