#pragma once
// The static analysis run: pre-check, assembly and solution of all load cases at once, member
// end forces, end displacements and diagram points of every case, and the combinations.
//
//   CountingProgress progress;
//   if (StaticAnalysis(m, messages, progress)) { ... m.Sistem.PrStaticOK is true ... }
//
// Progress: the maximum is 2 x (members + joints) + 3 x free equations: one step per assembled
// member, three per free equation in the solver, two per joint (displacements, reactions) and
// one per member for its results. A failed run (pre-check, a member the routines refuse, a
// singular system, any result that is not a finite number) shows its message, clears
// PrStaticOK and leaves no results in the model. A stopped run (the stop flag is examined
// before every assembled member, every few hundred rows of the factorisation, between
// refinement passes and every few dozen recovered members) does the same without a message;
// analysis_runs.h says so and keeps the run flags.

#include "analysis/static_equations.h"
#include "model/messages.h"
#include "model/model.h"
#include "model/progress.h"

namespace vamora {

/// Progress maximum of the static run of the model as it is.
int StaticRunProgressMaximum(const TModel& m);

/// Clears every static result of the model (joint, member and diagram-point arrays).
void ClearStaticResults(TModel& m);

/// Member iStap's results from the joint displacements (step after the solution): q and Fres
/// of every load case, its static diagram points, q back in the nodal systems. The four steps
/// below in order; false when one of them fails.
bool ComputeMemberResults(TModel& m, int iStap, Messages& msg);

/// The four steps of a member's results, for the study mode (ComputeMemberResults runs them in
/// this order; each needs the one before and returns false for a member out of range):
/// 1. q and the member's row of Tacke get max(BrAnSl, cases) columns; q[c] = the end joints'
///    displacements (u, v, fi of JI, then of JJ) in their nodal systems.
bool MemberJointDisplacements(TModel& m, int iStap);
/// 2. Every q[c] turned nodal -> local.
bool MemberDisplacementsToLocal(TModel& m, int iStap);
/// 3. Fres = local end forces (Extract_KondPom_Sile); released components of q[c] become the
///    member's own end displacements.
bool MemberEndForces(TModel& m, int iStap, Messages& msg);
/// 4. Start components of Fres[c] negated (section forces), the static diagram points of
///    every load case, q[c] turned back local -> nodal.
bool MemberSectionForcesAndPoints(TModel& m, int iStap, Messages& msg);

/// Whether every static result of the model is a finite number.
bool StaticResultsFinite(const TModel& m);

/// Steps up to the solution: pre-check, numbering, assembly of every member, joint loads,
/// settlements and springs, solution; the joints then hold displacements and reactions of the
/// load cases. `keep`, when given, receives the working arrays (its bandwidthOrder is used).
bool SolveStaticEquations(TModel& m, Messages& msg, Progress& progress, StaticWork* keep = nullptr);

/// Steps after the solution: every member's results, the combinations, and the check that
/// every result is a finite number.
bool FormStaticMemberResults(TModel& m, Messages& msg, Progress& progress);

/// The static run (both of the above). `keep`, when given, receives the working arrays of the
/// solution (ID, K, the factor, P with the reactions, D with the displacements) instead of
/// releasing them.
bool StaticAnalysis(TModel& m, Messages& msg, Progress& progress, StaticWork* keep = nullptr);

}  // namespace vamora
