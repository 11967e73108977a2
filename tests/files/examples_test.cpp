// The example projects: each binary file and its JSON form say the same thing, and the portal
// frame is what its description promises.

#include <gtest/gtest.h>

#include "files/files_test_support.h"
#include "files/project_json_export.h"
#include "files/project_reader.h"

namespace vamora {
namespace {

// On a parse failure the expectation records it and an empty ParsedProject is returned, so the
// caller's checks run on an empty model.
ParsedProject Load(const std::string& name) {
    const auto bytes = testing::ReadBytes(std::string(VAMORA_EXAMPLES_DIR) + "/" + name + ".vmr");
    ParseOutcome p = ParseProject(bytes.data(), bytes.size(), TModel{});
    EXPECT_EQ(p.status, ParseOutcome::Status::Ok) << name << ": " << p.detail;
    return p.project ? std::move(*p.project) : ParsedProject{};
}

TEST(Examples, BinaryAndJsonFormsAgree) {
    for (const std::string name : {"portal-frame", "simple-beam"}) {
        const ParsedProject p = Load(name);
        const auto json =
            testing::ReadBytes(std::string(VAMORA_EXAMPLES_DIR) + "/" + name + ".json");
        // The model and catalogues read from the binary file must export to exactly the stored
        // JSON text, byte for byte.
        EXPECT_EQ(ProjectToJsonText(p.model, p.catalogues), std::string(json.begin(), json.end()))
            << name;
    }
}

TEST(Examples, PortalFrameHasFixedBasesColumnsOfFourAndABeamOfSix) {
    const TModel m = Load("portal-frame").model;
    const auto& c = m.Konstrukcija.Cvor;
    const auto& s = m.Konstrukcija.Stap;
    ASSERT_EQ(c.size(), 4u);
    ASSERT_EQ(s.size(), 3u);
    // The six restraint values of base joints 0 and 3 must sum to 6, as for two fixed bases.
    EXPECT_EQ(c[0].Rx + c[0].Ry + c[0].Rt + c[3].Rx + c[3].Ry + c[3].Rt, 6);
    EXPECT_EQ(s[0].Len(c), 4.0);
    EXPECT_EQ(s[1].Len(c), 6.0);
    EXPECT_EQ(s[2].Len(c), 4.0);
    EXPECT_EQ(m.TipStapa.size(), 2u);
    ASSERT_EQ(m.SlucajOpterecenja.size(), 2u);
    EXPECT_EQ(m.KombOpterecenja.size(), 1u);
    // at(0) throws if the beam, member 1, carries no load; its first load must be distributed.
    EXPECT_EQ(m.Opterecenje[s[1].PridruzenoOpterecenje.at(0)].VrstaOpt, vrRasp);
    // The first load on joint 1, the top of the left column, must belong to case 1.
    EXPECT_EQ(m.Opterecenje[c[1].PridruzenoOpterecenje.at(0)].SlucajOpt, 1);
}

}  // namespace
}  // namespace vamora
