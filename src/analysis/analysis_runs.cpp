#include "analysis/analysis_runs.h"

#include <algorithm>

#include "analysis/modal_analysis.h"
#include "analysis/static_run.h"
#include "analysis/time_history.h"
#include "model/invalidation.h"

namespace vamora {
namespace {

void DiscardStatic(TModel& m) {
    m.Sistem.PrStaticOK = false;
    m.Sistem.ProracunatSistem = false;
    ClearStaticResults(m);
}

void DiscardModal(TModel& m) {
    // A time history belongs to the modes it was computed from.
    Din_PostaviPromjenjeno(m, false);
    m.Sistem.PrModalOK = false;
    PostaviPromjenjenoModal(m, false);
}

void DiscardDynamic(TModel& m) {
    // Modes the run found itself are not kept; modes that were current stay.
    if (!m.ModalResults || !m.Sistem.ProracunatModalSistem) PostaviPromjenjenoModal(m, false);
    m.Sistem.PrDynaOK = false;
    Din_PostaviPromjenjeno(m, false);
}

bool RunStatic(TModel& m, Messages& msg, Progress& progress) {
    // The run clears the previous results first; they are not current from here on.
    m.Sistem.ProracunatSistem = false;
    const bool ok = StaticAnalysis(m, msg, progress);
    m.Sistem.PrStaticOK = ok;
    m.Sistem.ProracunatSistem = ok;
    if (!ok) DiscardStatic(m);
    return ok;
}

bool RunModal(TModel& m, Messages& msg, Progress& progress) {
    // A time history belongs to the modes it was computed from.
    Din_PostaviPromjenjeno(m, false);
    const bool ok = ModalAnalysis(m, msg, progress);
    m.Sistem.PrModalOK = ok;
    if (!ok) DiscardModal(m);
    return ok;
}

bool RunDynamic(TModel& m, Messages& msg, Progress& progress, const RunOptions& options) {
    TDinanaliza analysis;
    analysis.MemoryLimit = options.memoryLimit;
    const bool ok = analysis.DinamickaAnaliza(m, msg, progress);
    // The run computes the modes itself when none are current; if that did not succeed, no
    // half-formed modes may stay behind marked as current.
    if (!m.ModalResults || !m.Sistem.ProracunatModalSistem) PostaviPromjenjenoModal(m, false);
    m.Sistem.PrDynaOK = ok;
    if (!ok) DiscardDynamic(m);
    return ok;
}

}  // namespace

bool Applies(const TModel& m, AnalysisKind kind) {
    const auto& joints = m.Konstrukcija.Cvor;
    const bool masses = std::any_of(joints.begin(), joints.end(),
                                    [](const TCvor& c) { return !c.PridruzeneMase.empty(); });
    switch (kind) {
        case AnalysisKind::Static: {
            const auto& members = m.Konstrukcija.Stap;
            return std::any_of(joints.begin(), joints.end(),
                               [](const TCvor& c) { return !c.PridruzenoOpterecenje.empty(); }) ||
                   std::any_of(members.begin(), members.end(),
                               [](const TStap& s) { return !s.PridruzenoOpterecenje.empty(); });
        }
        case AnalysisKind::Modal:
            return masses;
        case AnalysisKind::Dynamic:
            return masses && !m.DinamickoOpterecenje.empty();
    }
    return false;
}

void DiscardRun(TModel& m, AnalysisKind kind) {
    switch (kind) {
        case AnalysisKind::Static:
            DiscardStatic(m);
            break;
        case AnalysisKind::Modal:
            DiscardModal(m);
            break;
        case AnalysisKind::Dynamic:
            DiscardDynamic(m);
            break;
    }
}

const char* StoppedMessage(AnalysisKind kind) {
    switch (kind) {
        case AnalysisKind::Static:
            return "The static analysis was stopped; its results were cleared.";
        case AnalysisKind::Modal:
            return "The modal analysis was stopped; its results were cleared.";
        case AnalysisKind::Dynamic:
            return "The dynamic analysis was stopped; its results were cleared.";
    }
    return "";
}

bool Run(TModel& m, AnalysisKind kind, Messages& msg, Progress& progress,
         const RunOptions& options) {
    bool ok = false;
    switch (kind) {
        case AnalysisKind::Static:
            ok = RunStatic(m, msg, progress);
            break;
        case AnalysisKind::Modal:
            ok = RunModal(m, msg, progress);
            break;
        case AnalysisKind::Dynamic:
            ok = RunDynamic(m, msg, progress, options);
            break;
    }
    if (!ok && progress.stopRequested()) msg.information(StoppedMessage(kind));
    return ok;
}

}  // namespace vamora
