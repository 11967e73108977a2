// Member end forces, released-end displacements and diagram points.

#include "analysis/member_results.h"

#include "analysis/member_loads.h"

namespace vamora {

// TODO: bodies follow; these placeholders only compute nothing.
MemberResult ExtractEndForces(const TModel&, int, TNizVektor6&, TNizVektor6&, int, Messages&) {
    return MemberResult::InvalidMember;
}

MemberResult Extract_KondPom_Sile(const TModel&, int, TNizVektor6&, TNizVektor6&, Messages&) {
    return MemberResult::InvalidMember;
}

int DiagramPointCount(const TModel&, int) {
    return 0;
}

MemberResult DiagramPointLayout(const TModel&, int, std::vector<TTackaDijagrama>& pts) {
    pts.clear();
    return MemberResult::InvalidMember;
}

LoadIncrements LoadIncrement(const TModel&, int, int, double, double, Messages&) {
    return {};
}

MemberResult DiagramPoints(const TModel&, int, const TVektor6&, const TVektor6&,
                           const std::vector<double>&, std::vector<TTackaDijagrama>& pts,
                           Messages&) {
    pts.clear();
    return MemberResult::InvalidMember;
}

MemberResult StaticDiagramPoints(TModel&, int, int, Messages&) {
    return MemberResult::InvalidMember;
}

}  // namespace vamora
