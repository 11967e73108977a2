// The static section of the results JSON: one entry per result column, values as in the model.

#include <gtest/gtest.h>

#include "analysis/static_run.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"
#include "report/results_json.h"
#include "report/results_tree_reference.h"

namespace vamora {
namespace {

// The cantilever is solved by the static analysis, then its streamed section is compared field by
// field with the model's own result arrays.
TEST(StaticResultsJson, ColumnsJointsMembersAndPoints) {
    // Cantilever 0 -> 1 with a tip load in case 0 and a combination 2 x case 0.
    TModel m;
    m.Konstrukcija.Cvor = {TCvor(0, 0), TCvor(3, 0)};
    // Setting all three restraints makes joint 0 the fixed end; joint 1 at x = 3 is the free tip.
    m.Konstrukcija.Cvor[0].Rx = m.Konstrukcija.Cvor[0].Ry = m.Konstrukcija.Cvor[0].Rt = 1;
    m.Konstrukcija.Stap = {TStap(0, 1, 0, 0)};
    TOpterecenje p;
    p.Y = -5;
    m.Opterecenje = {p};
    m.Konstrukcija.Cvor[1].PridruzenoOpterecenje = {0};
    TKombOpterecenja k;
    k.Naziv = "TWICE";
    // One factor per load case: the combination is 2 times case 0.
    k.KoefSig = {2.0};
    m.KombOpterecenja = {k};
    m.Sistem.BrojOpterecenja = 1;
    m.Sistem.BrojKombOpt = 1;
    RecordingMessages msg;
    CountingProgress progress;
    ASSERT_TRUE(StaticAnalysis(m, msg, progress)) << msg.last();

    const nlohmann::json j = reference::StreamedSection(WriteStaticResults, m);
    // Case columns come before combination columns; the name CASE1 comes from the analysis, since
    // the test sets no case names.
    EXPECT_EQ(j["columns"], nlohmann::json::parse(R"([{"name": "CASE1", "kind": "case"},
                                                      {"name": "TWICE", "kind": "combination"}])"));
    ASSERT_EQ(j["joints"].size(), 2u);
    const auto& tip = j["joints"][1];
    // Each joint field holds one value per column, here 1 case plus 1 combination.
    for (const char* key : {"u", "v", "fi", "Rx", "Ry", "Rm"})
        EXPECT_EQ(tip[key].size(), 2u);
    EXPECT_EQ(tip["v"][0].get<double>(), m.Konstrukcija.Cvor[1].v[0]);
    EXPECT_EQ(tip["v"][1].get<double>(), m.Konstrukcija.Cvor[1].v[1]);
    EXPECT_EQ(j["joints"][0]["Rm"][0].get<double>(), m.Konstrukcija.Cvor[0].ReaktSilaM[0]);
    const auto& member = j["members"][0];
    // Column 1 is the combination, so this compares the end forces of the doubled case.
    EXPECT_EQ(member["Fres"][1].get<std::vector<double>>(),
              std::vector<double>(m.Konstrukcija.Stap[0].Fres[1].begin(),
                                  m.Konstrukcija.Stap[0].Fres[1].end()));
    EXPECT_EQ(member["q"][0].size(), 6u);
    // Diagram points are grouped per column, each column listing the points along the member.
    ASSERT_EQ(member["points"].size(), 2u);
    ASSERT_EQ(member["points"][1].size(), m.Tacke[0][1].size());
    const auto& last = member["points"][1].back();
    EXPECT_EQ(last["M"].get<double>(), m.Tacke[0][1].back().M);
    EXPECT_EQ(last["l"].get<double>(), m.Tacke[0][1].back().l);
    for (const char* key : {"l", "u", "v", "f", "M", "T", "N"})
        EXPECT_TRUE(last.contains(key));
}

}  // namespace
}  // namespace vamora
