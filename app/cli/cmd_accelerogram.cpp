// vamora-cli accelerogram FILE.vmr --read REC.txt ... -o OUT.vmr: reads a time-function file
// (an accelerogram or a load history) with the same import as the dynamic-load dialog and
// stores it in the project as a dynamic load. A PEER record (--format peer) carries its number
// of points, time step and units in its header: it is read at that step and, unless --scale
// says otherwise, converted from its units to m/s2.

#include <iostream>

#include "cli_command.h"
#include "cli_project.h"
#include "files/peer_record.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "files/time_function_file.h"
#include "model/dynamic_load_edits.h"
#include "model/recording_messages.h"

namespace vamora::cli {
namespace {

int RunAccelerogram(const std::vector<std::string>& args, CliContext& context) {
    const Args a(args,
                 {"--read", "--format", "--interval", "--scale", "--delimiter", "--case", "-o"},
                 {"--decimal-comma"});
    if (a.positional().size() != 1) throw CliError{"expected one project file"};
    const std::string project = a.positional()[0];
    const std::string format = a.required("--format");
    TimeFunctionLayout layout = TimeFunctionLayout::TimeValue;
    double interval = 0;
    if (format == "time-value") {
        layout = TimeFunctionLayout::TimeValue;
    } else if (format == "equal-interval") {
        layout = TimeFunctionLayout::EqualInterval;
        interval = ParseRealArg(a.required("--interval"), "--interval");
        if (!(interval > 0)) throw CliError{"--interval must be positive"};
    } else if (format != "peer") {
        throw CliError{"--format must be time-value, equal-interval or peer"};
    }
    const bool peer = format == "peer";
    const std::string delimiterName = a.value("--delimiter", "space");
    std::string delimiter = delimiterName == "space" ? " "
                            : delimiterName == "tab" ? "\t"
                                                     : delimiterName;
    if (delimiter.size() != 1) throw CliError{"--delimiter must be space, tab or one character"};
    const std::string decimal = a.has("--decimal-comma") ? "," : ".";
    // The output is the project with the record added: writing it back onto the project is
    // an ordinary save (the old file is replaced only once the new one is complete). Only the
    // record itself must not be overwritten.
    RefuseOutputOntoInput(a.required("-o"), {a.required("--read")});

    // Line by line into the points: a long record never sits in memory as text.
    const std::string record = a.required("--read");
    std::vector<TTimeValue> table;
    double scale = 1.0;
    std::string about;
    if (peer) {
        PeerRecord r = ReadPeerRecord(record);
        if (!r.error.empty()) throw CliError{r.error};
        if (!r.warning.empty()) context.messages.warning(r.warning);
        about = " (" + r.header.description() + ")";
        table = std::move(r.points);
        scale = r.header.toMetresPerSecond2();
    } else {
        TimeFunctionReader reader(delimiter, decimal, layout, interval);
        if (auto error = ReadTimeFunctionFile(record, reader)) throw CliError{*error};
        if (reader.skippedLines() > 0)
            context.messages.warning(record + ": " + reader.skippedMessage());
        table = std::move(reader.points());
    }
    if (table.empty()) throw CliError{record + ": no numbers read"};
    if (a.has("--scale")) scale = ParseRealArg(a.value("--scale"), "--scale");
    if (scale != 1.0) ScaleTimeFunction(table, scale);

    ParsedProject p = LoadCliProject(project);
    TModel& m = p.model;
    int slucaj = 0;
    if (a.has("--case")) {
        // A load history scaling the static loads of one load case.
        slucaj = ParseIntArg(a.value("--case"), "--case");
        if (m.Sistem.DinLoadType != 0 && !m.DinamickoOpterecenje.empty())
            throw CliError{"the project's dynamic loads are ground accelerations"};
        RecordingMessages refusals;
        if (!SetDynamicLoadType(m, 0, refusals)) throw CliError{refusals.last()};
    } else {
        // A ground acceleration replaces every dynamic load (a project holds only one).
        if (!m.DinamickoOpterecenje.empty())
            context.messages.warning("the project's " +
                                     std::to_string(m.DinamickoOpterecenje.size()) +
                                     " dynamic load(s) were replaced");
        DeleteAllDynamicLoads(m);
        RecordingMessages refusals;
        if (!SetDynamicLoadType(m, 1, refusals)) throw CliError{refusals.last()};
    }
    RecordingMessages refusals;
    if (DefineDynamicLoad(m, slucaj, table, refusals) < 0) throw CliError{refusals.last()};
    WriteOutputBytes(a.required("-o"), SerializeProject(m, &p.catalogues));
    std::cout << table.size() << " points, " << table.front().Time << " .. " << table.back().Time
              << " s" << about << "\n";
    return 0;
}

const CommandRegistrar kAccelerogram{
    {"accelerogram",
     "accelerogram FILE.vmr --read REC.txt --format time-value|equal-interval|peer [--interval DT] "
     "[--delimiter space|tab|C] [--decimal-comma] [--scale F] [--case K] -o OUT.vmr",
     RunAccelerogram}};

}  // namespace
}  // namespace vamora::cli
