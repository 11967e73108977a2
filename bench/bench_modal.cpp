// Modal analysis and time history on generated frames with lumped floor masses, beside a
// reference measured in the same run: the same free stiffness and mass, the lowest eigenpairs
// by Spectra's Lanczos iteration on the shift-and-invert operator (shift 0, Eigen's simplicial
// sparse Cholesky with AMD ordering). After the benchmarks a table of times, ratios, subspace
// iterations and peak memory is printed (Markdown), with the time history's cost split into
// its stages and the fit of the superposition and the recovery against steps x modes x joints.

#include <benchmark/benchmark.h>

#include <Spectra/SymEigsSolver.h>
#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "analysis/analysis_runs.h"
#include "analysis/masses.h"
#include "analysis/modal_analysis.h"
#include "analysis/modal_stiffness.h"
#include "analysis/static_run.h"
#include "analysis/time_history.h"
#include "bench_support.h"
#include "frame_generator.h"
#include "model/collections.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"
#include "run_collector.h"

namespace vamora::bench {
namespace {

constexpr int kModes = 10;
constexpr double kFloorMass = 20.0;  // t at every floor joint, horizontal and vertical

/// A generated frame with a point mass at every joint above the base and a ground motion.
TModel MassFrame(int n, bool shuffle) {
    FrameOptions o;
    o.storeys = o.bays = n;
    o.shuffle = shuffle;
    TModel m = GenerateFrame(o);
    // Floor masses and a ground motion of a few pulses; the step count is set per run.
    AddFloorMassesAndGroundMotion(m, kFloorMass, kModes, m.Sistem.BrTimeStep);
    return m;
}

void ModalRun(benchmark::State& state) {
    const TModel frame = MassFrame(static_cast<int>(state.range(0)), state.range(1) != 0);
    RecordingMessages msg;
    CountingProgress progress;
    double iterations = 0, lowest = 0;
    bool ok = false;
    const double modalPeak = RunPeakBytes(frame, [&](TModel& m) {
        ok = Run(m, AnalysisKind::Modal, msg, progress);
        if (!ok) return;
        iterations = m.ModalResults->Iterations;
        lowest = m.ModalResults->VALUES[0];
    });
    if (!ok) {
        state.SkipWithError(msg.last().c_str());
        return;
    }
    const double staticPeak =
        RunPeakBytes(frame, [&](TModel& m) { Run(m, AnalysisKind::Static, msg, progress); });
    TimeOnCopies(state, frame,
                 [&](TModel& m) { return Run(m, AnalysisKind::Modal, msg, progress); });
    state.counters["iterations"] = iterations;
    state.counters["modal_peak_MB"] = modalPeak / 1e6;
    state.counters["static_peak_MB"] = staticPeak / 1e6;
    state.counters["omega2_1"] = lowest;
}

/// x -> S K^-1 S^T x over the mass DOFs, S = diag(sqrt(m)): its largest eigenvalues are
/// 1 / lambda of K phi = lambda M phi (shift-and-invert at 0).
class InverseOp {
public:
    using Scalar = double;
    InverseOp(const Eigen::SimplicialLLT<Eigen::SparseMatrix<double>, Eigen::Lower,
                                         Eigen::AMDOrdering<int>>& llt,
              std::vector<int> dofs, std::vector<double> sqrtMass, int n)
        : llt_(llt), dofs_(std::move(dofs)), s_(std::move(sqrtMass)), n_(n) {}
    Eigen::Index rows() const { return static_cast<Eigen::Index>(dofs_.size()); }
    Eigen::Index cols() const { return rows(); }
    void perform_op(const double* x, double* y) const {
        Eigen::VectorXd b = Eigen::VectorXd::Zero(n_);
        for (std::size_t i = 0; i < dofs_.size(); ++i)
            b(dofs_[i]) = s_[i] * x[i];
        const Eigen::VectorXd u = llt_.solve(b);
        for (std::size_t i = 0; i < dofs_.size(); ++i)
            y[i] = s_[i] * u(dofs_[i]);
    }

private:
    const Eigen::SimplicialLLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>>&
        llt_;
    std::vector<int> dofs_;
    std::vector<double> s_;
    int n_;
};

void SpectraReference(benchmark::State& state) {
    TModel m = MassFrame(static_cast<int>(state.range(0)), state.range(1) != 0);
    RecordingMessages msg;
    ModalSystem sys;
    PrepareModalSystem(m, sys);
    AssembleModalStiffness(m, sys, msg);
    const int n = sys.counts.nFree;
    // The same free stiffness, back in the user's equation numbers, as Eigen triplets.
    std::vector<std::int32_t> userOf(static_cast<std::size_t>(n));
    for (int e = 0; e < n; ++e)
        userOf[static_cast<std::size_t>(sys.pos[static_cast<std::size_t>(e)])] = e;
    std::vector<Eigen::Triplet<double>> triplets;
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = sys.K.First(r); c <= r; ++c) {
            const double v = sys.K.Get(r, c);
            if (v == 0) continue;
            const int a = userOf[static_cast<std::size_t>(r)],
                      b = userOf[static_cast<std::size_t>(c)];
            triplets.emplace_back(std::max(a, b), std::min(a, b), v);
        }
    const auto md = AssembleMassDiagonal(m, sys.ID, n);
    sys = ModalSystem{};
    std::vector<int> dofs;
    std::vector<double> sq;
    for (int i = 0; i < n; ++i)
        if (md[static_cast<std::size_t>(i)] > kMassDofThreshold) {
            dofs.push_back(i);
            sq.push_back(std::sqrt(md[static_cast<std::size_t>(i)]));
        }
    double lowest = 0;
    for (auto _ : state) {
        Eigen::SparseMatrix<double> K(n, n);
        K.setFromTriplets(triplets.begin(), triplets.end());
        Eigen::SimplicialLLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>>
            llt(K);
        InverseOp op(llt, dofs, sq, n);
        Spectra::SymEigsSolver<InverseOp> eigs(op, kModes, 2 * kModes + 1);
        eigs.init();
        eigs.compute(Spectra::SortRule::LargestAlge, 1000, 1e-10);
        if (eigs.info() != Spectra::CompInfo::Successful) {
            state.SkipWithError("Spectra did not converge");
            return;
        }
        lowest = 1.0 / eigs.eigenvalues()(0);
        benchmark::DoNotOptimize(lowest);
    }
    state.counters["omega2_1"] = lowest;
}

/// The whole time history for `steps` steps and 10 modes on a model without modal results,
/// so that the run does its own modal analysis. The stages of the fastest iteration are
/// reported as counters (ms): the modal analysis, the assembly of the restrained rows, the
/// modal integration with the superposition of joint displacements and reactions, and the
/// recovery of member end displacements, end forces and diagram points.
void TimeHistory(benchmark::State& state) {
    TModel base = MassFrame(static_cast<int>(state.range(0)), false);
    base.Sistem.BrTimeStep = static_cast<int>(state.range(1));
    RecordingMessages msg;
    CountingProgress progress;
    TDinanaliza::StageTimes best;
    double bestTotal = -1, modes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TModel m = base;
        state.ResumeTiming();
        TDinanaliza an;
        const bool ok = an.DinamickaAnaliza(m, msg, progress);
        state.PauseTiming();
        if (!ok) {
            state.SkipWithError(msg.last().c_str());
            return;
        }
        const auto& st = an.Stages();
        const double total = st.modal + st.assembly + st.superposition + st.recovery;
        if (bestTotal < 0 || total < bestTotal) {
            bestTotal = total;
            best = st;
        }
        modes = m.ModalResults->MFoundModes;
        m = TModel{};
        state.ResumeTiming();
    }
    state.counters["joints"] = static_cast<double>(base.Konstrukcija.Cvor.size());
    state.counters["members"] = static_cast<double>(base.Konstrukcija.Stap.size());
    state.counters["modes"] = modes;
    state.counters["modal_ms"] = best.modal * 1e3;
    state.counters["assembly_ms"] = best.assembly * 1e3;
    state.counters["superposition_ms"] = best.superposition * 1e3;
    state.counters["recovery_ms"] = best.recovery * 1e3;
}

