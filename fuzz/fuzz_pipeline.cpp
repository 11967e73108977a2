// Fuzz target of the whole pipeline: any bytes that read as a project (the binary file, or its
// JSON form when the input starts with '{') go through the static, modal and time-history
// analyses and then into every result text. Nothing may crash or trip a sanitizer, and an
// analysis that reports success must leave finite results behind: a NaN or an infinity there
// would be a wrong result given in silence.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "analysis/analysis_runs.h"
#include "analysis/static_run.h"
#include "files/project_file.h"
#include "files/project_json_import.h"
#include "files/project_reader.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"
#include "report/copy_texts.h"

using namespace vamora;

namespace {

// Large models are valid but make each run slow; the fuzzer learns more from many small ones.
constexpr std::size_t kMaxJoints = 60, kMaxCases = 8, kMaxPoints = 400;
constexpr int kMaxSteps = 200, kMaxModes = 8;

bool SmallEnough(TModel& m) {
    if (m.Konstrukcija.Cvor.size() > kMaxJoints || m.SlucajOpterecenja.size() > kMaxCases)
        return false;
    for (const auto& d : m.DinamickoOpterecenje)
        if (d.Time.size() > kMaxPoints) return false;
    m.Sistem.BrTimeStep = std::min(m.Sistem.BrTimeStep, kMaxSteps);
    m.Sistem.BrojModova = std::min(m.Sistem.BrojModova, kMaxModes);
    return true;
}

bool AllFinite(const std::vector<double>& v) {
    return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

void RunAnalyses(TModel& m) {
    RecordingMessages msg;
    CountingProgress progress;
    if (Run(m, AnalysisKind::Static, msg, progress) && !StaticResultsFinite(m)) std::abort();

    if (Run(m, AnalysisKind::Modal, msg, progress)) {
        if (!m.ModalResults || !AllFinite(m.ModalResults->VALUES)) std::abort();
        for (const TCvor& c : m.Konstrukcija.Cvor)
            if (!AllFinite(c.modx) || !AllFinite(c.mody) || !AllFinite(c.modfi)) std::abort();
    }

    if (Run(m, AnalysisKind::Dynamic, msg, progress)) {
        for (const TCvor& c : m.Konstrukcija.Cvor)
            if (!AllFinite(c.dinU) || !AllFinite(c.dinV) || !AllFinite(c.dinfi)) std::abort();
    }

    // Every text, for every analysis that stands and for a single time step as well.
    (void)AllResultsCopyText(m, '.', msg);
    if (m.Sistem.ProracunatDinSistem) (void)AllResultsCopyText(m, ',', msg, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TModel model;
    if (size > 0 && data[0] == '{') {
        ProjectCatalogues catalogues;
        if (ProjectFromJsonText(std::string(reinterpret_cast<const char*>(data), size), model,
                                catalogues))
            return 0;
    } else {
        static const TModel base;
        ParseOutcome parsed = ParseProject(data, size, base);
        if (parsed.status != ParseOutcome::Status::Ok) return 0;
        model = std::move(parsed.project->model);
    }
    if (!SmallEnough(model)) return 0;
    RunAnalyses(model);
    return 0;
}
