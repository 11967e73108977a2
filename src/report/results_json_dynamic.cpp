/*
 * Serializes the time-history results: a time axis, then per-joint and per-member step series. The
 * step count is the longest series on any member's dinq or any joint array, and it sets only the
 * length of the time axis. Each joint and member series is written at its own length, without
 * padding.
 */
#include "report/results_json_dynamic.h"

#include <algorithm>
#include <utility>

namespace vamora {

using Layout = JsonStream::Layout;

void WriteDynamicResults(JsonStream& out, const TModel& m) {
    // Example: a member dinq of 10 entries and a joint dinU of 12 give 12 steps.
    std::size_t steps = 0;
    for (const TStap& s : m.Konstrukcija.Stap)
        steps = std::max(steps, s.dinq.size());
    for (const TCvor& c : m.Konstrukcija.Cvor)
        steps = std::max({steps, c.dinU.size(), c.dinV.size(), c.dinfi.size(), c.dinRx.size(),
                          c.dinRy.size(), c.dinRt.size()});
    out.BeginObject(Layout::Lines);
    out.Key("time");
    out.BeginArray();
    for (std::size_t t = 0; t < steps; ++t)
        out.Number(static_cast<double>(t) * m.Sistem.TimeStep);
    out.EndArray();

    out.Key("joints");
    out.BeginArray(Layout::Lines);
    for (const TCvor& c : m.Konstrukcija.Cvor) {
        out.BeginObject(Layout::Lines);
        const std::pair<const char*, const TNiz*> fields[] = {{"u", &c.dinU},   {"v", &c.dinV},
                                                              {"fi", &c.dinfi}, {"Rx", &c.dinRx},
                                                              {"Ry", &c.dinRy}, {"Rm", &c.dinRt}};
        for (const auto& [key, values] : fields) {
            out.Key(key);
            out.NumberArray(*values, values->size());
        }
        out.EndObject();
    }
    out.EndArray();

    out.Key("members");
    out.BeginArray(Layout::Lines);
    for (const TStap& s : m.Konstrukcija.Stap) {
        out.BeginObject();
        out.Key("Fres");
        out.BeginArray();
        // dinFres sizes do not enter the step count, so this list may be longer or shorter than
        // the time axis.
        for (const TVektor6& v : s.dinFres)
            out.NumberArray(v.data(), v.size());
        out.EndArray();
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
}

}  // namespace vamora
