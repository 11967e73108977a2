// vamora-cli analyze FILE.vmr [--static] [--modal] [--dynamic] [--points N] [--units U]
// [--json OUT] [--text OUT] [--memory-limit MB]: runs the chosen analyses and writes the results
// JSON. Each section is written straight after its analysis, and only when --json is given, as text
// without a document tree, into the output file as it is produced (the results of a large frame
// would otherwise cost many times their size); a failed analysis writes {"error": "message"} in
// its place and the command exits non-zero.

#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "analysis_sections.h"
#include "cli_command.h"
#include "cli_project.h"
#include "model/units.h"
#include "report/copy_texts.h"
#include "report/json_stream.h"
#include "report/results_json.h"
#include "report/results_json_dynamic.h"
#include "report/results_json_modal.h"
#include "text_locale.h"

namespace vamora::cli {
namespace {

int RunAnalyze(const std::vector<std::string>& args, CliContext& context) {
    const Args a(args, {"--points", "--units", "--json", "--text", "--step", "--memory-limit"},
                 {"--static", "--modal", "--dynamic"});
    if (a.positional().size() != 1) throw CliError{"expected one project file"};
    for (const char* out : {"--json", "--text"})
        if (a.has(out)) RefuseOutputOntoInput(a.value(out), a.positional());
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

    bool ok = true;
    // The analyses one after another; with --json, each one's section (from the model as the
    // analysis left it, or its error) goes into the output straight after it.
    const auto analyses = [&](JsonStream* out) {
        if (out) {
            out->BeginObject(JsonStream::Layout::Lines);
            out->Key("format");
            out->String(kResultsFormat);
        }
        const auto section = [&](const char* key, const AnalysisSection& s,
                                 void (*write)(JsonStream&, const TModel&)) {
            ok = ok && s.ok;
            if (!out) return;
            out->Key(key);
            if (s.ok) {
                write(*out, model);
                return;
            }
            out->BeginObject();
            out->Key("error");
            out->String(s.error);
            out->EndObject();
        };
        // With no analysis named, every applicable one runs; --dynamic runs the modal analysis
        // itself when needed.
        const bool none = !a.has("--static") && !a.has("--modal") && !a.has("--dynamic");
        const struct {
            const char* key;
            const char* option;
            AnalysisKind kind;
            void (*write)(JsonStream&, const TModel&);
        } sections[] = {
            {"static", "--static", AnalysisKind::Static, WriteStaticResults},
            {"modal", "--modal", AnalysisKind::Modal, WriteModalResults},
            {"dynamic", "--dynamic", AnalysisKind::Dynamic, WriteDynamicResults},
        };
        for (const auto& sec : sections)
            if (a.has(sec.option) || (none && Applies(model, sec.kind)))
                section(sec.key, AnalyzeSection(model, sec.kind, context.messages, memoryLimit),
                        sec.write);
        if (out) out->EndObject();
    };
    if (a.has("--json")) {
        // Written as it is produced: the output costs a buffer, not its size in memory.
        WriteOutputStreamed(a.value("--json"), [&](const SaveSink& sink) {
            JsonStream out(sink);
            analyses(&out);
            out.Flush();
            sink("\n");
        });
    } else {
        analyses(nullptr);
    }
    if (a.has("--text")) {
        // The texts of the result windows' copy commands, in the display units asked for.
        if (a.has("--units")) model.Sistem.Jedinice = UnitSystemFromName(a.value("--units"));
        model.Sistem.Path = a.positional()[0];
        WriteOutputStreamed(a.value("--text"), [&](const SaveSink& sink) {
            AllResultsCopyText(model, LocaleDecimalSeparator(), context.messages, step, sink);
        });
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
