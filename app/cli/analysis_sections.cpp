#include "analysis_sections.h"

#include "model/counting_progress.h"

namespace vamora::cli {
namespace {

/// Passes every message on and keeps the last warning or error as the failure text.
class LastProblem : public Messages {
public:
    explicit LastProblem(Messages& out) : out_(out) {}
    std::string last;
    void information(const std::string& t) override { out_.information(t); }
    void warning(const std::string& t) override {
        last = t;
        out_.warning(t);
    }
    void error(const std::string& t) override {
        last = t;
        out_.error(t);
    }
    bool askYesNo(const std::string& t) override { return out_.askYesNo(t); }
    Answer askYesNoCancel(const std::string& t) override { return out_.askYesNoCancel(t); }

private:
    Messages& out_;
};

const char* FailureFallback(AnalysisKind kind) {
    switch (kind) {
        case AnalysisKind::Static:
            return "the static analysis failed";
        case AnalysisKind::Modal:
            return "the modal analysis failed";
        case AnalysisKind::Dynamic:
            return "the dynamic analysis failed";
    }
    return "the analysis failed";
}

}  // namespace

AnalysisSection AnalyzeSection(TModel& m, AnalysisKind kind, Messages& messages,
                               std::uint64_t memoryLimit) {
    LastProblem capture(messages);
    CountingProgress progress;
    RunOptions options;
    options.memoryLimit = memoryLimit;
    if (Run(m, kind, capture, progress, options)) return {true, {}};
    // A failed analysis: its last message, or a general one when it gave none.
    return {false, capture.last.empty() ? FailureFallback(kind) : capture.last};
}

}  // namespace vamora::cli
