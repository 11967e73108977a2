// How soon a long run answers a stop request, on the 100 x 100 frame: the static run, the modal
// analysis and the time history, each stopped at several points of its progress. The figure is
// the CPU time of the running thread from the first time the stop flag answers "stop" to the
// return of the run (the run is single-threaded, so this is the work it still does), beside
// the reference of the same run left to complete, measured in the same process. A table of the
// worst answer of every analysis closes the output (Markdown).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "analysis/analysis_runs.h"
#include "frame_generator.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"
#include "run_collector.h"

namespace vamora::bench {
namespace {

constexpr int kFrame = 100;
constexpr int kModes = 10;
constexpr int kSteps = 200;  // time steps of the time history

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

/// Asks to stop once `fraction` of the progress maximum has been stepped, and notes the
/// thread's CPU time when it first says so.
class StoppingProgress : public Progress {
public:
    explicit StoppingProgress(double fraction) : fraction_(fraction) {}
    double askedAt = -1;  // thread CPU seconds of the first "stop"; -1: never asked
    void setMaximum(int m) override {
        maximum_ = m;
        position_ = 0;
    }
    void step(int count) override { position_ += count; }
    bool stopRequested() override {
        if (fraction_ < 0 || maximum_ <= 0) return false;
        if (static_cast<double>(position_) < fraction_ * maximum_) return false;
        if (askedAt < 0) askedAt = ThreadSeconds();
        return true;
    }
    void processEvents() override {}

private:
    double fraction_;
    int maximum_ = 0;
    long long position_ = 0;
};

const TModel& Frame() {
    static const TModel frame = [] {
        FrameOptions o;
        o.storeys = o.bays = kFrame;
        TModel m = GenerateFrame(o);
        AddFloorMassesAndGroundMotion(m, 20.0, kModes, kSteps);
        return m;
    }();
    return frame;
}

/// The model a run of `kind` starts from: the time history finds current modes, so that its
/// own stages are stopped (a stop during its modal analysis is the modal figure).
TModel Start(AnalysisKind kind) {
    TModel m = Frame();
    if (kind == AnalysisKind::Dynamic) {
        RecordingMessages msg;
        CountingProgress progress;
        vamora::Run(m, AnalysisKind::Modal, msg, progress);
    }
    return m;
}

/// Argument 0: the analysis (0 static, 1 modal, 2 time history); argument 1: the point of the
/// stop in percent of the progress, or -1 for the complete run (the reference).
void StopAnswer(benchmark::State& state) {
    const auto kind = static_cast<AnalysisKind>(state.range(0));
    const double fraction = static_cast<double>(state.range(1)) / 100.0;
    double answer = 0;
    bool stopped = false;
    for (auto _ : state) {
        state.PauseTiming();
        TModel m = Start(kind);
        RecordingMessages msg;
        StoppingProgress progress(fraction);
        state.ResumeTiming();
        const bool ok = vamora::Run(m, kind, msg, progress);
        const double end = ThreadSeconds();
        state.PauseTiming();
        if (!ok && progress.askedAt < 0) {
            state.SkipWithError(msg.last().c_str());
            return;
        }
        stopped = !ok;
        answer = progress.askedAt < 0 ? 0 : end - progress.askedAt;
        m = TModel{};
        state.ResumeTiming();
    }
    state.counters["answer_ms"] = answer * 1e3;
    state.counters["stopped"] = stopped ? 1 : 0;
}

constexpr int kPoints[] = {1, 10, 25, 40, 55, 70, 85, 95};

void Points(benchmark::internal::Benchmark* b) {
    for (int kind = 0; kind < 3; ++kind) {
        b->Args({kind, -1});
        for (int p : kPoints)
            b->Args({kind, p});
    }
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(StopAnswer)->Apply(Points);

class TableReporter : public RunCollector {
public:
    void PrintTable() const {
        static const char* const kNames[] = {"static", "modal", "time history"};
        std::printf(
            "\n| analysis (%dx%d frame) | complete run ms | worst answer to a stop ms | at "
            "%% of the progress | answer / complete run |\n|---|---|---|---|---|\n",
            kFrame, kFrame);
        for (int kind = 0; kind < 3; ++kind) {
            const auto full = rows.find(Name("StopAnswer", kind, -1));
            if (full == rows.end()) continue;
            double worst = 0;
            int at = 0;
            for (int p : kPoints) {
                const auto r = rows.find(Name("StopAnswer", kind, p));
                if (r == rows.end()) continue;
                const double a = r->second.counters.at("answer_ms");
                if (a >= worst) {
                    worst = a;
                    at = p;
                }
            }
            std::printf("| %s | %.1f | %.2f | %d | %.4f |\n", kNames[kind], full->second.ms, worst,
                        at, worst / full->second.ms);
        }
    }
};

}  // namespace
}  // namespace vamora::bench

int main(int argc, char** argv) {
    return vamora::bench::RunBenchmarksWithTable<vamora::bench::TableReporter>(argc, argv);
}
