// vamora-cli draw FILE.vmr --picture P [--case K] [--mode K] [--step K] [--size WxH] -o OUT: one
// picture of the drawing as PNG, SVG or PDF, after the analysis that picture needs. --case is a
// result index (load cases, then combinations, from 0), --mode a mode number (from 1), --step a
// time step of the time history (from 0).

#include <algorithm>
#include <map>
#include <optional>

#include "analysis/analysis_runs.h"
#include "analysis/dynamic_step_points.h"
#include "analysis/member_results.h"
#include "cli_command.h"
#include "cli_project.h"
#include "draw/diagram_scales.h"
#include "draw/picture_export.h"
#include "model/counting_progress.h"
#include "model/drawing_scales.h"

namespace vamora::cli {
namespace {

/// "WxH" with both sides in 16 .. 16000 pixels and at most 64 million pixels in all.
std::pair<int, int> ParseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) throw CliError{"--size: expected WxH, e.g. 800x600"};
    const int w = ParseIntArg(text.substr(0, x), "--size");
    const int h = ParseIntArg(text.substr(x + 1), "--size");
    if (w < 16 || h < 16 || w > 16000 || h > 16000)
        throw CliError{"--size: width and height must be 16 .. 16000 pixels"};
    // A raster picture holds four bytes a pixel: keep it well inside the machine's memory.
    if (static_cast<long long>(w) * h > 64'000'000LL)
        throw CliError{"--size: at most 64 million pixels"};
    return {w, h};
}

int RunDraw(const std::vector<std::string>& args, CliContext& context) {
    const Args a(args, {"--picture", "--case", "--mode", "--step", "--size", "-o"}, {});
    if (a.positional().size() != 1) throw CliError{"expected one project file"};
    const std::map<std::string, TIndexCrteza> pictures = {
        {"structure", icKonstr},  {"moment", icMomenat},     {"shear", icTransSila},
        {"axial", icNormSila},    {"deformed", icDefLinija}, {"mode", icMod},
        {"reactions", icReakcije}};
    const std::string name = a.required("--picture");
    const auto pic = pictures.find(name);
    if (pic == pictures.end())
        throw CliError{"--picture: '" + name +
                       "' is not one of structure, moment, shear, axial, deformed, mode, "
                       "reactions"};
    const std::string out = a.required("-o");
    const std::string ext = Extension(out);
    if (ext != ".png" && ext != ".svg" && ext != ".pdf")
        throw CliError{"-o: the picture must be a .png, .svg or .pdf file"};
    RefuseOutputOntoInput(out, a.positional());
    const auto [W, H] = ParseSize(a.value("--size", "800x600"));
    const bool dynamic = a.has("--step");
    if (dynamic && (pic->second == icKonstr || pic->second == icMod))
        throw CliError{"--step: only result pictures of the time history take a time step"};

    const UserSettings user = ReadUserSettings(context.settings);
    TModel model = LoadProjectWithSettings(a.positional()[0], user);
    TCrtez crtez;
    crtez.Mreza = false;  // an opened project is shown without the grid
    crtez.r_cvora = user.r_cvora;
    crtez.IndexCrteza = pic->second;
    const int k = a.has("--case") ? ParseIntArg(a.value("--case"), "--case") : 0;
    CountingProgress progress;
    DynamicStepPoints stepPoints;  // the points of the chosen time step, for the picture
    // The scales the picture is drawn with, stored as the window stores them after an analysis.
    const auto useScales = [&](const std::optional<DiagramScales>& scales) {
        if (scales) SetDiagramScales(model, *scales);
    };

    if (pic->second == icKonstr) {
        if (k < 0 || k >= static_cast<int>(model.SlucajOpterecenja.size()))
            throw CliError{"--case: the project has load cases 0 .. " +
                           std::to_string(model.SlucajOpterecenja.size() - 1)};
        crtez.SlucajOpt = k;
    } else if (pic->second == icMod) {
        const int mode = a.has("--mode") ? ParseIntArg(a.value("--mode"), "--mode") : 1;
        if (!Run(model, AnalysisKind::Modal, context.messages, progress))
            throw CliError{"the modal analysis failed"};
        const int found = model.ModalResults ? model.ModalResults->MFoundModes : 0;
        if (mode < 1 || mode > found)
            throw CliError{"--mode: the analysis found modes 1 .. " + std::to_string(found)};
        crtez.Mode = mode - 1;
        DiagramScales scales = DiagramScalesOf(model.Sistem);
        scales.mode = ModeShapeScale(model, crtez.Mode);
        SetDiagramScales(model, scales);
    } else if (dynamic) {
        const int step = ParseIntArg(a.value("--step"), "--step");
        if (a.has("--case")) throw CliError{"--case: the time history has no load cases"};
        if (!Run(model, AnalysisKind::Dynamic, context.messages, progress))
            throw CliError{"the dynamic analysis failed"};
        if (step < 0 || step > model.Sistem.BrTimeStep)
            throw CliError{"--step: the time history has steps 0 .. " +
                           std::to_string(model.Sistem.BrTimeStep)};
        stepPoints = DynamicPointsAt(model, step, context.messages);
        if (!stepPoints.complete)
            throw CliError{"the diagram points of time step " + std::to_string(step) +
                           " could not be formed"};
        crtez.DinamickeTacke = true;
        crtez.TimeStep = step;
        useScales(ResultDiagramScales(model, stepPoints.table, 0));
    } else {
        if (!Run(model, AnalysisKind::Static, context.messages, progress))
            throw CliError{"the static analysis failed"};
        if (k < 0 || k >= model.Sistem.BrAnSl)
            throw CliError{"--case: the results have cases and combinations 0 .. " +
                           std::to_string(model.Sistem.BrAnSl - 1)};
        crtez.Kombinacija = k;
        useScales(ResultDiagramScales(model, model.Tacke, k));
    }

    std::string error;
    std::vector<std::uint8_t> bytes;
    const TTacke* dynamicPoints = crtez.DinamickeTacke ? &stepPoints.table : nullptr;
    if (!EncodePicture(out, model, crtez, W, H, bytes, error, dynamicPoints)) throw CliError{error};
    WriteOutputBytes(out, bytes);
    return 0;
}

const CommandRegistrar kDraw{
    {"draw",
     "draw FILE.vmr --picture structure|moment|shear|axial|deformed|mode|reactions [--case K] "
     "[--mode K] [--step K] [--size WxH] -o OUT.png|OUT.svg|OUT.pdf",
     RunDraw}};

}  // namespace
}  // namespace vamora::cli
