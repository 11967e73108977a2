// What the result windows and the report show, below the windows: the grids, the coupling of
// the copy dialogs' boxes, the pages of the report and the equilibrium of every result set.

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/equilibrium.h"
#include "analysis/static_run.h"
#include "files/file_io.h"
#include "files/project_reader.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"
#include "model/report_layout.h"
#include "report/copy_choices.h"
#include "report/number_text.h"
#include "report/report_fixture.h"
#include "report/report_text.h"
#include "report/result_grids.h"

namespace vamora {
namespace {

using test::CantileverWithResults;
using test::kEI;
using test::kL;
using test::kP;
using test::kQ;

TEST(ResultGrids, StaticTablesInDisplayUnits) {
    TModel m = CantileverWithResults();
    m.Sistem.Jedinice = 1;                  // kN-cm: lengths x 100, moments x 100
    const GridSource g{false, 0, nullptr};  // load case G: tip load P

    const TextGrid joints = JointDisplacementGrid(m, g, '.');
    EXPECT_EQ(joints.titles,
              (std::vector<std::string>{"Node", "   x", "   y", "   fi", "Node rotation"}));
    EXPECT_EQ(joints.RowCount(), 3);  // two joints and the title row
    // Tip deflection P L^3 / (3 E I) in cm, rotation P L^2 / (2 E I) in rad.
    EXPECT_EQ(joints.rows[1][2], FixedText(-kP * kL * kL * kL / (3 * kEI) * 100, 15, 6, '.'));
    EXPECT_EQ(joints.rows[1][2], "-0.133333");
    EXPECT_EQ(joints.rows[1][3], "-0.001000");
    EXPECT_EQ(joints.rows[1][4], "0.00");

    const TextGrid reactions = ReactionGrid(m, g, '.');
    ASSERT_EQ(reactions.rows.size(), 1u);  // only the fixed base
    EXPECT_EQ(reactions.rows[0][0], "0");
    EXPECT_EQ(reactions.rows[0][2], "10.000");    // P
    EXPECT_EQ(reactions.rows[0][3], "2000.000");  // P L in kN-cm

    const TextGrid forces = MemberEndForceGrid(m, g, 0, '.');
    ASSERT_EQ(forces.rows.size(), 2u);
    EXPECT_EQ(forces.rows[0][0], "0");
    EXPECT_EQ(forces.rows[1][0], "1");
    EXPECT_EQ(forces.rows[0][3], FixedText(m.Konstrukcija.Stap[0].Fres[0][2] * 100, 12, 2, '.'));
    EXPECT_EQ(std::fabs(std::stod(forces.rows[0][3])), 2000.0);

    // Along the member: the listed points only, d(x) in cm; the moment falls linearly to 0.
    const TextGrid along = AlongMemberGrid(m, g, 0, true, '.');
    EXPECT_EQ(along.titles[1], "   Axial");
    ASSERT_EQ(along.rows.size(), 5u);  // four divisions
    EXPECT_EQ(along.rows.front()[0], "0.00");
    EXPECT_EQ(along.rows.back()[0], "200.00");
    EXPECT_EQ(along.rows.back()[3], "0.00");
    EXPECT_EQ(AlongMemberGrid(m, g, 0, false, '.').titles[1], "   u");

    // An unknown member gives titles and no rows; the grid keeps its minimum of two rows.
    const TextGrid none = MemberEndForceGrid(m, g, 7, '.');
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.RowCount(), 2);
}

TEST(ResultGrids, DynamicTablesReadTheTimePoint) {
    const TModel m = CantileverWithResults();
    const GridSource at1{true, 1, nullptr};
    const TextGrid reactions = ReactionGrid(m, at1, ',');
    EXPECT_EQ(reactions.titles[0], "Joint");
    ASSERT_EQ(reactions.rows.size(), 1u);
    EXPECT_EQ(reactions.rows[0][2], "7,000");
    EXPECT_EQ(reactions.rows[0][3], "14,000");
    // The along-member table lists the points of the time point's table (the first point,
    // which marks no division, is left out).
    EXPECT_EQ(AlongMemberGrid(m, at1, 0, true, '.').rows.size(), 5u);
}

TEST(ResultGrids, ModalTablesAndModeList) {
    TModel m = CantileverWithResults();
    m.ModalResults->VALUES = {39.4784176};  // omega = 2 pi
    m.ModalResults->MFoundModes = 1;
    const TextGrid periods = ModalPeriodGrid(m, '.');
    ASSERT_EQ(periods.rows.size(), 1u);
    EXPECT_EQ(periods.rows[0],
              (std::vector<std::string>{"1", "3.9478418E+01", "6.2832", "1.0000", "1.000000"}));
    EXPECT_EQ(ModalWindowModeItems(m, '.'), std::vector<std::string>{"MODE1 T1= 1.000000"});
    const TextGrid shape = ModeShapeGrid(m, 0, '.');
    EXPECT_EQ(shape.RowCount(), 3);
    EXPECT_EQ(shape.rows[0][1], "0.000000");
}

TEST(ResultGrids, TabSeparatedValuesKeepTheColumns) {
    TextGrid g;
    g.titles = {"d(x)", "   Axial"};
    g.rows = {{"0.00", "-1.50"}, {"1.00", "2.00"}};
    EXPECT_EQ(GridAsTsv(g), "d(x)\tAxial\r\n0.00\t-1.50\r\n1.00\t2.00\r\n");
}

// The coupling of the copy dialogs' boxes (static layout: three lists, two section boxes).
TEST(CopyChoices, BoxesPullEachOtherAlong) {
    CopyChoices c({3, 2, 2}, 2);
    EXPECT_TRUE(c.selectAll());
    EXPECT_FALSE(c.deselectAll());
    EXPECT_EQ(c.selectedItems(0), (std::vector<int>{0, 1, 2}));

    c.setDeselectAll(true);
    EXPECT_TRUE(c.deselectAll());
    EXPECT_FALSE(c.selectAll());
    EXPECT_FALSE(c.anySelected(0) || c.anySelected(1) || c.anySelected(2));
    EXPECT_FALSE(c.section(0) || c.section(1) || c.listAll(0));

    // A click in a list that selects all of it checks its box; "Select All" waits for the rest.
    c.setListSelection(1, {true, true});
    EXPECT_TRUE(c.listAll(1));
    EXPECT_FALSE(c.deselectAll());
    EXPECT_FALSE(c.selectAll());
    // A list's box selects the whole list; unchecking it keeps the selection.
    c.setListAll(0, true);
    c.setListAll(2, true);
    c.setSection(0, true);
    EXPECT_FALSE(c.selectAll());
    c.setSection(1, true);
    EXPECT_TRUE(c.selectAll());  // all five boxes checked
    c.setListAll(2, false);
    EXPECT_TRUE(c.allSelected(2));
    EXPECT_FALSE(c.selectAll());
    // A list left partly selected unchecks its box.
    c.setListSelection(0, {true, false, true});
    EXPECT_FALSE(c.listAll(0));
    EXPECT_EQ(c.selectedItems(0), (std::vector<int>{0, 2}));
    c.setSelectAll(true);
    EXPECT_TRUE(c.allSelected(0) && c.section(1) && c.listAll(2));

    // Modal layout: one list and "Results".
    CopyChoices modal({2}, 1);
    modal.setSection(0, false);
    EXPECT_FALSE(modal.selectAll());
    modal.setSection(0, true);
    EXPECT_TRUE(modal.selectAll());
}

TEST(ReportPagination, OneFunctionForCountAndPrinting) {
    // A4 at 300 dpi with a text line of 40 pixels: m = 99, L = (3508 - 297) div 40 - 2 = 78.
    const ReportPageLayout p = PaginateReport(2480, 3508, 40, 78, 3);
    EXPECT_EQ(p.margin, 99);
    EXPECT_EQ(p.left, 198);
    EXPECT_EQ(p.top, 198);
    EXPECT_EQ(p.right, 2381);
    EXPECT_EQ(p.bottom, 3409);
    EXPECT_EQ(p.linesPerPage, 78);
    // Exactly one page of lines fills one page: no trailing blank page.
    EXPECT_EQ(p.textPages, 1);
    EXPECT_EQ(p.total, 4);
    EXPECT_EQ(PaginateReport(2480, 3508, 40, 79, 0).textPages, 2);
    EXPECT_EQ(PaginateReport(2480, 3508, 40, 0, 2).total, 2);
    // Landscape: the margin follows the shorter side.
    EXPECT_EQ(PaginateReport(3508, 2480, 40, 1, 0).margin, 99);
    // A line taller than the page still gives a page per line, never a division by zero.
    EXPECT_EQ(PaginateReport(100, 100, 500, 3, 0).textPages, 3);

    EXPECT_EQ(CountTextLines("a\r\nb\r\n"), 2);
    EXPECT_EQ(CountTextLines("a\r\nb"), 2);
    EXPECT_EQ(CountTextLines(""), 0);
    const auto lines = SplitTextLines("a\r\n\r\nb\tc\r\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "b\tc");
}

TEST(ReportPagination, DrawingPagesFollowTheChoicesAndTheResults) {
    TModel m = CantileverWithResults();
    m.Sistem.ProracunatModalSistem = true;
    const ReportSelection all = SelectEverything(m, 1);
    const auto pages = ReportDrawingPages(m, all.drawings, '.');
    // 2 load cases + masses, 3 result sets x 5 diagrams, 1 mode, 5 dynamic diagrams.
    ASSERT_EQ(pages.size(), 2u + 1u + 15u + 1u + 5u);
    EXPECT_EQ(pages[0].title, "Structure, Load Case: G");
    EXPECT_EQ(pages[1].loadCase, 1);
    EXPECT_EQ(pages[2].title, "Structure, Masses");
    EXPECT_EQ(pages[3].title, "Moment Diagram, Case: G");
    EXPECT_EQ(pages[3 + 10 + 4].title, "Deformed shape, Comb: COMB1");
    EXPECT_EQ(pages[3 + 10 + 4].resultSet, 2);
    EXPECT_EQ(pages[18].title, "MODE 1");
    EXPECT_EQ(pages[19].title, "Moment Diagram, Dynamic analysis results at time: 0.10");
    EXPECT_TRUE(pages[19].dynamic);

    // The masses page comes with the structure pages only; the dynamic "Diagrams" box and the
    // static diagram boxes are read.
    ReportDrawingChoices c = all.drawings;
    c.structure = false;
    c.dynamicDiagrams = false;
    c.moment = c.shear = c.axial = c.reactions = false;
    EXPECT_EQ(ReportDrawingPages(m, c, '.').size(), 3u + 1u);
    // Without current results only the structure pages remain; names of missing cases are
    // skipped.
    m.Sistem.ProracunatSistem = false;
    m.Sistem.ProracunatDinSistem = false;
    m.ModalResults.reset();
    c = all.drawings;
    c.loadCases.push_back(9);
    EXPECT_EQ(ReportDrawingPages(m, c, '.').size(), 3u);
}

TEST(ReportText, TabulatedBoxesLeaveTheirSectionsOut) {
    const TModel m = CantileverWithResults();
    ReportSelection s = SelectEverything(m, 1);
    const std::string all = BuildReportText(m, s, '.');
    EXPECT_NE(all.find("Load Case: G"), std::string::npos);
    EXPECT_NE(all.find("Dynamic analysis results at time: 0.10"), std::string::npos);
    s.staticTabulated = false;
    s.dynamicTabulated = false;
    const std::string less = BuildReportText(m, s, '.');
    EXPECT_EQ(less.find("Static Analysis Results"), std::string::npos);
    EXPECT_EQ(less.find("Dynamic Analysis Results"), std::string::npos);
    EXPECT_NE(less.find("Modal Analysis Results"), std::string::npos);
}

// The cantilever by hand: a tip load P at x = L and a uniform load q over 0..L.
TEST(Equilibrium, CantileverBalancesByHand) {
    const TModel m = CantileverWithResults();
    const StaticEquilibrium g = EquilibriumOf(m, 0);
    EXPECT_NEAR(g.loads[0], 0, 1e-12);
    EXPECT_NEAR(g.loads[1], -kP, 1e-12);
    EXPECT_NEAR(g.loads[2], -kP * kL, 1e-12);  // moment about the base
    EXPECT_NEAR(g.reactions[1], kP, 1e-9);
    EXPECT_NEAR(g.reactions[2], kP * kL, 1e-9);
    EXPECT_LT(RelativeResidual(g), 1e-12);

    const StaticEquilibrium q = EquilibriumOf(m, 1);
    EXPECT_NEAR(q.loads[1], -kQ * kL, 1e-12);
    EXPECT_NEAR(q.loads[2], -kQ * kL * kL / 2, 1e-12);
    // The combination 1.35 G + 1.50 Q sums the factored loads of its cases.
    const StaticEquilibrium c = EquilibriumOf(m, 2);
    EXPECT_NEAR(c.loads[1], -1.35 * kP - 1.5 * kQ * kL, 1e-12);
    EXPECT_NEAR(c.reactions[2], 1.35 * kP * kL + 1.5 * kQ * kL * kL / 2, 1e-9);
    EXPECT_LT(RelativeResidual(c), 1e-12);
    EXPECT_EQ(EquilibriumOf(m, 3).scale, 0.0);  // no such result set

    const std::string line = EquilibriumText(m, 0, '.');
    EXPECT_NE(line.find("loads X 0.000, Y -10.000, M -20.000"), std::string::npos) << line;
    EXPECT_NE(line.find("reactions X 0.000, Y 10.000, M 20.000"), std::string::npos) << line;
}

// A rotated roller, a spring and loads in every direction: the sums are taken in the global
// system, spring forces count with the loads' side.
TEST(Equilibrium, RotatedSupportAndSpringInGlobalAxes) {
    TModel m = test::CantileverProject();
    TCvor& base = m.Konstrukcija.Cvor[0];
    base.Rt = 0;
    base.springRot = 5e3;  // a rotational spring instead of the fixed rotation
    m.Konstrukcija.Cvor.push_back(TCvor(kL, -3));
    TCvor& prop = m.Konstrukcija.Cvor[2];
    prop.Rx = 1;
    prop.csRotation = 0.5;
    m.Konstrukcija.Stap.push_back(TStap(1, 2, 0, 0));
    m.Opterecenje[0].X = 4;  // the tip load gets a horizontal part
    // 3 kN/m along the local y axis of the hanging member (from (L, 0) down to (L, -3)): its
    // local y points along +X, so it pushes 9 kN in +X with its resultant at y = -1.5.
    TOpterecenje side;
    side.VrstaOpt = vrRasp;
    side.KoordPravac = 1;
    side.Polozaj = 1;
    side.l2 = 1;
    side.X = side.Y = 3;
    TOpterecenje atProp;  // on the turned joint, in its nodal system
    atProp.VrstaOpt = vrKonc;
    atProp.SlucajOpt = 1;
    atProp.X = 2;
    atProp.Y = -5;
    m.Opterecenje.push_back(side);
    m.Opterecenje.push_back(atProp);
    m.Sistem.BrojOpterecenja = 4;
    m.Konstrukcija.Stap[1].PridruzenoOpterecenje = {2};
    prop.PridruzenoOpterecenje = {3};
    RecordingMessages msg;
    CountingProgress progress;
    ASSERT_TRUE(StaticAnalysis(m, msg, progress)) << msg.last();
    for (int k = 0; k < 3; ++k) {
        const StaticEquilibrium e = EquilibriumOf(m, k);
        EXPECT_LT(RelativeResidual(e), 1e-9) << k;
    }
    const StaticEquilibrium g = EquilibriumOf(m, 0);
    EXPECT_NEAR(g.loads[0], 4 + 9, 1e-9);
    EXPECT_NEAR(g.loads[1], -kP, 1e-9);
    EXPECT_NEAR(g.loads[2], -kP * kL + 9 * 1.5, 1e-9);  // x Fy - y Fx about the origin
    EXPECT_NE(g.springs[2], 0.0);
    // The joint load of case Q acts in the joint's turned axes.
    const double c = std::cos(0.5), sn = std::sin(0.5);
    const StaticEquilibrium q = EquilibriumOf(m, 1);
    EXPECT_NEAR(q.loads[0], 2 * c + 5 * sn, 1e-9);
    EXPECT_NEAR(q.loads[1], -kQ * kL + 2 * sn - 5 * c, 1e-9);
}

TEST(Equilibrium, EveryExampleBalances) {
    for (const char* name :
         {"simple-beam", "portal-frame", "portal-frame-pulse", "elcentro-frame"}) {
        SCOPED_TRACE(name);
        std::vector<std::uint8_t> bytes;
        ASSERT_FALSE(ReadWholeFile(std::string(VAMORA_EXAMPLES_DIR "/") + name + ".vmr", bytes));
        ParseOutcome parsed = ParseProject(bytes.data(), bytes.size(), TModel{});
        ASSERT_EQ(parsed.status, ParseOutcome::Status::Ok) << parsed.detail;
        TModel& m = parsed.project->model;
        RecordingMessages msg;
        CountingProgress progress;
        if (m.Opterecenje.empty()) continue;  // a ground-motion project without static loads
        ASSERT_TRUE(StaticAnalysis(m, msg, progress)) << msg.last();
        for (int k = 0; k < m.Sistem.BrAnSl; ++k) {
            const StaticEquilibrium e = EquilibriumOf(m, k);
            EXPECT_GT(e.scale, 0.0) << k;
            EXPECT_LT(RelativeResidual(e), 1e-9) << k;
        }
    }
}

}  // namespace
}  // namespace vamora
