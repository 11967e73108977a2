#pragma once
// The six end-release check boxes of a member (axial, shear and moment at joints I and J) and
// "No Releases", laid out as a grid, with the rule that keeps "No Releases" checked exactly
// while no release is: checking it clears the six, and clearing the last release checks it.

#include <QCheckBox>
#include <QGridLayout>
#include <cstdint>

namespace vamora::ui {

struct ReleaseBoxes {
    QCheckBox *chkJInx = nullptr, *chkJJnx = nullptr;
    QCheckBox *chkJIny = nullptr, *chkJJny = nullptr;
    QCheckBox *chkJInt = nullptr, *chkJJnt = nullptr;
    QCheckBox* chkBezOtpustenihVeza = nullptr;

    /// The release mask of the six boxes (kRelease... bits).
    std::uint8_t mask() const;
};

/// Makes the boxes in `grid` of `parent`: the column headings `headingI` and `headingJ` in row
/// `row`, the three force rows below them, then "No Releases"; checked as `mask`.
ReleaseBoxes MakeReleaseBoxes(QWidget* parent, QGridLayout* grid, int row, const QString& headingI,
                              const QString& headingJ, std::uint8_t mask);

}  // namespace vamora::ui
