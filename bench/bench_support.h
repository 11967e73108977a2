#pragma once
// What the analysis benchmarks share: the peak memory of one run on a copy of a model, and the
// timing loop that gives every iteration a fresh copy of the model without timing the copy.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "memory_tracker.h"
#include "model/model.h"

namespace vamora::bench {

/// Runs `analysis(TModel&)` once on a copy of `frame`; returns the peak of the bytes allocated
/// during the run over those allocated before it (the copy itself not counted).
template <class Analysis>
double RunPeakBytes(const TModel& frame, Analysis&& analysis) {
    TModel m = frame;
    const std::size_t before = AllocatedBytes();
    ResetPeak();
    analysis(m);
    return static_cast<double>(PeakBytes() - before);
}

/// Times `analysis(TModel&)` on a fresh copy of `frame` in every iteration; making the copy
/// and releasing it afterwards are left out of the timing.
template <class Analysis>
void TimeOnCopies(benchmark::State& state, const TModel& frame, Analysis&& analysis) {
    for (auto _ : state) {
        state.PauseTiming();
        TModel m = frame;
        state.ResumeTiming();
        benchmark::DoNotOptimize(analysis(m));
        state.PauseTiming();
        m = TModel{};
        state.ResumeTiming();
    }
}

}  // namespace vamora::bench
