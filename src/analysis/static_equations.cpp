/*
 * Assembles and solves the static equilibrium K d = P for all load cases at once, with all work
 * state held in a StaticWork. Free equations come first (0..nFree-1) and restrained ones after
 * them; K receives only entries with column <= row, and P and D hold one long double column per
 * load case over every equation. The calls run in this order: PrepareStaticWork, then the member,
 * joint-load, prescribed-displacement and spring assembly, then SolveEquations. SolveEquations
 * moves the prescribed displacements to the right-hand side, factorises the free block in profile
 * form, refines in extended precision, forms the reactions and writes the joint results.
 */
#include "analysis/static_equations.h"

#include "analysis/out_of_memory.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "analysis/member_stiffness.h"
#include "analysis/ordering.h"
#include "analysis/profile_cholesky.h"

namespace vamora {

const char* const kSingularMessage =
    "System of equations cannot be solved because of singularity of stiffness matrix.\n"
    "The reason can be:\n"
    "\u2022 Structure or parts of the structure can be moved as a rigid body,\n"
    "\u2022 Inappropriate values of member stiffness.";
const char* const kNotSolvableMessage = "Equation system cannot be solved";

// An empty place gives the bare message; otherwise the place is appended on its own line.
std::string SingularMessageAt(const std::string& place) {
    if (place.empty()) return kSingularMessage;
    return std::string(kSingularMessage) + "\nIt is singular at " + place + ".";
}

namespace {

/// Coefficients smaller than this are not assembled.
constexpr double kTinyCoefficient = 1e-12;
/// Refinement stops when a correction is this small relative to the solution: the results are
/// stored as doubles, so smaller corrections would not change them.
constexpr long double kRefinementTolerance = 1e-16L;
// Caps the refinement passes; cases still refining after them keep their last solution.
constexpr int kMaxRefinementSteps = 10;

bool ValidJoint(const TModel& m, int j) {
    return j >= 0 && static_cast<std::size_t>(j) < m.Konstrukcija.Cvor.size();
}

/// y = K_ff x over the free block (user numbering), in extended precision.
void MultiplyFree(const AssembledMatrix& K, std::int32_t nFree, const std::vector<long double>& x,
                  std::vector<long double>& y) {
    // Each off-diagonal value is applied to both y[r] and y[c]; since columns never exceed the row
    // and the row is free, c stays below nFree.
    std::fill(y.begin(), y.end(), 0.0L);
    for (std::int32_t r = 0; r < nFree; ++r) {
        const auto ur = static_cast<std::size_t>(r);
        for (std::size_t k = K.RowBegin(r); k < K.RowEnd(r); ++k) {
            const auto c = static_cast<std::size_t>(K.Column(k));
            const long double v = K.Value(k);
            y[ur] += v * x[c];
            if (c != ur) y[c] += v * x[ur];
        }
    }
}

/// Copies the free block of K into the profile L in the internal order.
bool FillProfile(StaticWork& w) {
    const std::int32_t nFree = w.counts.nFree;
    // Every row starts with only its diagonal; the first pass lowers the first column to the
    // smallest internal column that meets the row, and the second pass writes the values.
    std::vector<std::int32_t> first(static_cast<std::size_t>(nFree));
    for (std::int32_t p = 0; p < nFree; ++p)
        first[static_cast<std::size_t>(p)] = p;
    auto place = [&w](std::int32_t r, std::int32_t c) {
        const std::int32_t a = w.order[static_cast<std::size_t>(r)];
        const std::int32_t b = w.order[static_cast<std::size_t>(c)];
        // The internal order can reverse which of two equations is larger, so the pair is sorted
        // to stay in the lower triangle.
        return std::pair{std::max(a, b), std::min(a, b)};
    };
    for (std::int32_t r = 0; r < nFree; ++r)
        for (std::size_t k = w.K.RowBegin(r); k < w.K.RowEnd(r); ++k) {
            auto [hi, lo] = place(r, w.K.Column(k));
            auto& f = first[static_cast<std::size_t>(hi)];
            f = std::min(f, lo);
        }
    // Allocation failure throws bad_alloc, which FactorizeAndSubstitute catches.
    if (!w.L.Allocate(std::move(first))) return false;
    for (std::int32_t r = 0; r < nFree; ++r)
        for (std::size_t k = w.K.RowBegin(r); k < w.K.RowEnd(r); ++k) {
            auto [hi, lo] = place(r, w.K.Column(k));
            w.L.At(hi, lo) = static_cast<double>(w.K.Value(k));
        }
    return true;
}

/// Solves K_ff x_c = b_c for every load case c with the factor in w.L, refining every x_c
/// against the extended-precision K until its correction is below the rounding of a double or
/// stops shrinking. All cases still refining are solved together, so each pass over the
/// factor serves all of them. NotSolvable when a solution is not finite; Stopped when the
/// progress asks to stop between two passes.
StaticStatus SolveRefined(StaticWork& w, const TMatrica& b, TMatrica& x, Progress& progress) {
    const auto n = static_cast<std::size_t>(w.counts.nFree);
    const std::size_t cases = b.size();
    // One n-long column per active case, in internal order; column a belongs to active[a], not to
    // case a, once cases drop out.
    std::vector<double> t(n * cases);
    std::vector<long double> r(n);
    std::vector<std::size_t> active(cases);
    for (std::size_t c = 0; c < cases; ++c)
        active[c] = c;
    // Solves for the right-hand sides rhs(c) of the active cases into t (internal order).
    auto solveActive = [&](auto rhs) {
        for (std::size_t a = 0; a < active.size(); ++a) {
            const auto& v = rhs(active[a]);
            double* ta = t.data() + a * n;
            for (std::size_t e = 0; e < n; ++e)
                ta[static_cast<std::size_t>(w.order[e])] = static_cast<double>(v[e]);
        }
        SolveProfileMany(w.L, t.data(), static_cast<int>(active.size()), n);
    };
    auto correction = [&](std::size_t a, std::size_t e) {
        return t[a * n + static_cast<std::size_t>(w.order[e])];
    };
    // The first solve uses the loads; the active list still holds every case, so column c here is
    // case c.
    solveActive([&](std::size_t c) -> const std::vector<long double>& { return b[c]; });
    for (std::size_t c = 0; c < cases; ++c)
        for (std::size_t e = 0; e < n; ++e)
            x[c][e] = correction(c, e);

    // HUGE_VALL makes the first correction of every case count as an improvement.
    std::vector<long double> previous(cases, HUGE_VALL);
    TMatrica residual(cases);
    for (int step = 0; step < kMaxRefinementSteps && !active.empty(); ++step) {
        if (progress.stopRequested()) return StaticStatus::Stopped;
        for (std::size_t c : active) {
            // The residual b - K x is formed in long double from the assembled K, not from the
            // rounded factor, which lets the corrections improve on the double factor's accuracy.
            MultiplyFree(w.K, w.counts.nFree, x[c], r);
            residual[c].resize(n);
            for (std::size_t e = 0; e < n; ++e)
                residual[c][e] = b[c][e] - r[e];
        }
        solveActive([&](std::size_t c) -> const std::vector<long double>& { return residual[c]; });
        std::vector<std::size_t> still;
        for (std::size_t a = 0; a < active.size(); ++a) {
            const std::size_t c = active[a];
            long double dmax = 0, xmax = 0;
            for (std::size_t e = 0; e < n; ++e) {
                dmax = std::max(dmax, static_cast<long double>(std::fabs(correction(a, e))));
                xmax = std::max(xmax, std::fabs(x[c][e]));
            }
            // A non-finite correction ends the whole solve, not just this case.
            if (!std::isfinite(dmax)) return StaticStatus::NotSolvable;
            // The case is left out of the next active list, and its solution stays as it was
            // before this correction.
            if (dmax >= previous[c]) continue;  // no longer improving: rounding level reached
            for (std::size_t e = 0; e < n; ++e)
                x[c][e] += correction(a, e);
            ++w.refinementSteps;
            // The corrections shrink geometrically; stop when the next one, predicted from the
            // last ratio, would fall below the tolerance.
            const long double last = previous[c] == HUGE_VALL ? xmax : previous[c];
            const long double ratio = last > 0 ? dmax / last : 0.0L;
            previous[c] = dmax;
            // Example: with xmax = 1, a previous correction of 1e-10 and this one of 1e-13, the
            // ratio is 1e-3. The predicted next correction, 1e-16, is not above 1e-16 * 1, so the
            // case stops refining.
            if (dmax * std::min(ratio, 1.0L) > kRefinementTolerance * xmax) still.push_back(c);
        }
        active = std::move(still);
    }
    // Checked again over every case, including those that dropped out of refinement.
    for (const auto& xc : x)
        for (long double v : xc)
            if (!std::isfinite(v)) return StaticStatus::NotSolvable;
    return StaticStatus::Ok;
}

StaticOutcome Failed(StaticStatus status, std::int32_t equation = -1) {
    StaticOutcome o;
    o.status = status;
    o.equation = equation;
    return o;
}

}  // namespace

bool PrepareStaticWork(const TModel& m, StaticWork& w) {
    w.K.Clear();
    w.L.Clear();
    w.refinementSteps = 0;
    if (!NumberEquations(m, w.ID, w.counts)) return false;
    return PrepareNumberedWork(m, w);
}

bool PrepareNumberedWork(const TModel& m, StaticWork& w) {
    w.K.Clear();
    w.L.Clear();
    w.refinementSteps = 0;
    const std::size_t nJoints = m.Konstrukcija.Cvor.size();
    // ID must be three rows with one equation per joint, each inside 0..nDOF-1, so every later
    // w.ID lookup stays inside P, D and K.
    if (w.ID.size() != 3 || w.counts.nDOF != static_cast<std::int32_t>(3 * nJoints)) return false;
    for (const auto& row : w.ID) {
        if (row.size() != nJoints) return false;
        for (std::int32_t e : row)
            if (e < 0 || e >= w.counts.nDOF) return false;
    }
    const MemberConnectivity members = ConnectMembers(m, w.ID);
    w.K.BuildPattern(w.counts.nDOF, members.codes);
    // With bandwidthOrder set, a reverse Cuthill-McKee order of the joints over the member edges
    // decides the internal order of the free equations; otherwise the internal and user orders are
    // the same.
    if (w.bandwidthOrder) {
        w.order = FreeEquationOrder(
            w.ID, w.counts.nFree,
            ReverseCuthillMcKee(static_cast<std::int32_t>(nJoints), members.edges));
    } else {
        w.order = IdentityOrder(w.counts.nFree);
    }
    w.nCases = static_cast<std::int32_t>(m.SlucajOpterecenja.size());
    const auto nDOF = static_cast<std::size_t>(w.counts.nDOF);
    // P and D get one zeroed column per load case over all nDOF equations, restrained ones
    // included.
    w.P.assign(static_cast<std::size_t>(w.nCases), std::vector<long double>(nDOF, 0.0L));
    w.D.assign(static_cast<std::size_t>(w.nCases), std::vector<long double>(nDOF, 0.0L));
    return true;
}

void AssembleMember(const TModel& m, StaticWork& w, int iStap, const TMatrica66& Ke,
                    const TNizVektor6& tempF) {
    if (iStap < 0 || static_cast<std::size_t>(iStap) >= m.Konstrukcija.Stap.size()) return;
    const TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    // Members whose index or end joints are outside the model are skipped without a message.
    if (!MemberJointsValid(m, s)) return;
    const auto code = MemberCode(w.ID, s.JI, s.JJ);
    for (std::size_t a = 0; a < 6; ++a)
        for (std::size_t b = 0; b < 6; ++b)
            if (std::fabs(Ke[a][b]) >= kTinyCoefficient && code[a] >= code[b])
                w.K.Add(code[a], code[b], Ke[a][b]);
    // The member's load vectors go to all six end equations, restrained ones included, so that the
    // reactions can take them back out; cases beyond either array are ignored.
    const std::size_t nc = std::min(tempF.size(), w.P.size());
    for (std::size_t c = 0; c < nc; ++c)
        for (std::size_t a = 0; a < 6; ++a)
            w.P[c][static_cast<std::size_t>(code[a])] += tempF[c][a];
}

StaticOutcome AssembleMembers(const TModel& m, StaticWork& w, bool loads, Messages& msg,
                              Progress& progress) {
    TMatrica66 Ke{};
    TNizVektor6 tempF;
    const int n = static_cast<int>(m.Konstrukcija.Stap.size());
    for (int i = 0; i < n; ++i) {
        // Stop is checked before each member, so a stop leaves the earlier members assembled.
        if (progress.stopRequested()) return Failed(StaticStatus::Stopped);
        // A release pattern whose condensation meets a zero pivot leaves a partly condensed
        // matrix that would give wrong results: the run stops.
        const MemberResult r = Form_MKe_VektOpt(m, i, loads, Ke, tempF, msg);
        // The outcome carries the member and its result so that StaticOutcomeText can place a
        // singular release.
        if (r != MemberResult::Ok) {
            StaticOutcome o = Failed(StaticStatus::MemberRefused);
            o.member = i;
            o.memberResult = r;
            return o;
        }
        AssembleMember(m, w, i, Ke, tempF);
        progress.step();
    }
    return {};
}

void AddJointLoads(const TModel& m, StaticWork& w, int c, int j) {
    if (!ValidJoint(m, j) || c < 0 || static_cast<std::size_t>(c) >= w.P.size()) return;
    const auto uj = static_cast<std::size_t>(j);
    for (int l : m.Konstrukcija.Cvor[uj].PridruzenoOpterecenje) {
        if (l < 0 || static_cast<std::size_t>(l) >= m.Opterecenje.size()) continue;
        const TOpterecenje& o = m.Opterecenje[static_cast<std::size_t>(l)];
        // Only concentrated loads (vrKonc) of this case are added; X, Y and M go to the joint's
        // three equations, whether free or restrained.
        if (o.SlucajOpt != c || o.VrstaOpt != vrKonc) continue;
        auto& p = w.P[static_cast<std::size_t>(c)];
        p[static_cast<std::size_t>(w.ID[0][uj])] += o.X;
        p[static_cast<std::size_t>(w.ID[1][uj])] += o.Y;
        p[static_cast<std::size_t>(w.ID[2][uj])] += o.M;
    }
}

void AddPrescribedDisplacements(const TModel& m, StaticWork& w, int c, int j) {
    if (!ValidJoint(m, j) || c < 0 || static_cast<std::size_t>(c) >= w.D.size()) return;
    const auto uj = static_cast<std::size_t>(j);
    for (int l : m.Konstrukcija.Cvor[uj].PridruzenoOpterecenje) {
        if (l < 0 || static_cast<std::size_t>(l) >= m.Opterecenje.size()) continue;
        const TOpterecenje& o = m.Opterecenje[static_cast<std::size_t>(l)];
        // Only vrPom entries of case c are taken; values on free equations are later overwritten
        // by the solution, so only restrained ones act as prescribed displacements.
        if (o.SlucajOpt != c || o.VrstaOpt != vrPom) continue;
        auto& d = w.D[static_cast<std::size_t>(c)];
        d[static_cast<std::size_t>(w.ID[0][uj])] += o.X;
        d[static_cast<std::size_t>(w.ID[1][uj])] += o.Y;
        d[static_cast<std::size_t>(w.ID[2][uj])] += o.M;
    }
}

void AddSprings(const TModel& m, StaticWork& w) {
    const auto& joints = m.Konstrukcija.Cvor;
    for (std::size_t j = 0; j < joints.size() && j < w.ID[0].size(); ++j) {
        const double k[3] = {joints[j].springX, joints[j].springY, joints[j].springRot};
        for (std::size_t d = 0; d < 3; ++d) {
            const std::int32_t e = w.ID[d][j];
            // Springs act only on free equations; on a restrained direction the support takes the
            // force, and the spring is ignored here and in the reactions.
            if (std::fabs(k[d]) > kTinyCoefficient && e < w.counts.nFree) w.K.Add(e, e, k[d]);
        }
    }
}

void MovePrescribedDisplacements(StaticWork& w) {
    const std::int32_t nFree = w.counts.nFree;
    for (std::size_t c = 0; c < w.P.size(); ++c) {
        auto& p = w.P[c];
        const auto& d = w.D[c];
        bool any = false;
        for (std::size_t r = static_cast<std::size_t>(nFree); r < d.size(); ++r)
            any = any || d[r] != 0.0L;
        // Cases with no non-zero restrained displacement are left untouched.
        if (!any) continue;
        // Since K holds column <= row, every coupling between a restrained row and a free column
        // lives in the restrained row, so scanning these rows gives the whole K_fr d_r that is
        // subtracted from the free loads.
        for (std::int32_t r = nFree; r < w.counts.nDOF; ++r)
            for (std::size_t k = w.K.RowBegin(r); k < w.K.RowEnd(r); ++k) {
                const std::int32_t col = w.K.Column(k);
                if (col < nFree)
                    p[static_cast<std::size_t>(col)] -=
                        w.K.Value(k) * d[static_cast<std::size_t>(r)];
            }
    }
}

// Inverts the order by a linear search; returns -1 when no user equation maps to the row.
std::int32_t UserEquationOfRow(const StaticWork& w, std::int32_t row) {
    for (std::size_t e = 0; e < w.order.size(); ++e)
        if (w.order[e] == row) return static_cast<std::int32_t>(e);
    return -1;
}

StaticOutcome FactorizeAndSubstitute(StaticWork& w, Progress& progress) {
    const std::int32_t nFree = w.counts.nFree;
    try {
        // A profile that cannot be allocated from the pattern is reported as unsolvable.
        if (!FillProfile(w)) return Failed(StaticStatus::NotSolvable);
        const FactorResult f = FactorizeProfile(w.L, kMinPivot, &progress);
        switch (f.status) {
            case FactorStatus::Ok:
                break;
            case FactorStatus::Stopped:
                return Failed(StaticStatus::Stopped);
            case FactorStatus::Singular:
                // The failing internal row is reported in user numbering so that the message can
                // place it.
                return Failed(StaticStatus::Singular, UserEquationOfRow(w, f.row));
            case FactorStatus::NotFinite:
                return Failed(StaticStatus::NotSolvable, UserEquationOfRow(w, f.row));
        }
        const auto n = static_cast<std::size_t>(nFree);
        TMatrica b(w.P.size()), x(w.P.size(), std::vector<long double>(n));
        for (std::size_t c = 0; c < w.P.size(); ++c)
            b[c].assign(w.P[c].begin(), w.P[c].begin() + static_cast<std::ptrdiff_t>(n));
        w.refinementSteps = 0;
        const StaticStatus solved = SolveRefined(w, b, x, progress);
        if (solved != StaticStatus::Ok) return Failed(solved);
        // The solution replaces the free part of D; the restrained part keeps the prescribed
        // displacements.
        for (std::size_t c = 0; c < w.P.size(); ++c)
            std::copy_n(x[c].begin(), n, w.D[c].begin());
    } catch (const std::bad_alloc&) {
        return Failed(StaticStatus::OutOfMemory);
    }
    progress.step(nFree);  // forward substitution
    progress.step(nFree);  // backward substitution
    return {};
}

void FormReactions(StaticWork& w) {
    const std::int32_t nFree = w.counts.nFree;
    const auto nDOF = static_cast<std::size_t>(w.counts.nDOF);
    for (std::size_t c = 0; c < w.P.size(); ++c) {
        const auto& d = w.D[c];
        std::vector<long double> kd(nDOF, 0.0L);
        // Only restrained rows are formed: row r gives K(r, col) d[col] for col <= r, and the
        // mirrored term goes to kd[col] when col is also restrained, so each restrained kd covers
        // every column.
        for (std::int32_t r = nFree; r < w.counts.nDOF; ++r) {
            const auto ur = static_cast<std::size_t>(r);
            for (std::size_t k = w.K.RowBegin(r); k < w.K.RowEnd(r); ++k) {
                const auto col = static_cast<std::size_t>(w.K.Column(k));
                const long double v = w.K.Value(k);
                kd[ur] += v * d[col];
                if (col != ur && col >= static_cast<std::size_t>(nFree)) kd[col] += v * d[ur];
            }
        }
        for (std::size_t r = static_cast<std::size_t>(nFree); r < nDOF; ++r)
            w.P[c][r] = kd[r] - w.P[c][r];
    }
}

StaticOutcome SolveEquations(TModel& m, StaticWork& w, Progress& progress) {
    // Must run before factorising, because it changes the free loads that FactorizeAndSubstitute
    // copies.
    MovePrescribedDisplacements(w);
    const StaticOutcome solved = FactorizeAndSubstitute(w, progress);
    if (!solved.ok()) return solved;
    FormReactions(w);
    // Overflow in the displacements or reactions is caught here, before any joint result is
    // written.
    for (const auto* table : {&w.D, &w.P})
        for (const auto& row : *table)
            for (long double v : row)
                if (!std::isfinite(v)) return Failed(StaticStatus::NotSolvable);

    auto& joints = m.Konstrukcija.Cvor;
    // Every result array gets max(BrAnSl, nCases) columns; the load cases fill the first nCases,
    // and the rest stay zero.
    const auto columns = static_cast<std::size_t>(std::max(m.Sistem.BrAnSl, w.nCases));
    const auto nc = static_cast<std::size_t>(w.nCases);
    const auto at = [&w](const TMatrica& t, std::size_t c, std::size_t k, std::size_t j) {
        return static_cast<double>(t[c][static_cast<std::size_t>(w.ID[k][j])]);
    };
    for (std::size_t j = 0; j < joints.size(); ++j) {
        TCvor& cv = joints[j];
        for (TNiz* a : {&cv.u, &cv.v, &cv.fi})
            a->assign(columns, 0.0);
        for (std::size_t c = 0; c < nc; ++c) {
            cv.u[c] = at(w.D, c, 0, j);
            cv.v[c] = at(w.D, c, 1, j);
            cv.fi[c] = at(w.D, c, 2, j);
        }
        progress.step();
    }
    for (std::size_t j = 0; j < joints.size(); ++j) {
        TCvor& cv = joints[j];
        TNiz* reaction[3] = {&cv.ReaktSilaX, &cv.ReaktSilaY, &cv.ReaktSilaM};
        const TNiz* disp[3] = {&cv.u, &cv.v, &cv.fi};
        const std::uint8_t restrained[3] = {cv.Rx, cv.Ry, cv.Rt};
        const double spring[3] = {cv.springX, cv.springY, cv.springRot};
        for (std::size_t k = 0; k < 3; ++k) {
            reaction[k]->assign(columns, 0.0);
            for (std::size_t c = 0; c < nc; ++c) {
                // A restrained direction takes its reaction from P; otherwise a spring gives -d k
                // (k = 1000 and u = 0.002 give -2); with neither, the reaction stays zero.
                if (restrained[k] != 0)
                    (*reaction[k])[c] = at(w.P, c, k, j);
                else if (std::fabs(spring[k]) > kTinyCoefficient)
                    (*reaction[k])[c] = -(*disp[k])[c] * spring[k];  // spring force
            }
        }
        progress.step();
    }
    return {};
}

std::string StaticOutcomeText(const TModel& m, const StaticWork& w, const StaticOutcome& o) {
    switch (o.status) {
        case StaticStatus::Ok:
        case StaticStatus::Stopped:
            return {};
        case StaticStatus::NotNumbered:
        case StaticStatus::NotSolvable:
            return kNotSolvableMessage;
        case StaticStatus::OutOfMemory:
            return StaticOutOfMemoryText(m);
        case StaticStatus::MemberRefused:
            // The member's own routine has named what it refused; a release pattern that
            // cannot be condensed is a singular stiffness, placed at that member.
            if (o.memberResult != MemberResult::SingularRelease) return {};
            return SingularMessageAt("member " + std::to_string(o.member) +
                                     ": its end releases cannot be condensed");
        case StaticStatus::Singular:
            // o.equation is the user equation of the failing pivot, or -1 when none was found.
            return SingularMessageAt(EquationPlace(m, w.ID, o.equation));
    }
    return {};
}

}  // namespace vamora
