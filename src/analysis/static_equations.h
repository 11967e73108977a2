#pragma once
// The global equations of the static analysis: numbering, assembly of members, joint loads,
// prescribed displacements and springs, solution of all load cases with one factorisation,
// displacements, reactions and spring forces of the joints.
//
// The working arrays live in a StaticWork that the caller owns, so the study mode can run the
// steps one at a time and look at every array in between:
//
//   StaticWork w;
//   PrepareStaticWork(m, w);                          // ID, K pattern, P and D zeroed
//   for each member i: Form_MKe_VektOpt(...); AssembleMember(m, w, i, Ke, tempF);
//                                                     // (or AssembleMembers for all of them)
//   for each case c and joint j: AddJointLoads(m, w, c, j);
//   for each case c and joint j: AddPrescribedDisplacements(m, w, c, j);
//   AddSprings(m, w);
//   SolveEquations(m, w, progress);                   // joints' u, v, fi, reactions
//
// ID holds the user's equation numbers (free directions first). K is the assembled matrix in
// those numbers, in extended precision. The free block is factorised as a double profile matrix
// in the reverse Cuthill-McKee order of the joints (`order`), and the solution is refined
// against K with extended-precision residuals until it stops improving, so the result carries
// the digits of the extended-precision system while the factorisation runs in double.
// P[c][r] and D[c][r] are indexed by load case and user equation number.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/assembled_matrix.h"
#include "analysis/member_stiffness.h"
#include "analysis/numbering.h"
#include "analysis/profile_matrix.h"
#include "model/basic_types.h"
#include "model/messages.h"
#include "model/model.h"
#include "model/progress.h"

namespace vamora {

/// Working arrays of one static solution.
struct StaticWork {
    TIDMatrica ID;                    // equation number of [direction][joint]
    EquationCounts counts;            // nDOF, nFree, nFixed
    std::int32_t nCases = 0;          // load cases
    AssembledMatrix K;                // assembled stiffness, user numbering, extended precision
    bool bandwidthOrder = true;       // factorise in reverse Cuthill-McKee order (else ID order)
    std::vector<std::int32_t> order;  // row of free equation e in the profile L
    ProfileMatrix L;                  // free block of K in `order`; its Cholesky factor after
                                      // the factorisation
    TMatrica P;                       // loads [case][equation]; reactions after the solution
    TMatrica D;                       // prescribed [case][equation]; displacements after it
    int refinementSteps = 0;          // refinement steps of the last solution (all cases)
};

/// How a step of the static solution ended. The steps report, the run shows the one message.
enum class StaticStatus {
    Ok,
    Stopped,        // the progress asked to stop
    NotNumbered,    // the equations cannot be numbered
    MemberRefused,  // a member's matrix cannot be formed (member, memberResult)
    Singular,       // a pivot below kMinPivot (equation: its user equation number)
    NotSolvable,    // a floating-point failure (equation, when at a pivot)
    OutOfMemory,
};
struct StaticOutcome {
    StaticStatus status = StaticStatus::Ok;
    int member = -1;
    MemberResult memberResult = MemberResult::Ok;
    std::int32_t equation = -1;
    bool ok() const { return status == StaticStatus::Ok; }
};

/// The message of a failed step: the texts below, a singular matrix with its place added on a
/// line of its own ("It is singular at joint 7, rotation." or at a member whose end releases
/// cannot be condensed). Empty for Ok, Stopped and a member whose routine already named its
/// fault.
std::string StaticOutcomeText(const TModel& m, const StaticWork& w, const StaticOutcome& o);

/// The message of a singular stiffness matrix.
extern const char* const kSingularMessage;
/// kSingularMessage with the place of the failure on a line of its own: "It is singular at
/// joint 7, rotation." (kSingularMessage alone for an empty place).
std::string SingularMessageAt(const std::string& place);
/// The message of a floating-point failure of the solution.
extern const char* const kNotSolvableMessage;

/// Numbers the equations, orders the free ones, builds the pattern of K from the members and
/// zeroes P and D (load cases x equations). False when the model cannot be numbered (members
/// with joints out of range are left out of the pattern; the pre-check refuses them).
bool PrepareStaticWork(const TModel& m, StaticWork& w);

/// PrepareStaticWork for equation numbers already in w.ID and w.counts (numbers the user
/// edited: every number used once, free directions below nFree, restrained ones from nFree
/// on). False when ID does not fit the model.
bool PrepareNumberedWork(const TModel& m, StaticWork& w);

/// Adds member iStap's nodal-system matrix Ke and load vectors tempF[c] (c < nCases; a
/// shorter tempF adds nothing for the missing cases) to K and P. Coefficients below 1e-12 in
/// magnitude are skipped.
void AssembleMember(const TModel& m, StaticWork& w, int iStap, const TMatrica66& Ke,
                    const TNizVektor6& tempF);

/// Forms every member (Form_MKe_VektOpt, with its load vectors when `loads`) and assembles
/// it, one progress step per member. MemberRefused when a member cannot be formed (the
/// member's routine shows what it refused): a partly condensed member must not enter the
/// equations. Looks at the stop flag before every member.
StaticOutcome AssembleMembers(const TModel& m, StaticWork& w, bool loads, Messages& msg,
                              Progress& progress);

/// Adds joint j's point loads of case c, along its nodal axes, to P.
void AddJointLoads(const TModel& m, StaticWork& w, int c, int j);
/// Adds joint j's support settlements of case c to D (they act only in restrained equations).
void AddPrescribedDisplacements(const TModel& m, StaticWork& w, int c, int j);
/// Adds the joints' springs (|k| > 1e-12) to the diagonal of their free equations.
void AddSprings(const TModel& m, StaticWork& w);

/// Moves the prescribed displacements to the right-hand side: P_f -= K_fr * D_r.
void MovePrescribedDisplacements(StaticWork& w);

/// Factorises the free block and solves every load case into the free part of D: Singular
/// (with the user equation of the failing pivot), NotSolvable, OutOfMemory or Stopped (the
/// stop flag is examined every few hundred rows of the factorisation and between refinement
/// passes) otherwise. Steps the progress once per free equation three times (factorisation,
/// forward and backward substitution).
StaticOutcome FactorizeAndSubstitute(StaticWork& w, Progress& progress);

/// Reactions of the restrained equations: P[c][r] := sum_k K(r,k) D[c][k] - P[c][r].
void FormReactions(StaticWork& w);

/// The whole solution: moves prescribed displacements, factorises and substitutes, stores the
/// joints' displacements (one step per joint), forms reactions and stores them with the spring
/// forces (one step per joint). Joint result arrays get BrAnSl entries. On failure nothing is
/// stored and the outcome says why.
StaticOutcome SolveEquations(TModel& m, StaticWork& w, Progress& progress);

}  // namespace vamora
