#pragma once
// A benchmark reporter that prints the usual console output and keeps every run's CPU time and
// counters, so that a benchmark executable can close with a table of figures beside their
// references from the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace vamora::bench {

class RunCollector : public benchmark::ConsoleReporter {
public:
    struct Row {
        double ms = 0;  // CPU time per iteration
        std::map<std::string, double> counters;
    };
    /// By run name without the min_time suffix, e.g. "StaticRun/100/0".
    std::map<std::string, Row> rows;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // CPU time: the machine is shared, and wall time counts the other processes too.
            Row& row = rows[run.run_name.function_name + "/" + run.run_name.args];
            row.ms = run.GetAdjustedCPUTime();
            for (const auto& [name, counter] : run.counters)
                row.counters[name] = counter.value;
        }
    }

    /// The run name of benchmark `f` with two arguments, e.g. Name("StaticRun", 100, 0).
    static std::string Name(const char* f, int a, int b) {
        char s[96];
        std::snprintf(s, sizeof s, "%s/%d/%d", f, a, b);
        return s;
    }
};

/// The main of a benchmark executable: runs the benchmarks named on the command line through
/// `Reporter` (a RunCollector with the executable's table) and prints its table.
template <class Reporter>
int RunBenchmarksWithTable(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}

}  // namespace vamora::bench