void ModalSizes(benchmark::internal::Benchmark* b) {
    for (int n : {10, 20, 50, 100})
        b->Args({n, 0});
    b->Args({100, 1});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

constexpr std::array kHistoryFrames = {10, 20, 30, 40};
constexpr std::array kHistorySteps = {250, 500, 1000};

void HistorySizes(benchmark::internal::Benchmark* b) {
    for (int n : kHistoryFrames)
        for (int steps : kHistorySteps)
            b->Args({n, steps});
    b->Unit(benchmark::kMillisecond)->Iterations(5);
}

/// Least-squares line y = a x + b with its coefficient of determination.
struct LineFit {
    double a = 0, b = 0, r2 = 0;
};

LineFit FitLine(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    LineFit f;
    const double den = n * sxx - sx * sx;
    if (x.size() < 2 || den == 0) return f;
    f.a = (n * sxy - sx * sy) / den;
    f.b = (sy - f.a * sx) / n;
    double ssRes = 0, ssTot = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double e = y[i] - (f.a * x[i] + f.b), d = y[i] - sy / n;
        ssRes += e * e;
        ssTot += d * d;
    }
    f.r2 = ssTot > 0 ? 1 - ssRes / ssTot : 1;
    return f;
}

/// Least-squares plane y = a x + c z + b (normal equations by Cramer's rule) with its R^2.
struct PlaneFit {
    double a = 0, c = 0, b = 0, r2 = 0;
};

