// vamora-cli report FILE.vmr -o OUT.rtf|OUT.pdf|OUT.txt [--units U] [--step K]: the report with
// everything selected, after the analyses the project allows: its text as rich text or plain
// text, or the printed pages (text and drawings) as PDF.

#include "analysis/analysis_runs.h"
#include "analysis/dynamic_step_points.h"
#include "cli_command.h"
#include "cli_project.h"
#include "draw/report_print.h"
#include "model/counting_progress.h"
#include "model/units.h"
#include "report/report_text.h"
#include "report/rtf_writer.h"
#include "report/text_common.h"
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

/// The printed report as a PDF: the pages the window's PDF printer makes of the same selection.
std::vector<std::uint8_t> ReportPdf(const TModel& m, const UserSettings& user,
                                    const ReportSelection& selection, const std::string& text,
                                    char separator) {
    TCrtez view;
    view.Mreza = false;
    view.r_cvora = user.r_cvora;
    const ReportPrintJob job = MakeReportJob(m, text, selection.drawings, separator, kProductText);
    const TTacke* points = m.Sistem.ProracunatDinSistem ? &m.DinTacke : nullptr;
    std::string error;
    int pages = 0;
    std::vector<std::uint8_t> pdf = ReportPdfBytes(
        [&](QPagedPaintDevice& device) {
            PagedDeviceSink sink(device);
            return PrintReport(sink, m, view, job, points, error);
        },
        pages);
    if (pages < 0) throw CliError{error};
    return pdf;
}

int RunReport(const std::vector<std::string>& args, CliContext& context) {
    const Args a(args, {"-o", "--units", "--step"}, {});
    if (a.positional().size() != 1) throw CliError{"expected one project file"};
    const std::string out = a.required("-o");
    RefuseOutputOntoInput(out, a.positional());
    const std::string ext = out == "-" ? ".txt" : Extension(out);
    if (ext != ".rtf" && ext != ".txt" && ext != ".pdf")
        throw CliError{"-o: the report is written as .rtf, .pdf or .txt (or - for text)"};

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
    const ReportSelection selection = SelectEverything(m, step);
    const char separator = LocaleDecimalSeparator();
    const std::string text = BuildReportText(m, selection, separator, &context.messages);

    if (ext == ".pdf") {
        WriteOutputBytes(out, ReportPdf(m, user, selection, text, separator));
    } else {
        WriteOutput(out, ext == ".rtf" ? RtfDocument(text) : text);
    }
    if (!analysesOk)
        throw CliError{"the report was written without the results of a failed analysis"};
    return 0;
}

const CommandRegistrar kReport{
    {"report",
     "report FILE.vmr -o OUT.rtf|OUT.pdf|OUT.txt|- [--units kN-m|kN-cm|N-m|N-cm] [--step K]",
     RunReport}};

}  // namespace
}  // namespace vamora::cli
