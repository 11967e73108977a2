/*
 * Tests the path from text to a dynamic load. ImportTimeFunctionText turns text into time-value
 * points; ScaleTimeFunction rescales their values; DefineDynamicLoad, ChangeDynamicLoad and
 * DeleteDynamicLoad store, replace and remove such tables on a TModel's load cases; and
 * ApplyDynamicOptions stores parsed analysis options in m.Sistem. Refused edits must report
 * through the Messages recorder and leave the model as it was.
 */
#include "model/dynamic_load_edits.h"

#include "model/dynamic_options.h"
#include "model/recording_messages.h"
#include "model/text_table_parse.h"
#include "model/time_function_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace vamora {
namespace {

TEST(DynamicLoads, TimeFunctionTextInBothLayouts) {
    const std::string text = "time value\n0.00 0.10\n0.01 -0.25\n";
    // The header line "time value" yields no point, so the two numeric lines give two points.
    const auto tv = ImportTimeFunctionText(text, " ", ".", TimeFunctionLayout::TimeValue, 0).points;
    ASSERT_EQ(tv.size(), 2u);
    EXPECT_DOUBLE_EQ(tv[1].Time, 0.01);
    EXPECT_DOUBLE_EQ(tv[1].Value, -0.25);

    // In the equal-interval layout every number is read in order as a value, the times included:
    // 0.00, 0.10, 0.01 and -0.25 land at t = 0, 0.02, 0.04 and 0.06.
    const auto eq =
        ImportTimeFunctionText(text, " ", ".", TimeFunctionLayout::EqualInterval, 0.02).points;
    const double expected[4][2] = {{0, 0}, {0.02, 0.1}, {0.04, 0.01}, {0.06, -0.25}};
    ASSERT_EQ(eq.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(eq[k].Time, expected[k][0]) << k;
        EXPECT_DOUBLE_EQ(eq[k].Value, expected[k][1]) << k;
    }

    // The decimal mark is passed separately from the field separator, so "0,5" reads as 0.5.
    const auto comma =
        ImportTimeFunctionText("0,5 1,25", " ", ",", TimeFunctionLayout::TimeValue, 0).points;
    ASSERT_EQ(comma.size(), 1u);
    EXPECT_DOUBLE_EQ(comma[0].Time, 0.5);
    EXPECT_DOUBLE_EQ(comma[0].Value, 1.25);

    // Lines with fewer than two readable fields are skipped in the time-value layout.
    EXPECT_EQ(ImportTimeFunctionText("1 2\n3\n4 x\n5 6", " ", ".", TimeFunctionLayout::TimeValue, 0)
                  .points.size(),
              2u);
}

TEST(DynamicLoads, RecordedAccelerogramAtEqualSteps) {
    // The directory comes from the VAMORA_DATA_DIR build macro; the ASSERT stops the test when the
    // file cannot be opened.
    std::ifstream in(VAMORA_DATA_DIR "/elcentro-1940-ns.at2");
    ASSERT_TRUE(in) << "recorded accelerogram missing";
    std::stringstream text;
    text << in.rdbuf();
    const TextTable table = ParseTextTable(SplitTrimmedLines(text.str()), " ", ".");
    EXPECT_EQ(table.StartFromLine, 4);  // title, spacing, units and NPTS lines are headers
    auto pts = ImportTimeFunctionText(text.str(), " ", ".", TimeFunctionLayout::EqualInterval, 0.02)
                   .points;
    // 1559 values at 0.02 s put the last one at 1558 × 0.02 = 31.16 s, so the first value sits at
    // t = 0.
    ASSERT_EQ(pts.size(), 1559u);
    EXPECT_DOUBLE_EQ(pts[0].Value, 0.00630);
    EXPECT_DOUBLE_EQ(pts[8].Value, -0.00128);
    EXPECT_NEAR(pts.back().Time, 31.16, 1e-12);
    double peak = 0;
    for (const auto& p : pts)
        peak = std::max(peak, std::fabs(p.Value));
    EXPECT_DOUBLE_EQ(peak, 0.31882);
    // Scaled from g to m/s2: values only.
    ScaleTimeFunction(pts, 9.80665);
    EXPECT_DOUBLE_EQ(pts[0].Value, 0.00630 * 9.80665);
    EXPECT_NEAR(pts[1].Time, 0.02, 1e-15);
}

TEST(DynamicLoads, DefineAndChangeRefuseUnusableTables) {
    TModel m;
    RecordingMessages msg;
    const std::vector<TTimeValue> one = {{0, 1}};
    // Times go from 1 back to 0.5, which makes the table unusable.
    const std::vector<TTimeValue> back = {{0, 1}, {1, 2}, {0.5, 3}};
    const std::vector<TTimeValue> good = {{0, 0}, {1, 1}};
    // DefineDynamicLoad returns the new index or -1, and each refusal leaves DinamickoOpterecenje
    // empty.
    EXPECT_EQ(DefineDynamicLoad(m, 0, one, msg), -1);
    EXPECT_TRUE(msg.contains("At least two points are required!"));
    EXPECT_EQ(DefineDynamicLoad(m, 0, back, msg), -1);
    EXPECT_EQ(DefineDynamicLoad(m, 5, good, msg), -1);  // no such load case
    EXPECT_TRUE(m.DinamickoOpterecenje.empty());
    ASSERT_EQ(DefineDynamicLoad(m, 0, good, msg), 0);
    // A defined load takes the name of its load case, and the BrojDinOpt counter follows the
    // collection.
    EXPECT_EQ(m.DinamickoOpterecenje[0].Naziv, m.SlucajOpterecenja[0].Naziv);
    EXPECT_EQ(m.Sistem.BrojDinOpt, 1);
    EXPECT_FALSE(ChangeDynamicLoad(m, 0, 0, one, msg));
    // Index 3 names no dynamic load, so the change is refused with the selection message and the
    // stored table keeps its two points.
    EXPECT_FALSE(ChangeDynamicLoad(m, 3, 0, good, msg));
    EXPECT_TRUE(msg.contains("Select Dynamic Load, please!"));
    EXPECT_EQ(m.DinamickoOpterecenje[0].Time.size(), 2u);
    EXPECT_TRUE(DeleteDynamicLoad(m, 0));
    EXPECT_FALSE(DeleteDynamicLoad(m, 0));
    EXPECT_EQ(m.Sistem.BrojDinOpt, 0);
}

TEST(DynamicLoads, OptionsAreCheckedBeforeTheyAreStored) {
    struct Case {
        DynamicOptionsText text;
        bool ok;
    };
    // The number of modes must be a positive integer ("0" and "3.5" are refused), the time step
    // and step count must be positive, and damping is accepted at 0 and 0.02 but refused at 1 and
    // -0.1.
    const Case cases[] = {
        {{"3", "0.01", "200", "0.02"}, true},    {{"3", "0", "200", "0.02"}, false},
        {{"3", "-0.1", "200", "0.02"}, false},   {{"3", "0.01", "200", "1"}, false},
        {{"3", "0.01", "200", "-0.1"}, false},   {{"3", "0.01", "0", "0.02"}, false},
        {{"0", "0.01", "200", "0.02"}, false},   {{"3", "abc", "200", "0.02"}, false},
        {{"3.5", "0.01", "200", "0.02"}, false}, {{"3", "0.01", "200", "0"}, true},
    };
    for (const Case& c : cases) {
        TModel m;
        RecordingMessages msg;
        const TSistem before = m.Sistem;
        EXPECT_EQ(ApplyDynamicOptions(m, c.text, msg), c.ok)
            << c.text.TimeStep << " " << c.text.DRatio;
        // A refusal records one error and leaves the stepping unchanged and the project unmarked.
        if (!c.ok) {
            EXPECT_EQ(msg.count(MessageKind::Error), 1);
            EXPECT_EQ(m.Sistem.TimeStep, before.TimeStep);
            EXPECT_EQ(m.Sistem.BrTimeStep, before.BrTimeStep);
            EXPECT_FALSE(m.Sistem.Promjenjen);
        }
    }
    TModel m;
    RecordingMessages msg;
    // A successful apply stores the parsed values and sets Promjenjen.
    ASSERT_TRUE(ApplyDynamicOptions(m, {"3", "0.01", "200", "0.02"}, msg));
    EXPECT_EQ(m.Sistem.BrojModova, 3);
    EXPECT_EQ(m.Sistem.BrTimeStep, 200);
    EXPECT_DOUBLE_EQ(m.Sistem.TimeStep, 0.01);
    EXPECT_DOUBLE_EQ(m.Sistem.DRatio, 0.02);
    EXPECT_TRUE(m.Sistem.Promjenjen);
}

}  // namespace
}  // namespace vamora
