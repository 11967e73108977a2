// vamora-cli report FILE.vmr -o OUT.rtf|OUT.txt [--units U] [--step K]: the report text with
// everything selected, after the analyses the project allows, as rich text or plain text.

#include "analysis/analysis_runs.h"
#include "analysis/dynamic_step_points.h"
#include "cli_command.h"
#include "cli_project.h"
#include "model/counting_progress.h"
#include "model/units.h"
#include "report/report_text.h"
#include "report/rtf_writer.h"
#include "text_locale.h"

namespace vamora::cli {
namespace {

/// Runs the analyses the project has data for: static with loads, modal with masses, the time
/// history with dynamic loads. Returns false when one of them failed (its message is already
/// on standard error).
bool RunApplicableAnalyses(TModel& m, Messages& messages) {
    CountingProgress progress;
    bool ok = true;
    for (AnalysisKind kind : {AnalysisKind::Static, AnalysisKind::Modal, AnalysisKind::Dynamic})
        // The time history needs the modes: after a failed modal analysis it is not tried.
        if (Applies(m, kind) && (kind != AnalysisKind::Dynamic || m.Sistem.ProracunatModalSistem))
            ok = Run(m, kind, messages, progress) && ok;
    return ok;
}

int RunReport(const std::vector<std::string>& args, CliContext& context) {
    const Args a(args, {"-o", "--units", "--step"}, {});
    if (a.positional().size() != 1) throw CliError{"expected one project file"};
    const std::string out = a.required("-o");
    RefuseOutputOntoInput(out, a.positional());
    const std::string ext = out == "-" ? ".txt" : Extension(out);
    if (ext == ".pdf")
        throw CliError{"PDF output of the report is not available yet; write .rtf or .txt"};
    if (ext != ".rtf" && ext != ".txt")
        throw CliError{"-o: the report is written as .rtf or .txt (or - for text)"};

    UserSettings user = ReadUserSettings(context.settings);
    if (a.has("--units")) {
        user.Jedinice = UnitSystemFromName(a.value("--units"));
        if (user.Jedinice < 0)
            throw CliError{"--units: '" + a.value("--units") +
                           "' is not one of kN-m, kN-cm, N-m, N-cm"};
    } else if (user.Jedinice < 0 || user.Jedinice > 3) {
        user.Jedinice = 0;
    }
    TModel m = LoadProjectWithSettings(a.positional()[0], user);
    const int step = a.has("--step") ? ParseIntArg(a.value("--step"), "--step") : 0;
    if (step < 0 || step > m.Sistem.BrTimeStep)
        throw CliError{"--step: the time steps are 0 .. " + std::to_string(m.Sistem.BrTimeStep)};

    const bool analysesOk = RunApplicableAnalyses(m, context.messages);
    // The report lists the diagram points of the chosen time step.
    if (m.Sistem.ProracunatDinSistem) m.DinTacke = DynamicPointsAt(m, step, context.messages).table;
    const std::string text =
        BuildReportText(m, SelectEverything(m, step), LocaleDecimalSeparator(), &context.messages);

    WriteOutput(out, ext == ".rtf" ? RtfDocument(text) : text);
    if (!analysesOk)
        throw CliError{"the report was written without the results of a failed analysis"};
    return 0;
}

const CommandRegistrar kReport{
    {"report", "report FILE.vmr -o OUT.rtf|OUT.txt|- [--units kN-m|kN-cm|N-m|N-cm] [--step K]",
     RunReport}};

}  // namespace
}  // namespace vamora::cli
