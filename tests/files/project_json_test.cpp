// The JSON form: exact round trips and the first problem reported with its path.

#include <gtest/gtest.h>

#include <cstdlib>

#include "files/files_test_support.h"
#include "files/project_file.h"
#include "files/project_json_export.h"
#include "files/project_json_import.h"
#include "files/project_reader.h"
#include "files/project_writer.h"

namespace vamora {
namespace {

using testing::RichModel;

// Exports the rich project to JSON, imports that text, and exports again. Equal texts show that
// the JSON form loses nothing. Writing both models through the binary writer also gives equal
// bytes, so nothing is lost against the project file either.
TEST(ProjectJson, ExportImportExportIsIdenticalAndTheModelSurvives) {
    // RichModel sets every stored value, so any field the exporter or importer drops makes one of
    // the comparisons below fail.
    TModel rich = RichModel();
    // Non-finite values survive in data no computation reads (the analysis inputs refuse them).
    rich.BetEx.hi = std::numeric_limits<double>::quiet_NaN();
    // BetEx is not read by any analysis, so the importer takes NaN and minus infinity here. The
    // last test shows the same values refused in analysis inputs.
    rich.BetEx.b2 = -std::numeric_limits<double>::infinity();
    // One steel catalogue entry with three numbers, so catalogues take part in the round trip as
    // well as the model.
    ProjectCatalogues cat;
    cat.Celik = {{"B500", {500, 2e5, 1.15}}};
    const std::string first = ProjectToJsonText(rich, cat);
    TModel back;
    ProjectCatalogues backCat;
    // An empty optional means success; otherwise it holds the first problem found.
    const auto error = ProjectFromJsonText(first, back, backCat);
    // ASSERT stops the test here, so later checks never read a half-filled model, and the message
    // is printed.
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(ProjectToJsonText(back, backCat), first);
    // import -> write -> read gives the same model, bit for bit.
    EXPECT_EQ(SerializeProject(back, &backCat), SerializeProject(rich, &cat));
    // The imported model must pass the model's own counter check, just as a model built in memory
    // does.
    EXPECT_TRUE(back.CountersConsistent());
    EXPECT_EQ(back.Tacke.size(), 3u);
    // The exporter writes a space after each colon, so these searches match its exact layout, not
    // just any valid JSON.
    EXPECT_NE(first.find("\"format\": \"vamora-project-1\""), std::string::npos);
    // JSON has no NaN literal, so NaN is written as the string "NaN" and read back from it.
    EXPECT_NE(first.find("\"hi\": \"NaN\""), std::string::npos);
    // A csRotation of negative zero in the rich project is written with its sign, which keeps the
    // bit-for-bit round trip.
    EXPECT_NE(first.find("\"csRotation\": -0.0"), std::string::npos);
}

// tests/fixtures/every-field.json is the JSON form of the rich test project, a fixture for
// anyone who needs a project that sets every stored value. Regenerate it with
// VAMORA_REGENERATE_FIXTURES=1 when the rich project changes.
TEST(ProjectJson, EveryFieldFixtureIsTheRichProject) {
    // VAMORA_FIXTURES_DIR comes from the build and points at the fixtures directory.
    const std::string path = std::string(VAMORA_FIXTURES_DIR) + "/every-field.json";
    // The fixture holds no catalogues: {} passes empty ones.
    const std::string expected = ProjectToJsonText(RichModel(), {});
    // When regenerating, the file is written just before it is read. The comparison then checks
    // only that the write and read agree.
    if (std::getenv("VAMORA_REGENERATE_FIXTURES"))
        testing::WriteBytes(path, std::vector<std::uint8_t>(expected.begin(), expected.end()));
    const auto bytes = testing::ReadBytes(path);
    // The stored bytes must equal the exporter's output exactly, not merely parse to the same
    // model.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

TEST(ProjectJson, SmallHandWrittenProjectTakesDefaults) {
    // A minimal project: one member type, one load case, two joints and one member. Every other
    // field is left out and must take its default.
    const std::string text = R"({"format":"vamora-project-1",
        "TipStapa":[{"NazivTipa":"T"}], "SlucajOpterecenja":[{"Naziv":"CASE1"}],
        "Cvor":[{"X":0,"Y":0,"Rx":1,"Ry":1,"Rt":1},{"X":2.5,"Y":0}],
        "Stap":[{"JI":0,"JJ":1}]})";
    TModel m;
    ProjectCatalogues cat;
    const auto error = ProjectFromJsonText(text, m, cat);
    ASSERT_FALSE(error) << *error;
    // The member length comes from the joint coordinates: (0,0) to (2.5,0) gives 2.5.
    EXPECT_EQ(m.Konstrukcija.Stap[0].Len(m.Konstrukcija.Cvor), 2.5);
    // An omitted E takes the default 200000000.0.
    EXPECT_EQ(m.TipStapa[0].E, 200000000.0);
    // An omitted mode count defaults to 4.
    EXPECT_EQ(m.Sistem.BrojModova, 4);
    // An omitted Aa1 defaults to {-1, -1}.
    EXPECT_EQ(m.Konstrukcija.Stap[0].Aa1, (TSipke{-1, -1}));
    EXPECT_TRUE(m.CountersConsistent());
}

TEST(ProjectJson, FirstProblemIsReportedWithItsPath) {
    struct Case {
        const char* json;
        const char* error;
    };
    // head leaves the joint array open after three joints. Each case appends a fourth joint, at
    // index 3, and the rest of the document, so errors about that joint name Cvor[3].
    const std::string head =
        R"({"format":"vamora-project-1","SlucajOpterecenja":[{"Naziv":"A"}],)"
        R"("TipStapa":[{}],"Cvor":[{"X":0,"Y":0},{"X":1,"Y":0},{"X":2,"Y":0},)";
    // Each case has exactly one problem. Rx 300 fails the range and 1.5 fails integrality under
    // the same message. JJ 4 exceeds the four joints 0..3. JJ 40000 fails the 16-bit check before
    // the joint range is looked at. Index checks against empty lists report "(none exists)". The
    // duplicate TipStapa clashes with the one already in head. Duplicate keys are reported with a
    // slash path, with [] standing for an array element.
    const Case cases[] = {
        {R"({"X":3,"Y":0,"Rx":300}]})", "Cvor[3].Rx: expected an integer 0..255"},
        {R"({"X":3,"Y":0,"Rx":1.5}]})", "Cvor[3].Rx: expected an integer 0..255"},
        {R"({"X":"3","Y":0}]})", "Cvor[3].X: expected a number"},
        {R"({"Y":0}]})", "Cvor[3].X: missing"},
        {R"({"X":3,"Y":0,"Rz":1}]})", "Cvor[3].Rz: unknown field"},
        {R"({"X":3,"Y":0}],"Stap":[{"JI":0,"JJ":4}]})",
         "Stap[0].JJ: joint index 4 out of range 0..3"},
        {R"({"X":3,"Y":0}],"Stap":[{"JI":0,"JJ":40000}]})",
         "Stap[0].JJ: expected an integer -32768..32767"},
        {R"({"X":3,"Y":0,"PridruzenoOpterecenje":[0]}]})",
         "Cvor[3].PridruzenoOpterecenje[0]: load index 0 out of range (none exists)"},
        {R"({"X":3,"Y":0}],"KombOpterecenja":[{"Naziv":"K","KoefSig":[1,2]}]})",
         "KombOpterecenja[0].KoefSig: expected one factor per load case (1)"},
        {R"({"X":3,"Y":0}],"Opterecenje":[{"SlucajOpt":1}]})",
         "Opterecenje[0].SlucajOpt: load case index 1 out of range 0..0"},
        {R"({"X":3,"Y":0}],"DinamickoOpterecenje":[{"Time":[0,1],"Value":[0]}]})",
         "DinamickoOpterecenje[0].Value: expected as many values as times"},
        // The parser would keep the last of two equal keys and lose the first in silence.
        {R"({"X":3,"Y":0}],"TipStapa":[{"Tip":1,"ABpresjek":{}}]})",
         "invalid JSON: duplicate key \"TipStapa\" in /"},
        {R"({"X":3,"Y":0,"X":4}]})", "invalid JSON: duplicate key \"X\" in /Cvor/[]"},
        {R"({"X":3,"Y":0}],"Sistem":{"sHeader":["a","b"],"sHeader":["c","d"]}})",
         "invalid JSON: duplicate key \"sHeader\" in /Sistem"},
        {R"({"X":3,"Y":0}],"Sistem":{"sHeader":["a"]}})", "Sistem.sHeader: expected two strings"},
        {R"({"X":3,"Y":0}],"KatalogBeton":[{"name":"C","values":[1,2,3]}]})",
         "KatalogBeton[0].values: expected 4 numbers"},
    };
    // Each case gets a fresh model and catalogues, so one case cannot leave state behind for the
    // next.
    for (const auto& c : cases) {
        TModel m;
        ProjectCatalogues cat;
        const auto error = ProjectFromJsonText(head + c.json, m, cat);
        // The case's JSON is printed if no error comes back, to show which case failed.
        ASSERT_TRUE(error.has_value()) << c.json;
        EXPECT_EQ(*error, c.error);
    }
    TModel m;
    ProjectCatalogues cat;
    // Repeating TipStapa after head would be a duplicate key (see the cases above), so this case
    // edits head's own type entry in place instead.
    std::string withSection = head;
    const std::string types = R"("TipStapa":[{}])";
    withSection.replace(withSection.find(types), types.size(),
                        R"("TipStapa":[{"Tip":1,"ABpresjek":{}}])");
    // A section object on a type whose Tip is 1 is refused.
    EXPECT_EQ(*ProjectFromJsonText(withSection + R"({"X":3,"Y":0}]})", m, cat),
              "TipStapa[0].ABpresjek: only a type with Tip 0 has a section");
    // A wrong format value is refused with its own message.
    EXPECT_EQ(*ProjectFromJsonText(R"({"format":"other"})", m, cat),
              "format: expected \"vamora-project-1\"");
    // The text is cut off after the colon. Only the "invalid JSON" prefix is checked; rfind(...,
    // 0) == 0 tests for a prefix.
    EXPECT_EQ(ProjectFromJsonText("{\"format\":", m, cat)->rfind("invalid JSON", 0), 0u);
}

// A NaN or an infinity is a storable bit pattern but never a valid input: both the project
// file and its JSON form refuse it and name the object and field (the rich project's
// denormal coordinate shows that tiny finite values still pass).
TEST(ProjectInputs, NonFiniteValuesAreRefusedNamingTheField) {
    // edit is a plain function pointer, so the lambdas cannot capture. They read the static bad
    // instead, and the outer loop sets it before each round.
    struct Case {
        void (*edit)(TModel&);
        const char* problem;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    static double bad;
    const Case cases[] = {
        {[](TModel& m) { m.Konstrukcija.Cvor[1].Y = bad; }, "Joint 1: Y is not a finite number"},
        {[](TModel& m) { m.Konstrukcija.Cvor[3].csRotation = bad; },
         "Joint 3: csRotation is not a finite number"},
        {[](TModel& m) { m.TipStapa[0].I = bad; },
         "Member type 0 'TYPE1': I is not a finite number"},
        {[](TModel& m) { m.Opterecenje[0].l2 = bad; },
         "Load 0 'Distributed': l2 is not a finite number"},
        {[](TModel& m) { m.KombOpterecenja[0].KoefSig[1] = bad; },
         "Combination 0 'COMB1': the factor of load case 1 is not a finite number"},
        {[](TModel& m) { m.Masa[0].Irot = bad; },
         "Mass 0 'Point Mass': Irot is not a finite number"},
        {[](TModel& m) { m.DinamickoOpterecenje[0].Value[1] = bad; },
         "Dynamic load 0 'WIND': the value of point 1 is not a finite number"},
        {[](TModel& m) { m.Sistem.TimeStep = bad; },
         "Time history: time step is not a finite number"},
    };
    // Every edit runs once with NaN and once with minus infinity, so both kinds of non-finite
    // value are checked in each place.
    for (double value : {nan, -inf}) {
        bad = value;
        for (const Case& c : cases) {
            // The expected message is attached to any failure, to identify the case.
            SCOPED_TRACE(c.problem);
            TModel m = RichModel();
            c.edit(m);
            const auto bytes = SerializeProject(m);
            // The binary reader reports the value as Damaged. Its detail text must match the JSON
            // importer's message word for word.
            const ParseOutcome parsed = ParseProject(bytes.data(), bytes.size(), TModel{});
            EXPECT_EQ(parsed.status, ParseOutcome::Status::Damaged);
            EXPECT_EQ(parsed.detail, c.problem);
            TModel back;
            ProjectCatalogues cat;
            // The exporter writes the non-finite value (NaN becomes "NaN"). The refusal therefore
            // comes from the importer's input checks, not from the text form.
            const auto error = ProjectFromJsonText(ProjectToJsonText(m, {}), back, cat);
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(*error, c.problem);
        }
    }
}

}  // namespace
}  // namespace vamora
