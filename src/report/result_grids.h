#pragma once
// What the result windows show in their grids: the title row and the data rows as cell texts,
// in the display units of m.Sistem.Jedinice. The windows only put these texts into cells; the
// same tables are copied as tab-separated values.

#include <string>
#include <vector>

#include "model/model.h"
#include "report/result_sections.h"

namespace vamora {

/// A grid: the title row and the data rows (each as long as the titles).
struct TextGrid {
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;
    /// Rows of the grid control with the title row: rows + 1, at least `minimum`.
    int RowCount(int minimum = 2) const;
};

/// Source of the joint and member tables: a static result set or a time point.
struct GridSource {
    bool dynamic = false;
    int index = 0;  // result index k, or the time point
    /// Diagram points of the time point ([member][0]) for the dynamic along-member table.
    const TTacke* dynamicPoints = nullptr;
};

/// Page 0: every joint with u, v (15, 6), fi (15, 6) and the support rotation in degrees (8, 2).
TextGrid JointDisplacementGrid(const TModel& m, const GridSource& s, char decimalSeparator);
/// Page 1: the listed reaction joints with Rx, Ry, M (12, 3) and the support rotation (8, 2).
TextGrid ReactionGrid(const TModel& m, const GridSource& s, char decimalSeparator);
/// Page 2, upper: end forces of a member (12, 2), rows JI and JJ.
TextGrid MemberEndForceGrid(const TModel& m, const GridSource& s, int member,
                            char decimalSeparator);
/// Page 2, lower: end displacements of a member (15, 6), rows JI and JJ.
TextGrid MemberEndDisplacementGrid(const TModel& m, const GridSource& s, int member,
                                   char decimalSeparator);
/// Page 3: the listed points of a member, d(x) (12, 2) and displacements (15, 6) or forces
/// (12, 2).
TextGrid AlongMemberGrid(const TModel& m, const GridSource& s, int member, bool forces,
                         char decimalSeparator);

/// Periods table of the modal window: mode, eigenvalue (exponent 8, 2), circular and cyclic
/// frequency (10, 4), period (10, 6).
TextGrid ModalPeriodGrid(const TModel& m, char decimalSeparator);
/// Mode shape of one mode (0-based): every joint with x, y, fi (15, 6).
TextGrid ModeShapeGrid(const TModel& m, int mode, char decimalSeparator);
/// Items of the modal window's mode list: "MODE1 T1= " + the period cell of the periods table.
std::vector<std::string> ModalWindowModeItems(const TModel& m, char decimalSeparator);

/// A grid as tab-separated values: titles (trimmed) then rows, one line each, CR LF line ends.
std::string GridAsTsv(const TextGrid& g);

/// The equilibrium line of a static result set in display units: the sums of the loads (with
/// the spring forces when there are any) and of the reactions in X, Y and moment about the
/// origin, and the residual.
std::string EquilibriumText(const TModel& m, int k, char decimalSeparator);

}  // namespace vamora
