/*
 * Decides which analyses a model has input for, and runs the static, modal or time-history
 * analysis, turning its outcome into an AnalysisSection. Each Analyze function wraps the caller's
 * Messages in its own LastProblem and makes a fresh CountingProgress, so runs share nothing but
 * the model they change. DynamicApplies builds on ModalApplies, since a time history needs the
 * masses as well as its loads.
 */
#include "analyze_dynamic.h"

#include "analysis/modal_analysis.h"
#include "analysis/static_run.h"
#include "analysis/time_history.h"
#include "model/counting_progress.h"

namespace vamora::cli {
namespace {

/// Passes every message on and keeps the last warning or error as the failure text.
class LastProblem : public Messages {
public:
    explicit LastProblem(Messages& out) : out_(out) {}
    // Empty until the first warning or error; each later one overwrites it, so it holds only the
    // most recent.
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

/// A failed analysis: its last message, or `fallback` when it gave none.
AnalysisSection Failed(const LastProblem& capture, const char* fallback) {
    // An empty `last` means the analysis failed without warning or erroring, so the fixed text
    // stands in.
    return {false, capture.last.empty() ? fallback : capture.last};
}

}  // namespace

bool StaticApplies(const TModel& m) {
    // True at the first joint or member with any assigned load; a model with no joints and no
    // members gives false.
    for (const auto& c : m.Konstrukcija.Cvor)
        if (!c.PridruzenoOpterecenje.empty()) return true;
    for (const auto& s : m.Konstrukcija.Stap)
        if (!s.PridruzenoOpterecenje.empty()) return true;
    return false;
}

bool ModalApplies(const TModel& m) {
    for (const auto& c : m.Konstrukcija.Cvor)
        if (!c.PridruzeneMase.empty()) return true;
    return false;
}

bool DynamicApplies(const TModel& m) {
    return ModalApplies(m) && !m.DinamickoOpterecenje.empty();
}

AnalysisSection AnalyzeStatic(TModel& m, Messages& messages) {
    LastProblem capture(messages);
    CountingProgress progress;
    if (!StaticAnalysis(m, capture, progress)) return Failed(capture, "the static analysis failed");
    // Set only after a successful run, so a failed analysis leaves the flag as it was.
    m.Sistem.ProracunatSistem = true;
    return {true, {}};
}

AnalysisSection AnalyzeModal(TModel& m, Messages& messages) {
    LastProblem capture(messages);
    CountingProgress progress;
    if (!ModalAnalysis(m, capture, progress)) return Failed(capture, "the modal analysis failed");
    return {true, {}};
}

AnalysisSection AnalyzeDynamic(TModel& m, Messages& messages, std::uint64_t memoryLimit) {
    LastProblem capture(messages);
    CountingProgress progress;
    TDinanaliza an;
    an.MemoryLimit = memoryLimit;
    // The run's messages go through `capture`, so the failure text is the last problem it
    // reported.
    if (!an.DinamickaAnaliza(m, capture, progress))
        return Failed(capture, "the dynamic analysis failed");
    return {true, {}};
}

}  // namespace vamora::cli
