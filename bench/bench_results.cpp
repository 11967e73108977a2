// What the result windows and the report dialog compute on generated frames: the joint
// displacement table of the static results window (every joint of one result set), the
// equilibrium sums of every result set, and the report text with everything selected and its
// page count (what the report dialog rebuilds when a box of the text changes). The reference,
// measured in the same run, is the static analysis that produced the results. A Markdown table
// follows the benchmarks.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "analysis/analysis_runs.h"
#include "analysis/equilibrium.h"
#include "frame_generator.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"
#include "model/report_layout.h"
#include "report/report_text.h"
#include "report/result_grids.h"
#include "run_collector.h"

namespace vamora::bench {
namespace {

constexpr int kSizes[] = {20, 100};

/// An analysed n x n frame, kept across benchmarks.
const TModel& Analysed(int n) {
    static std::map<int, TModel> models;
    auto it = models.find(n);
    if (it != models.end()) return it->second;
    FrameOptions o;
    o.storeys = o.bays = n;
    TModel m = GenerateFrame(o);
    RecordingMessages msg;
    CountingProgress progress;
    Run(m, AnalysisKind::Static, msg, progress);
    return models.emplace(n, std::move(m)).first->second;
}

int ResultSets(const TModel& m) {
    return static_cast<int>(m.SlucajOpterecenja.size() + m.KombOpterecenja.size());
}

void Members(benchmark::State& state, const TModel& m) {
    state.counters["members"] = static_cast<double>(m.Konstrukcija.Stap.size());
}

// Reference: the static analysis on a copy of the model.
void StaticRun(benchmark::State& state) {
    const TModel& base = Analysed(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        TModel m = base;
        state.ResumeTiming();
        RecordingMessages msg;
        CountingProgress progress;
        benchmark::DoNotOptimize(Run(m, AnalysisKind::Static, msg, progress));
    }
    Members(state, base);
}

void JointDisplacementTable(benchmark::State& state) {
    const TModel& m = Analysed(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const TextGrid g = JointDisplacementGrid(m, GridSource{}, '.');
        benchmark::DoNotOptimize(g.rows.data());
    }
    Members(state, m);
}

void EquilibriumOfEveryResultSet(benchmark::State& state) {
    const TModel& m = Analysed(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (int k = 0; k < ResultSets(m); ++k) {
            const StaticEquilibrium e = EquilibriumOf(m, k);
            benchmark::DoNotOptimize(&e);
        }
    Members(state, m);
}

void ReportTextAndPageCount(benchmark::State& state) {
    const TModel& m = Analysed(static_cast<int>(state.range(0)));
    const ReportSelection all = SelectEverything(m);
    for (auto _ : state) {
        const std::string text = BuildReportText(m, all, '.');
        const ReportPageLayout pages = PaginateReport(2480, 3508, 50, CountTextLines(text), 0);
        benchmark::DoNotOptimize(pages.total);
    }
    Members(state, m);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : kSizes)
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(StaticRun)->Apply(Sizes);
BENCHMARK(JointDisplacementTable)->Apply(Sizes);
BENCHMARK(EquilibriumOfEveryResultSet)->Apply(Sizes);
BENCHMARK(ReportTextAndPageCount)->Apply(Sizes);

class TableReporter : public RunCollector {
public:
    void PrintTable() const {
        std::printf(
            "\n| frame | members | step | step CPU ms | static analysis CPU ms | ratio |\n"
            "|---|---|---|---|---|---|\n");
        for (int n : kSizes) {
            const auto ref = rows.find("StaticRun/" + std::to_string(n));
            if (ref == rows.end()) continue;
            for (const char* step : {"JointDisplacementTable", "EquilibriumOfEveryResultSet",
                                     "ReportTextAndPageCount"}) {
                const auto run = rows.find(std::string(step) + "/" + std::to_string(n));
                if (run == rows.end()) continue;
                std::printf("| %dx%d | %.0f | %s | %.2f | %.2f | %.3f |\n", n, n,
                            run->second.counters.at("members"), step, run->second.ms,
                            ref->second.ms, run->second.ms / ref->second.ms);
            }
        }
    }
};

}  // namespace
}  // namespace vamora::bench

int main(int argc, char** argv) {
    return vamora::bench::RunBenchmarksWithTable<vamora::bench::TableReporter>(argc, argv);
}