PlaneFit FitPlane(const std::vector<double>& x, const std::vector<double>& z,
                  const std::vector<double>& y) {
    // Sums over the rows of [x z 1]^T [x z 1 | y].
    double S[3][3] = {}, r[3] = {};
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double v[3] = {x[i], z[i], 1.0};
        for (int p = 0; p < 3; ++p) {
            r[p] += v[p] * y[i];
            for (int q = 0; q < 3; ++q)
                S[p][q] += v[p] * v[q];
        }
    }
    auto det = [](const double M[3][3]) {
        return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) -
               M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
               M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
    };
    PlaneFit f;
    const double d = det(S);
    if (x.size() < 3 || d == 0) return f;
    double sol[3];
    for (int k = 0; k < 3; ++k) {
        double M[3][3];
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q)
                M[p][q] = q == k ? r[p] : S[p][q];
        sol[k] = det(M) / d;
    }
    f.a = sol[0];
    f.c = sol[1];
    f.b = sol[2];
    double mean = 0, ssRes = 0, ssTot = 0;
    for (double v : y)
        mean += v / static_cast<double>(y.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double e = y[i] - (f.a * x[i] + f.c * z[i] + f.b);
        ssRes += e * e;
        ssTot += (y[i] - mean) * (y[i] - mean);
    }
    f.r2 = ssTot > 0 ? 1 - ssRes / ssTot : 1;
    return f;
}

BENCHMARK(ModalRun)->Apply(ModalSizes);
BENCHMARK(SpectraReference)->Apply(ModalSizes);
BENCHMARK(TimeHistory)->Apply(HistorySizes);

