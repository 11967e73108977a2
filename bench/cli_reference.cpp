// cli_reference static|modal|dynamic|all FILE.vmr: the in-process reference of the
// whole-process benchmark of vamora-cli. It reads the project file and runs the analysis (all:
// every analysis the project has data for, as `report` does), then leaves at once: the
// process costs its start, the reading and the analysis, nothing else. Exits 1 when the
// analysis fails.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "analysis/analysis_runs.h"
#include "files/file_io.h"
#include "files/project_reader.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"

namespace {

using namespace vamora;

bool Run(const std::string& what, TModel& m) {
    RecordingMessages msg;
    CountingProgress progress;
    bool ok = true;
    const struct {
        const char* name;
        AnalysisKind kind;
    } kinds[] = {{"static", AnalysisKind::Static},
                 {"modal", AnalysisKind::Modal},
                 {"dynamic", AnalysisKind::Dynamic}};
    for (const auto& k : kinds)
        if (what == k.name || (what == "all" && Applies(m, k.kind)))
            ok = vamora::Run(m, k.kind, msg, progress) && ok;
    if (!ok) std::fprintf(stderr, "cli_reference: %s\n", msg.last().c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: cli_reference static|modal|dynamic|all FILE.vmr\n");
        return 2;
    }
    std::vector<std::uint8_t> bytes;
    if (auto error = ReadWholeFile(argv[2], bytes)) {
        std::fprintf(stderr, "cli_reference: %s\n", error->c_str());
        return 1;
    }
    ParseOutcome parsed = ParseProject(bytes.data(), bytes.size(), TModel{});
    if (parsed.status != ParseOutcome::Status::Ok) {
        std::fprintf(stderr, "cli_reference: %s\n", parsed.detail.c_str());
        return 1;
    }
    const bool ok = Run(argv[1], parsed.project->model);
    std::fflush(nullptr);
    std::_Exit(ok ? 0 : 1);  // no teardown: the reference is reading and analysing only
}
