#pragma once
// The four sections shared by the static text of one result set and the dynamic text of one
// time point: joint displacements, reactions, member-end values and values along members.
// The caller supplies where the numbers come from; this file owns the layout.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/basic_types.h"
#include "model/model.h"
#include "report/text_common.h"

namespace vamora {

/// Which sections to write and for which members (an empty selection means all members).
struct ResultSections {
    bool displacements = true;
    bool reactions = true;
    bool alongMembers = true;
    bool memberEnds = true;
    std::vector<int> alongSelection;
    std::vector<int> endSelection;
};

/// Where the values of one result set come from (stored units; the writer scales them).
struct ResultSource {
    const char* displacementsTitle;
    const char* reactionsTitle;
    const char* memberEndsTitle;
    const char* alongMembersTitle;
    std::function<std::array<double, 3>(const TCvor&)> displacement;  // u, v, fi
    std::function<bool(const TCvor&)> listReaction;
    std::function<std::array<double, 3>(const TCvor&)> reaction;  // Rx, Ry, M
    std::function<TVektor6(const TStap&)> endDisplacements;       // q
    std::function<TVektor6(const TStap&)> endForces;              // Fres
    /// Diagram points of member i (nullptr when there are none).
    std::function<const std::vector<TTackaDijagrama>*(int member)> points;
};

/// Writes the selected sections of one result set in the display units of m.Sistem.Jedinice.
void WriteResultSections(TextLines& t, const TModel& m, const ResultSections& sections,
                         const ResultSource& source, char decimalSeparator);

}  // namespace vamora
