/*
 * Runs the time-history analysis of a model by modal superposition and writes joint, reaction and
 * member histories into the model. DinamickaAnaliza first marks earlier results not current, then
 * checks the inputs and refuses a run whose estimated memory exceeds the limit. Only then does it
 * call Run, which runs the modal analysis when the stored modes do not fit. Run then calls
 * Prepare, IntegrateModes, Superpose and RecoverMembers in that order. The stages share TIME, Y
 * and `work`: Prepare fills `work`, IntegrateModes fills Y, and Superpose and RecoverMembers write
 * into the model. A stage that fails leaves its message in work.failure, which Failed shows and
 * clears, and `work` is emptied after every run.
 */
#include "analysis/time_history.h"

#include "model/invalidation.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <new>

#include "analysis/duhamel.h"
#include "analysis/dynamic_loads.h"
#include "analysis/masses.h"
#include "analysis/member_results.h"
#include "analysis/member_stiffness.h"
#include "analysis/memory_budget.h"
#include "analysis/modal_analysis.h"
#include "analysis/precheck.h"
#include "analysis/static_equations.h"

namespace vamora {
namespace {

/// Whether the stored modal results fit the model's joints.
bool ModalResultsUsable(const TModel& m) {
    // Stored modes count only when results exist, the system is flagged as computed, and
    // MFoundModes agrees with the number of eigenvalues.
    if (!m.ModalResults || !m.Sistem.ProracunatModalSistem) return false;
    const std::size_t modes = m.ModalResults->VALUES.size();
    if (static_cast<std::size_t>(m.ModalResults->MFoundModes) != modes) return false;
    // Each joint must hold one shape value per mode in every direction, or ModeOverFreeDofs would
    // read past the end of modx, mody or modfi.
    for (const auto& c : m.Konstrukcija.Cvor)
        if (c.modx.size() != modes || c.mody.size() != modes || c.modfi.size() != modes)
            return false;
    return true;
}

/// Mode k over the free equations.
std::vector<double> ModeOverFreeDofs(const TModel& m, const StaticWork& w, std::size_t k) {
    // Only free equations (0..nFree-1) get entries; restrained equations and negative (unnumbered)
    // IDs are skipped, so those components are dropped from the vector.
    std::vector<double> phi(static_cast<std::size_t>(w.counts.nFree), 0.0);
    const auto& cvor = m.Konstrukcija.Cvor;
    for (std::size_t j = 0; j < cvor.size(); ++j) {
        const double v[3] = {cvor[j].modx[k], cvor[j].mody[k], cvor[j].modfi[k]};
        for (std::size_t d = 0; d < 3; ++d) {
            const std::int32_t e = w.ID[d][j];
            if (e >= 0 && e < w.counts.nFree) phi[static_cast<std::size_t>(e)] = v[d];
        }
    }
    return phi;
}

/// Whether a settlement of a dynamic load's case prescribes direction d of joint j.
bool SettlementOfDynamicCase(const TModel& m, const TCvor& c, std::size_t d) {
    // Only load type 0 has settlements to honour; under ground acceleration this always answers
    // false.
    if (m.Sistem.DinLoadType != 0) return false;
    // Attached load indices outside the model's load list are skipped, and only vrPom loads that
    // prescribe direction d (0 X, 1 Y, otherwise rotation) go on.
    for (int iOpt : c.PridruzenoOpterecenje) {
        if (iOpt < 0 || static_cast<std::size_t>(iOpt) >= m.Opterecenje.size()) continue;
        const TOpterecenje& o = m.Opterecenje[static_cast<std::size_t>(iOpt)];
        if (o.VrstaOpt != vrPom) continue;
        const bool prescribes = d == 0 ? o.px : d == 1 ? o.py : o.pt;
        if (!prescribes) continue;
        // The settlement matters only when some dynamic load uses its load case.
        for (const auto& dl : m.DinamickoOpterecenje)
            if (dl.SlucajOpt == o.SlucajOpt) return true;
    }
    return false;
}

/// The number of modes a run will use: the stored ones, or at most the number asked for
/// (never more than the structure has degrees of freedom).
std::size_t PlannedModes(const TModel& m) {
    // Otherwise ModalAnalysis will run, so the count is taken from BrojModova, clamped below at 0
    // and above at three per joint: 10 joints and BrojModova 50 give 30.
    if (ModalResultsUsable(m)) return m.ModalResults->VALUES.size();
    const std::size_t dofs = 3 * m.Konstrukcija.Cvor.size();
    return std::min(static_cast<std::size_t>(std::max(m.Sistem.BrojModova, 0)), dofs);
}

/// The index of the first value of `a` that is not finite, or a.size().
std::size_t FirstNonFinite(const TNiz& a) {
    // The distance from begin to the found element is the index; when none is found it is the end,
    // i.e. a.size().
    return static_cast<std::size_t>(
        std::find_if(a.begin(), a.end(), [](double x) { return !std::isfinite(x); }) - a.begin());
}
// Reports the first time point whose six-vector has any non-finite component.
std::size_t FirstNonFinite(const TNizVektor6& a) {
    for (std::size_t t = 0; t < a.size(); ++t)
        for (double x : a[t])
            if (!std::isfinite(x)) return t;
    return a.size();
}

std::string AtTimePoint(std::size_t t) {
    return " at time point " + std::to_string(t);
}

using Clock = std::chrono::steady_clock;

/// Members recovered between two looks at the stop flag.
constexpr std::size_t kMembersPerStopCheck = 16;

/// Seconds from `start` to now.
double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

// A negative BrTimeStep counts as 0 steps, giving a single time point.
double TimeHistoryMemoryEstimate(const TModel& m, std::size_t modes) {
    const double joints = static_cast<double>(m.Konstrukcija.Cvor.size());
    const double members = static_cast<double>(m.Konstrukcija.Stap.size());
    const double points = static_cast<double>(std::max(m.Sistem.BrTimeStep, 0)) + 1;
    const double k = static_cast<double>(modes);
    double restrained = 0;
    for (const TCvor& c : m.Konstrukcija.Cvor)
        restrained += (c.Rx != 0) + (c.Ry != 0) + (c.Rt != 0);
    constexpr double kReal = sizeof(double), kVector = sizeof(TVektor6);
    // Per time point: the time itself and one load factor, the modal coordinates, a value for
    // every joint component (displacements, or zeros under a settlement) and every reaction,
    // and the end displacements and end forces of every member plus one member's working copy.
    const double perPoint = kReal * (2 + k + 3 * joints + restrained) + kVector * (2 * members + 2);
    // The last term is the mode shapes over three components per joint, held once rather than per
    // time point.
    return points * perPoint + kReal * k * 3 * joints;
}

std::string FirstNonFiniteDynamicResult(const TModel& m) {
    const auto& cvor = m.Konstrukcija.Cvor;
    static const char* const kJointArrays[] = {"X displacement", "Y displacement",
                                               "rotation",       "X reaction",
                                               "Y reaction",     "moment reaction"};
    // Joints are scanned first, in the order of kJointArrays, then member end displacements and
    // end forces, then diagram points; the first hit is reported.
    for (std::size_t j = 0; j < cvor.size(); ++j) {
        const TCvor& c = cvor[j];
        const TNiz* arrays[] = {&c.dinU, &c.dinV, &c.dinfi, &c.dinRx, &c.dinRy, &c.dinRt};
        for (std::size_t a = 0; a < 6; ++a) {
            const std::size_t t = FirstNonFinite(*arrays[a]);
            if (t < arrays[a]->size())
                return std::string("the ") + kJointArrays[a] + " of joint " + std::to_string(j) +
                       AtTimePoint(t);
        }
    }
    const auto& stap = m.Konstrukcija.Stap;
    for (std::size_t i = 0; i < stap.size(); ++i) {
        std::size_t t = FirstNonFinite(stap[i].dinq);
        if (t < stap[i].dinq.size())
            return "the end displacements of member " + std::to_string(i) + AtTimePoint(t);
        t = FirstNonFinite(stap[i].dinFres);
        if (t < stap[i].dinFres.size())
            return "the end forces of member " + std::to_string(i) + AtTimePoint(t);
    }
    // Diagram points are kept only for time point 0, hence AtTimePoint(0) for every one.
    for (std::size_t i = 0; i < m.DinTacke.size(); ++i)
        for (const auto& points : m.DinTacke[i])
            for (const TTackaDijagrama& p : points)
                for (double x : {p.u, p.v, p.f, p.M, p.T, p.N, p.l})
                    if (!std::isfinite(x))
                        return "a diagram point of member " + std::to_string(i) + AtTimePoint(0);
    return {};
}

bool TimesCoincide(double a, double b) {
    // The tolerance is 1e-12 of the smaller magnitude, floored at an absolute 1e-12 so that times
    // near zero still compare: 1000 and 1000 + 5e-10 coincide (tolerance 1e-9), and so do 0 and
    // 5e-13.
    return std::fabs(a - b) <= std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
}

std::vector<double> Breakpoints(const TModel& m, const std::vector<double>& TIME) {
    std::vector<double> add;
    if (TIME.empty()) return add;
    const double end = TIME.back();
    const double dt = m.Sistem.TimeStep;
    for (const auto& dl : m.DinamickoOpterecenje) {
        for (double t : dl.Time) {
            // Corners at or before 0 or at or after the last point add nothing; the negated test
            // also drops NaN.
            if (!(t > 0 && t < end)) continue;
            // The nearest time points are enough to test against all of them.
            const double k = std::floor(t / dt);
            bool onPoint = false;
            for (double kk : {k - 1, k, k + 1}) {
                if (kk < 0 || kk >= static_cast<double>(TIME.size())) continue;
                if (TimesCoincide(t, TIME[static_cast<std::size_t>(kk)])) onPoint = true;
            }
            if (onPoint) continue;
            // A corner repeated in the same or another load table is kept once.
            if (std::any_of(add.begin(), add.end(), [&](double a) { return TimesCoincide(a, t); }))
                continue;
            add.push_back(t);
        }
    }
    // IntegrateModes walks the corners with one forward cursor, so they must be ascending.
    std::sort(add.begin(), add.end());
    return add;
}

bool TDinanaliza::DinamickaAnaliza(TModel& m, Messages& msg, Progress& progress) {
    TSistem& s = m.Sistem;
    int flags = kNeedMasses | kNeedDynamicLoads;
    if (s.DinLoadType == 0) flags |= kNeedStaticLoads;
    // Cleared first so that every early return leaves the run marked as not done.
    s.PrDynaOK = false;
    // Whatever the outcome, the results of an earlier run no longer stand: a refused run must
    // not leave them marked current beside settings they were not computed with.
    Din_PostaviPromjenjeno(m, false);
    // The last run's timings, time points and modal coordinates go too, so the accessors never
    // show an earlier run beside a refused one.
    stages = StageTimes{};
    TIME.clear();
    Y.clear();
    if (!AnalysisPrecheck(m, flags, msg)) return false;
    if (!CheckTimeHistoryInputs(m, msg)) return false;

    // The histories grow with the model times the time points: refuse a run that would not
    // fit rather than let it exhaust the machine half-way.
    const double need = TimeHistoryMemoryEstimate(m, PlannedModes(m));
    // A zero MemoryLimit falls back to the default; a zero default disables the check.
    const std::uint64_t limit = MemoryLimit != 0 ? MemoryLimit : DefaultMemoryLimit();
    if (limit != 0 && need > static_cast<double>(limit)) {
        msg.error("Not enough memory for the time history: " + std::to_string(s.BrTimeStep + 1) +
                  " time points of " + std::to_string(m.Konstrukcija.Cvor.size()) + " joints and " +
                  std::to_string(m.Konstrukcija.Stap.size()) + " members need about " +
                  MemoryFigure(need) + ", more than the limit of " +
                  MemoryFigure(static_cast<double>(limit)) +
                  (MemoryLimit != 0 ? "" : " (half the physical memory)") +
                  ". Use fewer time steps or modes.");
        return false;
    }

    bool ok = false;
    // An allocation failure in any stage is reported with the planned size; ok stays false, so the
    // results are cleared below.
    try {
        ok = Run(m, msg, progress);
    } catch (const std::bad_alloc&) {
        msg.error("Not enough memory for the time history (it plans to hold about " +
                  MemoryFigure(need) + ").");
    }
    work = TimeHistoryWork{};  // the working arrays live only during the run
    if (ok) {
        // Overflow anywhere (huge loads or masses, extreme stiffness) must not reach the
        // tables, texts and drawings as infinities or NaN.
        const std::string where = FirstNonFiniteDynamicResult(m);
        if (!where.empty()) {
            msg.error("Dynamic analysis failed: " + where + " is not a finite number.");
            ok = false;
        }
    }
    // Stages may already have written histories into the model before failing or being stopped, so
    // they are marked not current again.
    if (!ok) {
        Din_PostaviPromjenjeno(m, false);
        return false;
    }
    // Both flags are set only when every stage and the finiteness check have passed.
    s.PrDynaOK = true;
    s.ProracunatDinSistem = true;
    return true;
}

bool TDinanaliza::Run(TModel& m, Messages& msg, Progress& progress) {
    auto start = Clock::now();
    // The modal analysis runs only when the stored modes do not fit; when it fails, its false is
    // returned without calling Failed.
    if (!ModalResultsUsable(m)) {
        const bool ok = ModalAnalysis(m, msg, progress);
        stages.modal = SecondsSince(start);
        if (!ok) return false;
    }
    start = Clock::now();
    bool ok = Prepare(m, msg, progress);
    stages.assembly = SecondsSince(start);
    start = Clock::now();
    // Short-circuit order: IntegrateModes runs only after Prepare succeeded, and Superpose only
    // after IntegrateModes; the assembly time covers Prepare alone.
    ok = ok && IntegrateModes(m, progress) && Superpose(m, progress);
    stages.superposition = SecondsSince(start);
    if (!ok) return Failed(msg);
    start = Clock::now();
    ok = RecoverMembers(m, msg, progress);
    stages.recovery = SecondsSince(start);
    // Failed always returns false, so this yields true only when recovery succeeded and otherwise
    // shows its message.
    return ok || Failed(msg);
}

bool TDinanaliza::Failed(Messages& msg) {
    // The message is cleared after showing, so a later call adds nothing; member routines that
    // report themselves leave it empty.
    if (!work.failure.empty()) msg.error(work.failure);
    work.failure.clear();
    return false;
}

bool TDinanaliza::Prepare(TModel& m, Messages& msg, Progress& progress) {
    TSistem& s = m.Sistem;
    // Resets the working arrays, so the stages can be run again from here.
    work = TimeHistoryWork{};
    if (!ModalResultsUsable(m)) {
        work.failure = "Dynamic analysis failed: the modes are not current";
        return false;
    }
    work.omega2 = m.ModalResults->VALUES;
    const std::size_t nModes = work.omega2.size();
    for (std::size_t k = 0; k < nModes; ++k) {
        // The negated comparison also rejects NaN; infinity is rejected separately.
        if (!(work.omega2[k] > 0) || !std::isfinite(work.omega2[k])) {
            work.failure = "The eigenvalue of mode " + std::to_string(k + 1) +
                           " is not positive; the time history needs omega^2 > 0.";
            return false;
        }
    }

    // Stiffness rows of the restrained equations and, for type "Load", the load vectors.
    StaticWork& w = work.w;
    if (!PrepareStaticWork(m, w)) {
        work.failure = "Dynamic analysis failed: the equations cannot be numbered";
        return false;
    }
    const bool loadType = s.DinLoadType == 0;
    const auto nJoints = m.Konstrukcija.Cvor.size();
    const auto nMembers = m.Konstrukcija.Stap.size();
    // NMAX counts the point t = 0 as well: BrTimeStep steps give BrTimeStep + 1 points.
    const std::size_t NMAX = static_cast<std::size_t>(s.BrTimeStep) + 1;
    // One step per member when it is assembled and again when its results are recovered, one
    // per time point of every mode, two per joint (displacements, reactions).
    const std::size_t steps = nModes * NMAX + 2 * nJoints + 2 * nMembers;
    progress.setMaximum(static_cast<int>(std::min<std::size_t>(steps, INT_MAX)));
    // A member that cannot be condensed stops the run, as in the static analysis (the member's
    // routine has shown why).
    if (!AssembleMembers(m, w, loadType, msg, progress).ok()) return false;
    // With load type 0, the joint loads of every joint are added to each case's load vector;
    // ground motion uses M r instead.
    if (loadType)
        for (int c = 0; c < w.nCases; ++c)
            for (std::size_t j = 0; j < nJoints; ++j)
                AddJointLoads(m, w, c, static_cast<int>(j));
    if (!loadType) work.groundMass = GroundMassVector(m, w.ID, w.counts.nFree);

    TIME.resize(NMAX);
    // Each point is its index times TimeStep, not a running sum, so no rounding builds up over
    // many steps.
    for (std::size_t t = 0; t < NMAX; ++t)
        TIME[t] = static_cast<double>(t) * s.TimeStep;
    // The corners depend on TIME and must come after it.
    work.addTIME = Breakpoints(m, TIME);
    work.phi.resize(nModes);
    for (std::size_t k = 0; k < nModes; ++k)
        work.phi[k] = ModeOverFreeDofs(m, w, k);
    return true;
}

bool TDinanaliza::IntegrateModes(const TModel& m, Progress& progress) {
    const TSistem& s = m.Sistem;
    const StaticWork& w = work.w;
    const bool loadType = s.DinLoadType == 0;
    const std::int32_t nFree = w.counts.nFree;
    const std::size_t nModes = work.omega2.size();
    const std::size_t NMAX = TIME.size();
    const std::vector<double>& addTIME = work.addTIME;
    // Y[k][0] stays 0 (zero initial conditions); only entries t + 1 are written below.
    Y.assign(nModes, std::vector<double>(NMAX, 0.0));
    for (std::size_t k = 0; k < nModes; ++k) {
        const std::vector<double>& phi = work.phi[k];
        // Modal load of each dynamic load: phi^T Q_c, or phi^T (-M r) for the ground motion.
        std::vector<double> P(m.DinamickoOpterecenje.size(), 0.0);
        for (std::size_t d = 0; d < P.size(); ++d) {
            // The modal load is summed in long double over all free equations.
            long double sum = 0;
            for (std::int32_t e = 0; e < nFree; ++e) {
                const auto ue = static_cast<std::size_t>(e);
                // For load type 0, SlucajOpt selects that case's load vector in w.P. For ground
                // motion every dynamic load shares -M r, and its table gives the acceleration
                // factor.
                const long double q =
                    loadType
                        ? w.P[static_cast<std::size_t>(m.DinamickoOpterecenje[d].SlucajOpt)][ue]
                        : -static_cast<long double>(work.groundMass[ue]);
                sum += phi[ue] * q;
            }
            P[d] = static_cast<double>(sum);
        }
        // The modal force at time t is the sum, over the dynamic loads, of each load's table value
        // times its modal load.
        auto force = [&](double t) {
            double f = 0;
            for (std::size_t d = 0; d < P.size(); ++d)
                f += ValueOfTime(m.DinamickoOpterecenje[d], t) * P[d];
            return f;
        };
        // One oscillator per mode carries the response from step to step. Each call is passed the
        // force and time at the new instant and then at the previous one.
        DuhamelOscillator osc(work.omega2[k], s.DRatio);
        std::size_t next = 0;  // first breakpoint not used yet
        for (std::size_t t = 0; t + 1 < NMAX; ++t) {
            double T0 = TIME[t], F0 = force(T0);
            // Corners between two time points become intermediate sub-steps, so each segment of
            // linear forcing ends at a corner. Their return values are not needed; only the value
            // at TIME[t + 1] is stored.
            while (next < addTIME.size() && addTIME[next] < TIME[t + 1]) {
                const double Ta = addTIME[next++];
                // A corner not after T0 would make a zero or backward step and is skipped.
                if (Ta <= T0) continue;
                const double Fa = force(Ta);
                osc.pomjeranje_Y(Fa, F0, Ta, T0);
                T0 = Ta;
                F0 = Fa;
            }
            Y[k][t + 1] = osc.pomjeranje_Y(force(TIME[t + 1]), F0, TIME[t + 1], T0);
            // The first non-finite modal response stops the run, naming the mode and time point.
            if (!std::isfinite(Y[k][t + 1])) {
                work.failure = "Dynamic analysis failed: the response of mode " +
                               std::to_string(k + 1) + AtTimePoint(t + 1) +
                               " is not a finite number.";
                return false;
            }
        }
        // Progress advances NMAX steps per mode at once, matching the NMAX per mode in Prepare's
        // maximum.
        progress.step(static_cast<int>(NMAX));
        progress.processEvents();
        if (progress.stopRequested()) return false;
    }
    return true;
}

bool TDinanaliza::Superpose(TModel& m, Progress& progress) {
    const StaticWork& w = work.w;
    const bool loadType = m.Sistem.DinLoadType == 0;
    const std::int32_t nFree = w.counts.nFree;
    const std::size_t nModes = work.omega2.size();
    const std::size_t NMAX = TIME.size();
    const auto nJoints = m.Konstrukcija.Cvor.size();
    const auto& phi = work.phi;

    // Superposition at the free equations; restrained ones stay zero.
    std::vector<std::vector<double>> U(static_cast<std::size_t>(nFree));
    for (std::size_t j = 0; j < nJoints; ++j) {
        for (std::size_t d = 0; d < 3; ++d) {
            const std::int32_t e = w.ID[d][j];
            if (e < 0 || e >= nFree) continue;
            auto& u = U[static_cast<std::size_t>(e)];
            u.assign(NMAX, 0.0);
            for (std::size_t k = 0; k < nModes; ++k) {
                const double a = phi[k][static_cast<std::size_t>(e)];
                // Modes with a zero shape component add nothing, so their loop over time is
                // skipped.
                if (a == 0) continue;
                for (std::size_t t = 0; t < NMAX; ++t)
                    u[t] += a * Y[k][t];
            }
        }
        progress.step();
        progress.processEvents();
        if (progress.stopRequested()) return false;
    }

    // Reactions: restrained rows of K times U, less the loads applied there.
    const std::int32_t nDOF = w.counts.nDOF;
    // One reaction history per restrained equation, indexed by r - nFree.
    std::vector<std::vector<double>> R(static_cast<std::size_t>(nDOF - nFree),
                                       std::vector<double>(NMAX, 0.0));
    // Only entries with a restrained row and a free column contribute; the displacements of
    // restrained equations are taken as zero here.
    w.K.ForEach([&](std::int32_t r, std::int32_t c, long double v) {
        if (r >= nFree && c < nFree) {
            auto& row = R[static_cast<std::size_t>(r - nFree)];
            const auto& u = U[static_cast<std::size_t>(c)];
            const double vd = static_cast<double>(v);
            for (std::size_t t = 0; t < NMAX; ++t)
                row[t] += vd * u[t];
        }
    });
    // A dynamic load's vector at restrained rows acts directly on the supports, so its factor
    // history times that load is subtracted from the reaction.
    if (loadType) {
        for (const auto& dl : m.DinamickoOpterecenje) {
            const auto& Pc = w.P[static_cast<std::size_t>(dl.SlucajOpt)];
            std::vector<double> f(NMAX);
            for (std::size_t t = 0; t < NMAX; ++t)
                f[t] = ValueOfTime(dl, TIME[t]);
            for (std::int32_t r = nFree; r < nDOF; ++r) {
                const double q = static_cast<double>(Pc[static_cast<std::size_t>(r)]);
                if (q == 0) continue;
                auto& row = R[static_cast<std::size_t>(r - nFree)];
                for (std::size_t t = 0; t < NMAX; ++t)
                    row[t] -= f[t] * q;
            }
        }
    }
    // The stop flag is examined once after all reactions are formed.
    if (progress.stopRequested()) return false;

    // Joint histories.
    for (std::size_t j = 0; j < nJoints; ++j) {
        TCvor& c = m.Konstrukcija.Cvor[j];
        TNiz* disp[3] = {&c.dinU, &c.dinV, &c.dinfi};
        TNiz* reac[3] = {&c.dinRx, &c.dinRy, &c.dinRt};
        for (std::size_t d = 0; d < 3; ++d) {
            const std::int32_t e = w.ID[d][j];
            if (e >= 0 && e < nFree) {
                *disp[d] = std::move(U[static_cast<std::size_t>(e)]);
            } else if (e >= nFree && e < nDOF) {
                *reac[d] = std::move(R[static_cast<std::size_t>(e - nFree)]);
                // Under a settlement of a dynamic load's case, the direction keeps an all-zero
                // displacement history of NMAX points.
                if (SettlementOfDynamicCase(m, c, d)) disp[d]->assign(NMAX, 0.0);
            }
        }
        progress.step();
    }
    // Stop at the first overflow, before the member results are formed from it.
    if (const std::string where = FirstNonFiniteDynamicResult(m); !where.empty()) {
        work.failure = "Dynamic analysis failed: " + where + " is not a finite number.";
        return false;
    }
    return true;
}

bool TDinanaliza::RecoverMembers(TModel& m, Messages& msg, Progress& progress) {
    const std::size_t NMAX = TIME.size();
    const auto nMembers = m.Konstrukcija.Stap.size();
    // Member end displacements, end forces and diagram points of time point 0.
    m.DinTacke.assign(nMembers, {});
    for (std::size_t i = 0; i < nMembers; ++i) {
        // The stop flag is examined at member 0 and then every kMembersPerStopCheck members.
        if (i % kMembersPerStopCheck == 0 && progress.stopRequested()) return false;
        TStap& st = m.Konstrukcija.Stap[i];
        const TCvor& a = m.Konstrukcija.Cvor[static_cast<std::size_t>(st.JI)];
        const TCvor& b = m.Konstrukcija.Cvor[static_cast<std::size_t>(st.JJ)];
        // A joint history shorter than t, such as a restrained direction with no settlement, reads
        // as 0.
        auto at = [](const TNiz& v, std::size_t t) { return t < v.size() ? v[t] : 0.0; };
        st.dinq.assign(NMAX, TVektor6{});
        for (std::size_t t = 0; t < NMAX; ++t) {
            const TVektor6 nodal = {at(a.dinU, t), at(a.dinV, t), at(a.dinfi, t),
                                    at(b.dinU, t), at(b.dinV, t), at(b.dinfi, t)};
            // The six joint displacements of both ends are transformed for member i at every time
            // point.
            st.dinq[t] = getVectorTransformationNodalCS(m, static_cast<int>(i), nodal, false);
        }
        if (Extract_KondPom_Sile_Din(m, static_cast<int>(i), TIME, st.dinq, st.dinFres, msg) !=
            MemberResult::Ok) {
            work.failure = "Dynamic analysis failed: end forces of member " + std::to_string(i);
            return false;
        }
        // The first three components of every time point's end forces are negated.
        for (auto& F : st.dinFres)
            for (std::size_t k = 0; k < 3; ++k)
                F[k] = -F[k];
        // Only time point 0 gets diagram points; on failure the member routine has reported, so
        // work.failure stays empty.
        if (DynamicDiagramPoints(m, static_cast<int>(i), 0, msg) != MemberResult::Ok) return false;
        progress.step();
    }
    return true;
}

}  // namespace vamora
