// Every edit of the model marks the project as changed and clears exactly the results it made
// stale; an edit that is refused, or that stores what was already there, does neither.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/collections.h"
#include "model/dynamic_load_edits.h"
#include "model/dynamic_options.h"
#include "model/member_types.h"
#include "model/recording_messages.h"
#include "model/report_header.h"
#include "model/results_fixture.h"

namespace vamora {
namespace {

const std::vector<TTimeValue> kRamp = {{0, 0}, {0.5, 1}, {1, 0}};

/// The results fixture with one dynamic load on case 0 and a second member type no member uses.
TModel withDynamicLoadAndSpareType() {
    TModel m = withResults();
    const int d = AddDinamickoOpterecenje(m);
    m.DinamickoOpterecenje[static_cast<std::size_t>(d)].Time = {0, 1};
    m.DinamickoOpterecenje[static_cast<std::size_t>(d)].Value = {0, 1};
    AddTipStapa(m);
    m.Sistem.sHeader = {"Bridge", ""};
    m.Sistem.sHeaderAlign = 1;
    return m;
}

/// The options as stored by default, typed back: 4 modes, 0.1 s, 100 steps, 5 % damping.
DynamicOptionsText storedOptions() {
    return {"4", "0.1", "100", "0.05"};
}

struct Row {
    const char* name;
    std::function<bool(TModel&, Messages&)> edit;
    bool returns;  // what the edit answers
    bool marks;    // Promjenjen afterwards
    Kept after;    // which results are still current
};

TEST(EditMarks, EachEditMarksTheProjectAndClearsWhatItInvalidates) {
    const Kept all{true, true, true};
    const Kept staticAndModal{true, true, false}, staticOnly{true, false, false};
    auto options = [](auto change) {
        return [change](TModel& m, Messages& msg) {
            DynamicOptionsText t = storedOptions();
            change(t);
            return ApplyDynamicOptions(m, t, msg);
        };
    };
    const Row rows[] = {
        // Dynamic loads: only the time history reads them.
        {"define dynamic load",
         [](TModel& m, Messages& msg) { return DefineDynamicLoad(m, 0, kRamp, msg) == 1; }, true,
         true, staticAndModal},
        {"change dynamic load",
         [](TModel& m, Messages& msg) { return ChangeDynamicLoad(m, 0, 0, kRamp, msg); }, true,
         true, staticAndModal},
        {"delete dynamic load", [](TModel& m, Messages&) { return DeleteDynamicLoad(m, 0); }, true,
         true, staticAndModal},
        {"unlock the load type: delete all dynamic loads",
         [](TModel& m, Messages&) {
             DeleteAllDynamicLoads(m);
             return m.DinamickoOpterecenje.empty();
         },
         true, true, staticAndModal},
        {"load type with no dynamic load",
         [](TModel& m, Messages& msg) {
             DeleteDynamicLoad(m, 0);
             m.Sistem.Promjenjen = false;
             return SetDynamicLoadType(m, 1, msg);
         },
         true, true, staticAndModal},
        // Options: modes found for another count are stale, and so is the time history built
        // on them; the stepping and the damping enter the time history alone.
        {"number of modes", options([](DynamicOptionsText& t) { t.NumberOfModes = "6"; }), true,
         true, staticOnly},
        {"time step", options([](DynamicOptionsText& t) { t.TimeStep = "0.02"; }), true, true,
         staticAndModal},
        {"number of time steps", options([](DynamicOptionsText& t) { t.NumberOfTimeSteps = "50"; }),
         true, true, staticAndModal},
        {"damping ratio", options([](DynamicOptionsText& t) { t.DRatio = "0.02"; }), true, true,
         staticAndModal},
        // Saved with the project, read by no analysis.
        {"delete an unused member type",
         [](TModel& m, Messages& msg) { return DeleteMemberType(m, 1, msg); }, true, true, all},
        {"report header",
         [](TModel& m, Messages&) { return SetReportHeader(m, "Bridge", "", HeaderAlign::Right); },
         true, true, all},
        // Refused, or nothing different stored: the project stays clean and every result stays.
        {"define with one point",
         [](TModel& m, Messages& msg) {
             return DefineDynamicLoad(m, 0, {{0, 1}}, msg) >= 0;
         },
         false, false, all},
        {"define on a load case that does not exist",
         [](TModel& m, Messages& msg) { return DefineDynamicLoad(m, 3, kRamp, msg) >= 0; }, false,
         false, all},
        {"change with times going back",
         [](TModel& m, Messages& msg) {
             return ChangeDynamicLoad(m, 0, 0, {{0, 1}, {1, 2}, {0.5, 3}}, msg);
         },
         false, false, all},
        {"load type while a dynamic load holds the other",
         [](TModel& m, Messages& msg) { return SetDynamicLoadType(m, 1, msg); }, false, false, all},
        {"delete a dynamic load that does not exist",
         [](TModel& m, Messages&) { return DeleteDynamicLoad(m, 1); }, false, false, all},
        {"options not a number", options([](DynamicOptionsText& t) { t.TimeStep = "x"; }), false,
         false, all},
        {"options as stored", options([](DynamicOptionsText&) {}), true, false, all},
        {"delete a member type in use",
         [](TModel& m, Messages& msg) { return DeleteMemberType(m, 0, msg); }, false, false, all},
        {"report header as stored",
         [](TModel& m, Messages&) { return SetReportHeader(m, " Bridge ", "", HeaderAlign::Left); },
         false, false, all},
    };
    for (const Row& r : rows) {
        TModel m = withDynamicLoadAndSpareType();
        ASSERT_EQ(kept(m), all) << r.name;
        RecordingMessages msg;
        EXPECT_EQ(r.edit(m, msg), r.returns) << r.name;
        EXPECT_EQ(m.Sistem.Promjenjen, r.marks) << r.name;
        EXPECT_EQ(kept(m), r.after) << r.name;
    }
}

TEST(EditMarks, ReportHeaderIsStoredAsTheDialogLeavesIt) {
    struct Case {
        const char *line0, *line1;
        HeaderAlign align;
        const char *stored0, *stored1;
    };
    const Case cases[] = {
        {"  Bridge  ", "\tSpan 2 ", HeaderAlign::Centre, "Bridge", "Span 2"},
        {"", "A", HeaderAlign::Left, "A", ""},  // the second line moves up
        {"   ", "  A ", HeaderAlign::Right, "A", ""},
        {"", "", HeaderAlign::Left, "", ""},
    };
    for (const Case& c : cases) {
        TModel m;
        m.Sistem.sHeader = {"old", "old"};
        EXPECT_TRUE(SetReportHeader(m, c.line0, c.line1, c.align)) << c.line0;
        EXPECT_EQ(m.Sistem.sHeader[0], c.stored0);
        EXPECT_EQ(m.Sistem.sHeader[1], c.stored1);
        EXPECT_EQ(m.Sistem.sHeaderAlign, static_cast<int>(c.align));
        EXPECT_TRUE(m.Sistem.Promjenjen);
    }
}

}  // namespace
}  // namespace vamora
