// The whole static run on generated frames, beside a reference measured in the same run: the
// same free stiffness matrix and load vectors assembled into Eigen's sparse format and solved
// by its simplicial sparse Cholesky with approximate minimum degree ordering. After the
// benchmarks a table of times, ratios, profile sizes and peak memory is printed (Markdown).

#include <benchmark/benchmark.h>

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <cstdio>
#include <vector>

#include "analysis/analysis_runs.h"
#include "analysis/member_stiffness.h"
#include "analysis/profile_cholesky.h"
#include "analysis/static_run.h"
#include "bench_support.h"
#include "frame_generator.h"
#include "memory_tracker.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"
#include "run_collector.h"

namespace vamora::bench {
namespace {

// Argument 0 sets both the storeys and the bays, so a run with arguments {20, 1} builds a 20 x 20
// frame, and any nonzero argument 1 asks the generator to shuffle it.
TModel Frame(const benchmark::State& state) {
    FrameOptions o;
    o.storeys = o.bays = static_cast<int>(state.range(0));
    o.shuffle = state.range(1) != 0;
    return GenerateFrame(o);
}

// Two untimed passes come before the timed loop. The first keeps the factor and counts from the
// static work. The second, from a clean baseline, measures memory. The timed loop alone decides
// the reported time.
void StaticRun(benchmark::State& state) {
    const TModel frame = Frame(state);
    RecordingMessages msg;
    CountingProgress progress;
    // One measured pass outside the timing: profile size and the memory of the run.
    StaticWork kept;
    {
        TModel m = frame;
        // On failure, the last recorded message becomes the skip reason, and no counters are set
        // for this run.
        if (!StaticAnalysis(m, msg, progress, &kept)) {
            state.SkipWithError(msg.last().c_str());
            return;
        }
    }
    // Eight bytes are counted per stored entry of the factor, and profile_entries divides by eight
    // again. For example, L.Size() of 1e6 gives 8e6 bytes, so profile_MB is 8.
    const double profileBytes = 8.0 * static_cast<double>(kept.L.Size());
    const double flops = FactorizationFlops(kept.L);
    const double equations = kept.counts.nFree;
    const double refinements = kept.refinementSteps;
    // The kept work is emptied before the baseline is read, so its factor is released before the
    // memory pass starts.
    kept = StaticWork{};
    const std::size_t before = AllocatedBytes();
    double modelBytes = 0, peakBytes = 0;
    {
        TModel m = frame;
        ResetPeak();
        Run(m, AnalysisKind::Static, msg, progress);
        // The copy made just above was allocated after the baseline, so peak_MB counts that copy
        // as well as the run's own peak. model_MB is what is still allocated while the analysed
        // copy is alive.
        peakBytes = static_cast<double>(PeakBytes() - before);
        modelBytes = static_cast<double>(AllocatedBytes() - before);
    }
    TimeOnCopies(state, frame,
                 [&](TModel& m) { return Run(m, AnalysisKind::Static, msg, progress); });
    state.counters["equations"] = equations;
    state.counters["profile_entries"] = profileBytes / 8;
    state.counters["factor_flops"] = flops;
    state.counters["refinement_steps"] = refinements;
    state.counters["profile_MB"] = profileBytes / 1e6;
    state.counters["model_MB"] = modelBytes / 1e6;
    state.counters["peak_MB"] = peakBytes / 1e6;
}

/// The member matrices and codes and the free load vectors of a frame, formed once.
struct ReferenceSystem {
    // The number of free equations; a code number at or above it marks a restrained displacement,
    // which the reference drops.
    std::int32_t nFree = 0;
    std::vector<std::array<std::int32_t, 6>> codes;
    std::vector<TMatrica66> Ke;
    // One row per free equation and one column per load case, all solved together by a single
    // factorisation.
    Eigen::MatrixXd P;
};

// Member loads enter w.P through AssembleMember and joint loads through AddJointLoads. Only the
// load vectors from the work are copied out; its own assembled matrix is not kept.
ReferenceSystem FormReference(const TModel& frame) {
    TModel m = frame;
    RecordingMessages msg;
    StaticWork w;
    PrepareStaticWork(m, w);
    ReferenceSystem r;
    r.nFree = w.counts.nFree;
    const int n = static_cast<int>(m.Konstrukcija.Stap.size());
    TNizVektor6 tempF;
    for (int i = 0; i < n; ++i) {
        TMatrica66 Ke{};
        // Each member fills Ke and tempF before assembly, so the member loads are in w.P before
        // any joint load is added.
        Form_MKe_VektOpt(m, i, true, Ke, tempF, msg);
        AssembleMember(m, w, i, Ke, tempF);
        const TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(i)];
        r.codes.push_back(MemberCode(w.ID, s.JI, s.JJ));
        r.Ke.push_back(Ke);
    }
    for (int c = 0; c < w.nCases; ++c)
        for (int j = 0; j < static_cast<int>(m.Konstrukcija.Cvor.size()); ++j)
            AddJointLoads(m, w, c, j);
    r.P.resize(r.nFree, w.nCases);
    for (int c = 0; c < w.nCases; ++c)
        for (int e = 0; e < r.nFree; ++e)
            r.P(e, c) =
                static_cast<double>(w.P[static_cast<std::size_t>(c)][static_cast<std::size_t>(e)]);
    return r;
}

void EigenReference(benchmark::State& state) {
    const ReferenceSystem r = FormReference(Frame(state));
    std::vector<Eigen::Triplet<double>> triplets;
    double nonzeros = 0;
    for (auto _ : state) {
        triplets.clear();
        // A 6 x 6 member matrix has 21 entries on and below its diagonal, the most one member can
        // add.
        triplets.reserve(r.Ke.size() * 21);
        for (std::size_t i = 0; i < r.Ke.size(); ++i) {
            const auto& code = r.codes[i];
            for (std::size_t a = 0; a < 6; ++a)
                for (std::size_t b = 0; b < 6; ++b)
                    if (code[a] < r.nFree && code[b] < r.nFree && code[a] >= code[b] &&
                        r.Ke[i][a][b] != 0.0)
                        triplets.emplace_back(code[a], code[b], r.Ke[i][a][b]);
        }
        Eigen::SparseMatrix<double> K(r.nFree, r.nFree);
        K.setFromTriplets(triplets.begin(), triplets.end());
        // Eigen::Lower matches the triangle built from the triplets.
        Eigen::SimplicialLLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>>
            llt(K);
        if (llt.info() != Eigen::Success) {
            state.SkipWithError("Eigen factorisation failed");
            return;
        }
        Eigen::MatrixXd x = llt.solve(r.P);
        benchmark::DoNotOptimize(x.data());
        // The count comes from the last iteration's factor; the sparsity of the factor is the same
        // in every iteration.
        nonzeros = static_cast<double>(llt.matrixL().nestedExpression().nonZeros());
    }
    state.counters["factor_nonzeros"] = nonzeros;
}

// Every size runs ordered and then shuffled, giving ten cases per benchmark, each timed for at
// least half a second.
void Sizes(benchmark::internal::Benchmark* b) {
    for (int shuffle : {0, 1})
        for (int n : {5, 10, 20, 50, 100})
            b->Args({n, shuffle});
    b->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

BENCHMARK(StaticRun)->Apply(Sizes);
BENCHMARK(EigenReference)->Apply(Sizes);

/// The benchmark runs, closed by the table of this file's figures.
class TableReporter : public RunCollector {
public:
    // A row is printed only when its run, its Eigen reference and the ordered run of the same size
    // all exist, so ordered rows show 1.00 as shuffled / ordered. The last column divides peak_MB
    // by 1.5 x profile_MB + model_MB; with 8 MB and 20 MB the bound is 32, and a 24 MB peak prints
    // 0.75.
    void PrintTable() const {
        std::printf(
            "\n| frame | order | equations | profile entries | static run ms | Eigen+AMD ms | "
            "ratio | shuffled / ordered | profile MB | model MB | peak MB | peak / (1.5 profile "
            "+ model) |\n|---|---|---|---|---|---|---|---|---|---|---|---|\n");
        for (int shuffle : {0, 1})
            for (int n : {5, 10, 20, 50, 100}) {
                const auto run = rows.find(Name("StaticRun", n, shuffle));
                const auto ref = rows.find(Name("EigenReference", n, shuffle));
                const auto ordered = rows.find(Name("StaticRun", n, 0));
                if (run == rows.end() || ref == rows.end() || ordered == rows.end()) continue;
                const auto& c = run->second.counters;
                const double bound = 1.5 * c.at("profile_MB") + c.at("model_MB");
                std::printf(
                    "| %dx%d | %s | %.0f | %.0f | %.1f | %.1f | %.2f | %.2f | %.1f | %.1f | %.1f "
                    "| %.2f |\n",
                    n, n, shuffle ? "shuffled" : "ordered", c.at("equations"),
                    c.at("profile_entries"), run->second.ms, ref->second.ms,
                    run->second.ms / ref->second.ms, run->second.ms / ordered->second.ms,
                    c.at("profile_MB"), c.at("model_MB"), c.at("peak_MB"), c.at("peak_MB") / bound);
            }
    }
};

}  // namespace
}  // namespace vamora::bench

int main(int argc, char** argv) {
    return vamora::bench::RunBenchmarksWithTable<vamora::bench::TableReporter>(argc, argv);
}
