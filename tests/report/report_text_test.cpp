// The report text: selection rules, order of the blocks and the input-data listing.

#include "report/report_text.h"

#include <gtest/gtest.h>

#include "model/messages.h"
#include "model/recording_messages.h"
#include "report/modal_dynamic_text.h"
#include "report/report_fixture.h"
#include "report/static_text.h"

namespace vamora {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Title block for unit system 0 and the fixture's file name: three CRLF-ended lines, then two
// lines that hold one space each.
const std::string kTitleKnm = "Vamora 2.7.5\r\nFile: cantilever.vmr\r\nUnits:  kN-m\r\n \r\n \r\n";

TEST(ReportText, NothingSelectedWarnsAndGivesNoText) {
    const TModel noResults = test::CantileverProject();
    const TModel results = test::CantileverWithResults();
    ReportSelection none;
    // Every flag and the mode list are cleared. The result-set list is left at its default, which
    // the sets-only cases fill in themselves.
    none.tabInputData = none.structureDiagram = none.modalResults = none.dynamicResults = false;
    none.modes.clear();

    struct Case {
        const char* what;
        const TModel& model;
        ReportSelection selection;
        bool empty;
    };
    ReportSelection casesOnly = none;  // result sets chosen but no static results exist
    casesOnly.resultSets = {0, 1};
    ReportSelection diagramOnly = none;
    diagramOnly.structureDiagram = true;
    ReportSelection staticOnly = none;
    staticOnly.resultSets = {2};
    ReportSelection modesOnly = none;
    modesOnly.modes = {0};
    ReportSelection dynamicOnly = none;
    dynamicOnly.dynamicResults = true;
    // Text is empty exactly when the warning is recorded. A choice whose results do not exist
    // counts as no choice, while the drawing needs no results.
    const Case cases[] = {
        {"nothing", results, none, true},
        {"sets without results", noResults, casesOnly, true},
        {"modes without results", noResults, modesOnly, true},
        {"dynamic without results", noResults, dynamicOnly, true},
        {"structure drawing", noResults, diagramOnly, false},
        {"static", results, staticOnly, false},
        {"modes", results, modesOnly, false},
        {"dynamic", results, dynamicOnly, false},
    };
    for (const auto& c : cases) {
        RecordingMessages messages;
        const std::string text = BuildReportText(c.model, c.selection, '.', &messages);
        EXPECT_EQ(text.empty(), c.empty) << c.what;
        EXPECT_EQ(messages.contains("Select something!"), c.empty) << c.what;
    }
    // Only the title block when the only choice is a drawing.
    RecordingMessages messages;
    EXPECT_EQ(BuildReportText(noResults, diagramOnly, '.', &messages), kTitleKnm);
}

TEST(ReportText, EverythingIsTheInputThenTheResultTextsInOrder) {
    const TModel m = test::CantileverWithResults();
    const ReportSelection all = SelectEverything(m, 1);
    const ResultSections sections;
    // The expected order is title, input data, then the static, modal and dynamic blocks. Each
    // block opens with a 76-character rule of '=', a heading and a rule of '_', and ends with two
    // CRLFs. The static block holds result sets 0 to 2 (cases G and Q, then COMB1), and the
    // dynamic block holds step 1 only.
    std::string expected = kTitleKnm + InputDataText(m, '.');
    expected +=
        std::string(76, '=') + "\r\nStatic Analysis Results\r\n" + std::string(76, '_') + "\r\n";
    for (int k = 0; k < 3; ++k)
        expected += StaticResultsText(m, k, sections, '.');
    expected += "\r\n\r\n";
    expected += std::string(76, '=') + "\r\nModal Analysis Results\r\n" + std::string(76, '_') +
                "\r\n" + ModalResultsText(m, true, true, {}, '.') + "\r\n\r\n";
    expected += std::string(76, '=') + "\r\nDynamic Analysis Results\r\n" + std::string(76, '_') +
                "\r\n" + DynamicResultsText(m, 1, sections, '.') + "\r\n\r\n";
    EXPECT_EQ(BuildReportText(m, all, '.'), expected);
}

TEST(ReportText, CurrentResultsWithoutAChoiceLeaveTwoEmptyLines) {
    const TModel m = test::CantileverWithResults();
    // Everything is selected but every result choice is cleared, so six CRLFs follow the input
    // data.
    ReportSelection s = SelectEverything(m);
    s.resultSets.clear();
    s.modalResults = false;
    s.modes.clear();
    s.dynamicResults = false;
    EXPECT_EQ(BuildReportText(m, s, '.'),
              kTitleKnm + InputDataText(m, '.') + "\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST(ReportText, ReleaseCharacters) {
    struct Case {
        std::uint8_t mask;
        const char* text;
    };
    const Case cases[] = {
        {0, "\t111111\r\n"},
        {kReleaseMomentI | kReleaseMomentJ, "\t110110\tNOT FIXED\r\n"},
        {kReleaseAxialI, "\t011111\tNOT FIXED\r\n"},
        {kReleaseShearJ, "\t111101\tNOT FIXED\r\n"},
        {0xFC, "\t000000\tNOT FIXED\r\n"},
        {0x03, "\t111111\r\n"},  // bits below the six release bits are not releases
    };
    TModel m = test::CantileverProject();
    for (const auto& c : cases) {
        m.Konstrukcija.Stap[0].IndexVeza = c.mask;
        // A member line holds its index, joint I, joint J, the type name and then the release
        // digits.
        EXPECT_TRUE(Contains(InputDataText(m, '.'), "\t0: \t0\t1\tSTEEL" + std::string(c.text)))
            << int(c.mask);
    }
    m.Konstrukcija.Stap[0].BrTipaStapa = 5;  // a type that does not exist: no name
    EXPECT_TRUE(Contains(InputDataText(m, '.'), "\t0: \t0\t1\t\t"));
}

TEST(ReportText, LoadListingByKind) {
    TModel m = test::CantileverProject();
    // Traced through the blocks below: the moment 3 prints as 300.00 and the distributed values 3
    // and 4 as 0.03 and 0.04. The settlement of 0.012 m prints as 1.200, while the force X = 2,
    // the rotation 0.001 and the temperatures keep their values.
    m.Sistem.Jedinice = 1;  // kN-cm: lengths x100, distributed forces /100, moments x100
    TOpterecenje relPoint;
    relPoint.VrstaOpt = vrKonc;
    relPoint.Polozaj = 1;
    relPoint.l1 = 0.25;
    relPoint.X = 2;
    relPoint.M = 3;
    relPoint.NazivOpterecenja = "P";
    TOpterecenje onMember;
    onMember.VrstaOpt = vrRasp;
    onMember.KoordPravac = 4;
    onMember.Polozaj = 2;
    onMember.l1 = 0.5;
    onMember.l2 = 1.5;
    onMember.X = 3;
    onMember.Y = 4;
    onMember.SlucajOpt = 1;
    TOpterecenje settlement;
    settlement.VrstaOpt = vrPom;
    settlement.px = settlement.pt = true;
    settlement.X = 0.012;
    settlement.Y = 0.5;  // not prescribed: not listed
    settlement.M = 0.001;
    TOpterecenje temperature;
    temperature.VrstaOpt = vrTemp;
    temperature.X = 20;
    temperature.M = -12.5;
    temperature.SlucajOpt = 7;  // a case that does not exist: no name
    m.Opterecenje = {relPoint, onMember, settlement, temperature};

    struct Case {
        const char* what;
        std::string block;
    };
    // Each load block ends with an empty line. After the settlement one more CRLF follows, and the
    // last block is followed by the joint-load heading.
    const Case cases[] = {
        {"relative point load",
         "\t0: Point Load \r\n\t\tLoad Case: G\r\n\t\tLoad Name: P\r\n"
         "\t\tCoordinate System: Local\r\n\t\ta= 0.25\t Relative from Joint I\r\n"
         "\t\tForce X= 2.00\r\n\t\tForce Y= 0.00\r\n\t\tMoment M= 300.00\r\n\r\n"},
        {"distributed load on the member",
         "\t1: Distributed Load \r\n\t\tLoad Case: Q\r\n\t\tLoad Name: \r\n"
         "\t\tCoordinate System: Global X Projection\r\n\t\ta= 0.50\r\n"
         "\t\tb= 1.50\t On Member\r\n\t\tp1= 0.03\r\n\t\tp2= 0.04\r\n\r\n"},
        {"settlement",
         "\t2: Support Settlement \r\n\t\tLoad Case: G\r\n\t\tLoad Name: \r\n"
         "\t\tX= 1.200\r\n\t\tfi= 0.001\r\n\r\n\r\n"},
        {"temperature",
         "\t3: Temperature \r\n\t\tLoad Case: \r\n\t\tLoad Name: \r\n\t\tto= 20.00\r\n"
         "\t\tdt/h= -12.50\r\n\r\nLoad Applied on Joints\r\n"},
    };
    const std::string text = InputDataText(m, '.');
    for (const auto& c : cases)
        EXPECT_TRUE(Contains(text, c.block)) << c.what << "\n" << text;
}

TEST(ReportText, SpringsRotationMassesAndDynamicLoads) {
    TModel m = test::CantileverProject();
    // Unit system 2 scales forces by 1000, so the springs print as 1.5e6 and 2.5e3.
    m.Sistem.Jedinice = 2;  // N-m
    TCvor& tip = m.Konstrukcija.Cvor[1];
    tip.springX = 1500;   // kN/m -> 1.5e6 N/m
    tip.springRot = 2.5;  // kNm/rad -> 2500 Nm/rad
    // π / 6 rad is listed as 30,00 degrees.
    tip.csRotation = 3.14159265358979323846 / 6;
    m.Masa[0].Polozaj = 1;
    m.Masa[0].l1 = 0.5;
    TMasa distributed;
    distributed.VrstaMase = vrRaspM;
    distributed.NazivMase = "SLAB";
    m.Masa.push_back(distributed);
    m.Sistem.DinLoadType = 1;
    TDinamickoOpterecenje d;
    d.Naziv = "G";
    d.Time = {0, 0.25, 1.0};
    d.Value = {0, 1.5, -0.123456};
    m.DinamickoOpterecenje = {d};

    const std::string text = InputDataText(m, ',');
    // The tip joint row uses the comma separator and shows its restraints as 0. The springs are in
    // exponent form and the rotation is in degrees.
    EXPECT_TRUE(Contains(text,
                         "\r\n         1         2,000        0,000       0       0       0 "
                         "   1,500e+06    0,000e+00    2,500e+03        30,00\r\n"));
    EXPECT_TRUE(Contains(text,
                         "\r\n\t0: Point Mass \r\n\t\tMass Name: TIPMASS\r\n"
                         "\t\ta= 0,50\t Relative from Joint I\r\n\t\tMass X= 0,00\r\n"
                         "\t\tMass Y= 1,00\r\n\t\tMoment Irot= 0,00\r\n"
                         "\t1: Distributed Mass \r\n\t\tMass Name: SLAB\r\n\r\n\r\n"
                         "Masses Applied on Joints\r\n"));
    // Load type 1 is listed as ground acceleration. Times get three decimals and values five, so
    // -0.123456 becomes -0,12346.
    EXPECT_TRUE(
        text.ends_with("Applied Dynamic Loads\r\n\r\n\tDynamic Load Type: Ground "
                       "Acceleration\r\n\r\n\t0  G\r\n\t\tTime History Function: \r\n"
                       "\t\tTime\tValue\r\n\t\t0,000\t0,00000\r\n\t\t0,250\t1,50000\r\n"
                       "\t\t1,000\t-0,12346\r\n\r\n"));
    // Two functions follow each other directly; one empty line closes the listing.
    TDinamickoOpterecenje second;
    second.Naziv = "W";
    second.Time = {0};
    second.Value = {2};
    m.DinamickoOpterecenje.push_back(second);
    // The second function's header follows the first one's last value line with no empty line
    // between them.
    EXPECT_TRUE(InputDataText(m, '.').ends_with(
        "\t\t1.000\t-0.12346\r\n\t1  W\r\n\t\tTime History Function: \r\n"
        "\t\tTime\tValue\r\n\t\t0.000\t2.00000\r\n\r\n"));
    m.DinamickoOpterecenje.clear();
    // With no functions, the whole dynamic-load heading is left out.
    EXPECT_FALSE(Contains(InputDataText(m, '.'), "Applied Dynamic Loads"));
}

}  // namespace
}  // namespace vamora
