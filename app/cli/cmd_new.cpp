// vamora-cli new --template beam|frame|truss [options] -o FILE.vmr: a new project made from a
// structure template, the same project the program's "New From Template" makes.
//
//   --spans N     spans (beam, frame) or panels (truss)
//   --storeys N   storeys (frame)
//   --span L      span width in metres
//   --storey H    storey height (frame) or truss height (truss) in metres; --height is the same
// Every option has the template's default; an option the template does not use is refused.

#include <string>

#include "cli_command.h"
#include "cli_project.h"
#include "files/project_writer.h"
#include "model/generators.h"
#include "model/recording_messages.h"

namespace vamora::cli {
namespace {

TemplateKind KindFromName(const std::string& name) {
    if (name == "beam") return TemplateKind::ContinualBeam;
    if (name == "frame") return TemplateKind::MultiStoreyFrame;
    if (name == "truss") return TemplateKind::Truss;
    throw CliError{"--template: '" + name + "' is not one of beam, frame, truss"};
}

int RunNew(const std::vector<std::string>& args, CliContext&) {
    const Args a(
        args, {"--template", "--spans", "--storeys", "--span", "--storey", "--height", "-o"}, {});
    if (!a.positional().empty()) throw CliError{"unexpected argument " + a.positional()[0]};
    const std::string name = a.required("--template");
    const std::string out = a.required("-o");
    TemplateInput in = DefaultTemplateInput(KindFromName(name));
    const bool storeys = in.Kind == TemplateKind::MultiStoreyFrame;
    const bool height = in.Kind != TemplateKind::ContinualBeam;
    auto refuseUnused = [&](const char* flag, bool used) {
        if (!used && a.has(flag))
            throw CliError{std::string(flag) + " does not apply to the " + name + " template"};
    };
    refuseUnused("--storeys", storeys);
    refuseUnused("--storey", height);
    refuseUnused("--height", height);
    if (a.has("--storey") && a.has("--height"))
        throw CliError{"--storey and --height name the same value; give one"};
    if (a.has("--spans")) in.Spans = ParseIntArg(a.value("--spans"), "--spans");
    if (a.has("--storeys")) in.Storeys = ParseIntArg(a.value("--storeys"), "--storeys");
    if (a.has("--span")) in.SpanWidth = ParseRealArg(a.value("--span"), "--span");
    for (const char* flag : {"--storey", "--height"})
        if (a.has(flag)) in.StoreyHeight = ParseRealArg(a.value(flag), flag);

    TModel model;
    RecordingMessages refusal;
    if (!GenerateTemplate(model, in, refusal)) throw CliError{refusal.last()};
    WriteOutputBytes(out, SerializeProject(model));
    return 0;
}

const CommandRegistrar kNew{
    {"new",
     "new --template beam|frame|truss [--spans N] [--storeys N] [--span M] [--storey M] -o "
     "FILE.vmr",
     RunNew}};

}  // namespace
}  // namespace vamora::cli
