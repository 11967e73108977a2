#pragma once
// Member results once the joint displacements are known: the member's own end displacements at
// released ends, its end forces, and the points along it that carry section forces and
// displacements for the diagrams and tables.
//
// Calling order for the static run, per member i after a successful solution:
//   1. q.resize(BrAnSl); Tacke[i].resize(BrAnSl) (StaticDiagramPoints also grows them).
//   2. For every load case c: q[c] = joint displacements of JI, JJ in their nodal systems,
//      then q[c] = getVectorTransformationNodalCS(m, i, q[c], false)  (nodal -> local).
//   3. Extract_KondPom_Sile(m, i, q, Fres, msg): Fres[c] = local end forces F (length BrAnSl,
//      cases filled), released components of q[c] = the member's own end displacements.
//   4. For every load case c: negate Fres[c][0..2] (section forces N, T, M at the start),
//      StaticDiagramPoints(m, i, c, msg) (reads Fres[c] and the local q[c] of the member),
//      then q[c] = getVectorTransformationNodalCS(m, i, q[c], true)  (local -> nodal).
// Combinations are superposed by the run point by point: every case of a member has the same
// point layout (DiagramPointCount, DiagramPointLayout).
// The time history calls Extract_KondPom_Sile_Din for all steps of a member, negates the start
// components of every dinFres[t], then DynamicDiagramPoints for the step shown (the drawing
// calls it again when another step is chosen).
//
// Sign conventions: end forces F act on the member, positive in +x, +y and counterclockwise.
// Section forces: N tension positive; M positive when it stretches the -y fibres; at the start
// N = -F0, T = -F1, M = -F2, at the end N = F3, T = F4, M = F5; dN/dx = -qx, dT/dx = -qy,
// dM/dx = -T.

#include <vector>

#include "analysis/member_stiffness.h"
#include "model/basic_types.h"
#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// End forces of member iStap for `count` columns: on entry F[k] holds the equivalent load
/// vector of column k (local, no releases) and q[k] the local end displacements; on return
/// F[k] = Ke * q[k] - F[k] with released components 0, and the released components of q[k]
/// hold the member's own end displacements. count <= min(q.size(), F.size()).
MemberResult ExtractEndForces(const TModel& m, int iStap, TNizVektor6& q, TNizVektor6& F, int count,
                              Messages& msg);

/// Extract_KondPom_Sile (static): end forces of every load case from the local end
/// displacements q[c] (c < BrojSlucajevaOpt; q must be at least that long). Fres is resized to
/// max(BrAnSl, BrojSlucajevaOpt); combination entries are left zero for the run to superpose.
MemberResult Extract_KondPom_Sile(const TModel& m, int iStap, TNizVektor6& q, TNizVektor6& Fres,
                                  Messages& msg);

/// Number of diagram points of member iStap: BrTacNaSt + 2 + 2 x (its point and distributed
/// loads of any load case). 0 for a member out of range.
int DiagramPointCount(const TModel& m, int iStap);

/// Point layout: pts gets DiagramPointCount points, all fields zero except l (m from JI) and
/// TAC: the first point, BrTacNaSt + 1 equal divisions, two points bounding each distributed
/// load (kTacBoundary) and two points beside each point load (kTacBesidePoint), sorted by l.
MemberResult DiagramPointLayout(const TModel& m, int iStap, std::vector<TTackaDijagrama>& pts);

/// Change of the six point values (local) caused by one load between positions x0 < x1.
struct LoadIncrements {
    double du = 0, dv = 0, df = 0;  // m, m, rad
    double dN = 0, dT = 0, dM = 0;  // kN, kN, kNm
};
/// Increments of load iOpt of member iStap over [x0, x1]. A non-finite result shows
/// "Moguca greška kod crtanja!" and gives zero increments.
LoadIncrements LoadIncrement(const TModel& m, int iStap, int iOpt, double x0, double x1,
                             Messages& msg);

/// Diagram points of member iStap: lays out pts and walks along the member from the start
/// values (Fres = section forces N, T, M at the start then at the end; q = local end
/// displacements) adding the increments of every load of load case c scaled by caseFactor[c]
/// (a load whose case has no factor adds nothing).
MemberResult DiagramPoints(const TModel& m, int iStap, const TVektor6& Fres, const TVektor6& q,
                           const std::vector<double>& caseFactor, std::vector<TTackaDijagrama>& pts,
                           Messages& msg);

/// Static diagram points of member iStap for load case c into m.Tacke[iStap][c], from
/// Fres[c] (start components already negated) and the local q[c] of the member. Grows Tacke
/// to the member count and the member's row to max(BrAnSl, c + 1) when shorter.
MemberResult StaticDiagramPoints(TModel& m, int iStap, int c, Messages& msg);

/// Extract_KondPom_Sile (dynamic): end forces dinFres[t] of every time step from the local end
/// displacements dinq[t]. For dynamic loads of kind "Load" (DinLoadType 0) the equivalent load
/// vector g of each dynamic load's case enters scaled by the function value at lTIME[t]
/// (t * TimeStep where lTIME is shorter). dinFres gets dinq.size() vectors; released
/// components of dinq[t] become the member's own end displacements. The caller negates the
/// start components afterwards, as in the static run.
MemberResult Extract_KondPom_Sile_Din(const TModel& m, int iStap, const TNiz& lTIME,
                                      TNizVektor6& dinq, TNizVektor6& dinFres, Messages& msg);

/// Load-case factors of time step t for the diagram walk: for every load case the sum of the
/// function values at t * TimeStep of the dynamic loads on it; empty for a ground motion
/// (DinLoadType != 0), which puts no loads on members.
std::vector<double> DynamicCaseFactors(const TModel& m, int t);

/// Dynamic diagram points of member iStap for time step t (DynamicMemberPoints) stored into
/// m.DinTacke[iStap][0]. Grows DinTacke to the member count and the member's row to one array
/// when shorter; on failure the model is left as it was.
MemberResult DynamicDiagramPoints(TModel& m, int iStap, int t, Messages& msg);

}  // namespace vamora
