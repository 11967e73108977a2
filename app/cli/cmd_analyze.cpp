// vamora-cli analyze FILE.vmr [--static] [--modal] [--dynamic] [--points N] [--units U]
// [--json OUT] [--text OUT] [--memory-limit MB]: runs the chosen analyses and writes the results
// JSON. Each analysis has one function that runs it and returns its section; a failed analysis
// writes
// {"error": "message"} in its place and the command exits non-zero.

#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "analyze_dynamic.h"
#include "cli_command.h"
#include "cli_project.h"
#include "model/units.h"
#include "report/copy_texts.h"
#include "report/results_json.h"
#include "text_locale.h"

namespace vamora::cli {
namespace {

using nlohmann::json;

int RunAnalyze(const std::vector<std::string>& args, CliContext& context) {
    const Args a(args, {"--points", "--units", "--json", "--text", "--step", "--memory-limit"},
                 {"--static", "--modal", "--dynamic"});
    if (a.positional().size() != 1) throw CliError{"expected one project file"};
    if (a.has("--units")) {
        const std::string u = a.value("--units");
        if (UnitSystemFromName(u) < 0)
            throw CliError{"--units: '" + u + "' is not one of kN-m, kN-cm, N-m, N-cm"};
    }
    const UserSettings user = ReadUserSettings(context.settings);
    TModel model = LoadProjectWithSettings(a.positional()[0], user);
    if (a.has("--points")) {
        const int points = ParseIntArg(a.value("--points"), "--points");
        if (points < 4 || points > 20) throw CliError{"--points: must be 4 .. 20"};
        model.Sistem.BrTacNaSt = points;
    }

    // --step K: the dynamic text of one time step; every step otherwise.
    const int step = a.has("--step") ? ParseIntArg(a.value("--step"), "--step") : -1;
    if (a.has("--step") && (step < 0 || step > model.Sistem.BrTimeStep))
        throw CliError{"--step: the time history has steps 0 .. " +
                       std::to_string(model.Sistem.BrTimeStep)};

    // --memory-limit MB: the most memory the time history may plan to hold (default: half the
    // physical memory).
    std::uint64_t memoryLimit = 0;
    if (a.has("--memory-limit")) {
        const double mb = ParseRealArg(a.value("--memory-limit"), "--memory-limit");
        if (!(mb >= 1) || !std::isfinite(mb))
            throw CliError{"--memory-limit: must be a number of megabytes, at least 1"};
        memoryLimit = mb >= 0x1p43 ? UINT64_MAX : static_cast<std::uint64_t>(mb * 1048576);
    }

    json doc = {{"format", kResultsFormat}};
    bool ok = true;
    // With no analysis named, every applicable one runs; --dynamic runs the modal analysis
    // itself when needed.
    const bool none = !a.has("--static") && !a.has("--modal") && !a.has("--dynamic");
    if (a.has("--static") || (none && StaticApplies(model))) {
        const AnalysisSection s = AnalyzeStatic(model, context.messages);
        doc["static"] = s.value;
        ok = ok && s.ok;
    }
    if (a.has("--modal") || (none && ModalApplies(model))) {
        const AnalysisSection s = AnalyzeModal(model, context.messages);
        doc["modal"] = s.value;
        ok = ok && s.ok;
    }
    if (a.has("--dynamic") || (none && DynamicApplies(model))) {
        const AnalysisSection s = AnalyzeDynamic(model, context.messages, memoryLimit);
        doc["dynamic"] = s.value;
        ok = ok && s.ok;
    }

    if (a.has("--json")) WriteOutput(a.value("--json"), doc.dump(1) + "\n");
    if (a.has("--text")) {
        // The texts of the result windows' copy commands, in the display units asked for.
        if (a.has("--units")) model.Sistem.Jedinice = UnitSystemFromName(a.value("--units"));
        model.Sistem.Path = a.positional()[0];
        WriteOutput(a.value("--text"),
                    AllResultsCopyText(model, LocaleDecimalSeparator(), context.messages, step));
    }
    if (!ok) {
        std::cerr << "vamora-cli analyze: the analysis failed\n";
        return 1;
    }
    return 0;
}

const CommandRegistrar kAnalyze{
    {"analyze",
     "analyze FILE.vmr [--static] [--modal] [--dynamic] [--points N] [--units U] [--json OUT] "
     "[--text OUT [--step K]] [--memory-limit MB]",
     RunAnalyze}};

}  // namespace
}  // namespace vamora::cli