/// The benchmark runs, closed by the table of this file's figures.
class TableReporter : public RunCollector {
public:
    void PrintTable() const {
        std::printf(
            "\n| frame | order | modal ms | Spectra ms | ratio | shuffled / ordered | iterations | "
            "omega2_1 (ours / Spectra) | modal peak MB | static peak MB | modal / static |\n"
            "|---|---|---|---|---|---|---|---|---|---|---|\n");
        for (auto [n, sh] : {std::pair{10, 0}, {20, 0}, {50, 0}, {100, 0}, {100, 1}}) {
            const auto r = rows.find(Name("ModalRun", n, sh));
            const auto s = rows.find(Name("SpectraReference", n, sh));
            const auto o = rows.find(Name("ModalRun", n, 0));
            if (r == rows.end() || s == rows.end() || o == rows.end()) continue;
            const auto& c = r->second.counters;
            std::printf(
                "| %dx%d | %s | %.0f | %.0f | %.2f | %.2f | %.0f | %.6f | %.1f | %.1f | %.2f |\n",
                n, n, sh ? "shuffled" : "ordered", r->second.ms, s->second.ms,
                r->second.ms / s->second.ms, r->second.ms / o->second.ms, c.at("iterations"),
                c.at("omega2_1") / s->second.counters.at("omega2_1"), c.at("modal_peak_MB"),
                c.at("static_peak_MB"), c.at("modal_peak_MB") / c.at("static_peak_MB"));
        }
        PrintHistoryTable();
    }

    void PrintHistoryTable() const {
        std::printf(
            "\n| frame | joints | members | steps | modes | steps x modes x joints | modal ms | "
            "assembly ms | superposition ms | recovery ms | sum ms | superposition ns/unit | "
            "recovery ns/unit |\n|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
        std::vector<double> x, stepsModes, joints, sup, rec;
        for (int n : kHistoryFrames)
            for (int steps : kHistorySteps) {
                const auto r = rows.find(Name("TimeHistory", n, steps));
                if (r == rows.end()) continue;
                const auto& c = r->second.counters;
                if (!c.count("recovery_ms")) continue;  // a failed run has no figures
                const double units = steps * c.at("modes") * c.at("joints");
                const double s = c.at("superposition_ms"), v = c.at("recovery_ms");
                std::printf(
                    "| %dx%d | %.0f | %.0f | %d | %.0f | %.3g | %.1f | %.1f | %.1f | %.1f | %.1f | "
                    "%.2f | %.2f |\n",
                    n, n, c.at("joints"), c.at("members"), steps, c.at("modes"), units,
                    c.at("modal_ms"), c.at("assembly_ms"), s, v,
                    c.at("modal_ms") + c.at("assembly_ms") + s + v, s * 1e6 / units,
                    v * 1e6 / units);
                x.push_back(units);
                stepsModes.push_back(steps * c.at("modes"));
                joints.push_back(c.at("joints"));
                sup.push_back(s);
                rec.push_back(v);
            }
        if (x.size() < 2) return;
        for (const auto& [name, y] : {std::pair{"superposition", &sup}, {"recovery", &rec}}) {
            const LineFit f = FitLine(x, *y);
            std::printf("\n%s: time = %.2f ns x (steps x modes x joints) %c %.2f ms, R^2 = %.4f",
                        name, f.a * 1e6, f.b < 0 ? '-' : '+', std::fabs(f.b), f.r2);
        }
        // The modal integration itself costs per step and mode, whatever the number of joints;
        // the two terms can be told apart only over more than one frame size.
        if (std::all_of(joints.begin(), joints.end(), [&](double j) { return j == joints[0]; }))
            return;
        const PlaneFit p = FitPlane(x, stepsModes, sup);
        std::printf(
            "\nsuperposition with a steps x modes term: time = %.2f ns x (steps x modes x joints) "
            "+ %.1f ns x (steps x modes) %c %.2f ms, R^2 = %.4f\n",
            p.a * 1e6, p.c * 1e6, p.b < 0 ? '-' : '+', std::fabs(p.b), p.r2);
    }
};

}  // namespace
}  // namespace vamora::bench

int main(int argc, char** argv) {
    return vamora::bench::RunBenchmarksWithTable<vamora::bench::TableReporter>(argc, argv);
}
