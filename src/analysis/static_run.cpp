/*
 * Runs the static analysis in two phases. SolveStaticEquations checks the model, numbers and
 * assembles it, adds the joint actions and solves every load case. FormStaticMemberResults then
 * recovers each member's end displacements, end forces and diagram points, forms the combinations
 * and checks that every stored result is finite. Every failure goes through Stop, which clears the
 * results and sets PrStaticOK false. The per-member steps must run in the order
 * ComputeMemberResults chains them, because each one reads what the previous one stored in q, Fres
 * or Tacke.
 */
#include "analysis/static_run.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "analysis/combinations.h"
#include "analysis/member_results.h"
#include "analysis/member_stiffness.h"
#include "analysis/out_of_memory.h"
#include "analysis/precheck.h"

namespace vamora {
namespace {

bool Finite(const TNiz& a) {
    return std::all_of(a.begin(), a.end(), [](double x) { return std::isfinite(x); });
}
bool Finite(const TNizVektor6& a) {
    for (const TVektor6& v : a)
        for (double x : v)
            if (!std::isfinite(x)) return false;
    return true;
}

// Loads go into P and settlements into D for every case before the springs are added, as the
// header's sequence lists them.
void AddJointActions(const TModel& m, StaticWork& w) {
    const int nJoints = static_cast<int>(m.Konstrukcija.Cvor.size());
    for (int c = 0; c < w.nCases; ++c)
        for (int j = 0; j < nJoints; ++j)
            AddJointLoads(m, w, c, j);
    for (int c = 0; c < w.nCases; ++c)
        for (int j = 0; j < nJoints; ++j)
            AddPrescribedDisplacements(m, w, c, j);
    AddSprings(m, w);
}

/// Members whose results are recovered between two looks at the stop flag.
constexpr int kMembersPerStopCheck = 64;

// Always returns false, so a caller can write `return Stop(m)` and report failure with nothing
// half-stored.
bool Stop(TModel& m) {
    m.Sistem.PrStaticOK = false;
    ClearStaticResults(m);
    return false;
}

}  // namespace

// Adds up the progress steps. Assembly and result recovery take one step per member,
// SolveEquations takes two per joint, and each free equation takes three (factorisation, forward
// and backward substitution). Example: 4 joints, 3 members and 5 restrained directions give
// 2*(3+4) + 3*(12-5) = 35. The total is clamped to the int range.
int StaticRunProgressMaximum(const TModel& m) {
    long long fixed = 0;
    for (const TCvor& c : m.Konstrukcija.Cvor)
        fixed += (c.Rx != 0) + (c.Ry != 0) + (c.Rt != 0);
    const long long joints = static_cast<long long>(m.Konstrukcija.Cvor.size());
    const long long members = static_cast<long long>(m.Konstrukcija.Stap.size());
    const long long total = 2 * (members + joints) + 3 * (3 * joints - fixed);
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

void ClearStaticResults(TModel& m) {
    for (TCvor& c : m.Konstrukcija.Cvor)
        for (TNiz* a : {&c.u, &c.v, &c.fi, &c.ReaktSilaX, &c.ReaktSilaY, &c.ReaktSilaM})
            a->clear();
    for (TStap& s : m.Konstrukcija.Stap) {
        s.q.clear();
        s.Fres.clear();
        s.tempF.clear();
    }
    m.Tacke.clear();
}

namespace {

// A negative case count counts as zero.
std::size_t LoadCases(const TModel& m) {
    return static_cast<std::size_t>(std::max(m.Sistem.BrojSlucajevaOpt, 0));
}
// There are at least BrAnSl columns (load cases plus combinations), so the result arrays have room
// beyond the load cases.
std::size_t ResultColumns(const TModel& m) {
    return std::max(static_cast<std::size_t>(std::max(m.Sistem.BrAnSl, 0)), LoadCases(m));
}
/// The member when it exists and its end displacements (q) hold every load case.
TStap* MemberWithCases(TModel& m, int iStap) {
    if (iStap < 0 || static_cast<std::size_t>(iStap) >= m.Konstrukcija.Stap.size()) return nullptr;
    TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    return s.q.size() >= LoadCases(m) ? &s : nullptr;
}

}  // namespace

// Gives up when a joint index is out of range or a joint lacks a displacement for any load case. q
// is sized to every result column, and the first nCases columns get [u, v, fi] of JI followed by
// those of JJ; the rest stay zero.
bool MemberJointDisplacements(TModel& m, int iStap) {
    if (iStap < 0 || static_cast<std::size_t>(iStap) >= m.Konstrukcija.Stap.size()) return false;
    const std::size_t nCases = LoadCases(m), columns = ResultColumns(m);
    const auto& joints = m.Konstrukcija.Cvor;
    TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    if (s.JI < 0 || s.JJ < 0 || static_cast<std::size_t>(std::max(s.JI, s.JJ)) >= joints.size())
        return false;
    const TCvor& a = joints[static_cast<std::size_t>(s.JI)];
    const TCvor& b = joints[static_cast<std::size_t>(s.JJ)];
    for (const TCvor* j : {&a, &b})
        if (j->u.size() < nCases || j->v.size() < nCases || j->fi.size() < nCases) return false;
    // Tacke grows to one row per member, so the row for iStap exists even when the caller did not
    // size it.
    if (m.Tacke.size() < m.Konstrukcija.Stap.size()) m.Tacke.resize(m.Konstrukcija.Stap.size());
    m.Tacke[static_cast<std::size_t>(iStap)].resize(columns);
    s.q.assign(columns, TVektor6{});
    for (std::size_t c = 0; c < nCases; ++c)
        s.q[c] = {a.u[c], a.v[c], a.fi[c], b.u[c], b.v[c], b.fi[c]};
    return true;
}

// Each case's q is transformed with the flag false here; MemberSectionForcesAndPoints applies the
// flag true later, after the diagrams.
bool MemberDisplacementsToLocal(TModel& m, int iStap) {
    TStap* s = MemberWithCases(m, iStap);
    if (!s) return false;
    for (std::size_t c = 0; c < LoadCases(m); ++c)
        s->q[c] = getVectorTransformationNodalCS(m, iStap, s->q[c], false);
    return true;
}

bool MemberEndForces(TModel& m, int iStap, Messages& msg) {
    TStap* s = MemberWithCases(m, iStap);
    if (!s) return false;
    // Fres is filled from the transformed q, then grown to every result column.
    if (Extract_KondPom_Sile(m, iStap, s->q, s->Fres, msg) != MemberResult::Ok) return false;
    if (s->Fres.size() < ResultColumns(m)) s->Fres.resize(ResultColumns(m));
    return true;
}

bool MemberSectionForcesAndPoints(TModel& m, int iStap, Messages& msg) {
    TStap* s = MemberWithCases(m, iStap);
    if (!s || s->Fres.size() < LoadCases(m)) return false;
    // For each case, the first three end forces change sign before the diagram points of that case
    // are formed.
    for (std::size_t c = 0; c < LoadCases(m); ++c) {
        for (std::size_t n = 0; n < 3; ++n)
            s->Fres[c][n] = -s->Fres[c][n];
        if (StaticDiagramPoints(m, iStap, static_cast<int>(c), msg) != MemberResult::Ok)
            return false;
        // StaticDiagramPoints may grow the tables; the member is still the same element.
        TStap& again = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
        again.q[c] = getVectorTransformationNodalCS(m, iStap, again.q[c], true);
    }
    return true;
}

bool ComputeMemberResults(TModel& m, int iStap, Messages& msg) {
    return MemberJointDisplacements(m, iStap) && MemberDisplacementsToLocal(m, iStap) &&
           MemberEndForces(m, iStap, msg) && MemberSectionForcesAndPoints(m, iStap, msg);
}

bool StaticResultsFinite(const TModel& m) {
    for (const TCvor& c : m.Konstrukcija.Cvor)
        for (const TNiz* a : {&c.u, &c.v, &c.fi, &c.ReaktSilaX, &c.ReaktSilaY, &c.ReaktSilaM})
            if (!Finite(*a)) return false;
    for (const TStap& s : m.Konstrukcija.Stap)
        if (!Finite(s.q) || !Finite(s.Fres)) return false;
    for (const TTackeNaStapu& row : m.Tacke)
        for (const auto& points : row)
            for (const TTackaDijagrama& p : points)
                for (double x : {p.u, p.v, p.f, p.M, p.T, p.N, p.l})
                    if (!std::isfinite(x)) return false;
    return true;
}

// BrAnSl is set before the pre-check, so everything sized by ResultColumns sees the combination
// count. With keep, the working arrays outlive the call for inspection; otherwise a local
// StaticWork is used.
bool SolveStaticEquations(TModel& m, Messages& msg, Progress& progress, StaticWork* keep) {
    TSistem& sys = m.Sistem;
    sys.PrStaticOK = true;
    sys.BrAnSl = sys.BrojSlucajevaOpt + sys.BrojKombOpt;
    sys.PrStaticOK = AnalysisPrecheck(m, kNeedStaticLoads, msg);
    if (!sys.PrStaticOK) return Stop(m);
    ClearStaticResults(m);
    progress.setMaximum(StaticRunProgressMaximum(m));

    StaticWork local;
    StaticWork& w = keep ? *keep : local;
    StaticOutcome outcome;
    try {
        if (!PrepareStaticWork(m, w)) {
            outcome.status = StaticStatus::NotNumbered;
        } else {
            outcome = AssembleMembers(m, w, true, msg, progress);
            if (outcome.ok()) {
                AddJointActions(m, w);
                outcome = SolveEquations(m, w, progress);
            }
        }
    } catch (const std::bad_alloc&) {
        outcome.status = StaticStatus::OutOfMemory;
    }
    if (outcome.ok()) return true;
    const std::string text = StaticOutcomeText(m, w, outcome);
    // An empty text means no message is shown (Stopped, or a member whose routine already
    // reported).
    if (!text.empty()) msg.error(text);
    return Stop(m);
}

bool FormStaticMemberResults(TModel& m, Messages& msg, Progress& progress) {
    try {
        const int nMembers = static_cast<int>(m.Konstrukcija.Stap.size());
        // One empty diagram row per member is made before recovery starts.
        m.Tacke.assign(static_cast<std::size_t>(nMembers), {});
        for (int i = 0; i < nMembers; ++i) {
            // The stop flag is looked at on members 0, 64, 128, and so on.
            if (i % kMembersPerStopCheck == 0 && progress.stopRequested()) return Stop(m);
            if (!ComputeMemberResults(m, i, msg)) {
                msg.error(kNotSolvableMessage);
                return Stop(m);
            }
            progress.step();
        }
    } catch (const std::bad_alloc&) {
        msg.error(StaticOutOfMemoryText(m));
        return Stop(m);
    }
    // Runs only after every member's results are stored.
    FormCombinations(m);
    // Overflow anywhere after the factorisation (huge loads, extreme sections) must not reach
    // the tables and drawings as infinities or NaN.
    if (!StaticResultsFinite(m)) {
        msg.error(kNotSolvableMessage);
        return Stop(m);
    }
    return true;
}

bool StaticAnalysis(TModel& m, Messages& msg, Progress& progress, StaticWork* keep) {
    // The working arrays exist only during the solution unless the caller keeps them.
    if (!SolveStaticEquations(m, msg, progress, keep)) return false;
    return FormStaticMemberResults(m, msg, progress);
}

}  // namespace vamora
