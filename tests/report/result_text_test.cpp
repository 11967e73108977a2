// Behaviour of the static, modal and dynamic result texts beyond the golden files.

#include <gtest/gtest.h>

#include <cmath>

#include "report/modal_dynamic_text.h"
#include "report/report_fixture.h"
#include "report/static_text.h"

namespace vamora {
namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

/// Every line of a text ends with CR LF and no lone CR or LF occurs.
bool AllLinesEndCrLf(const std::string& text) {
    // Each character is checked once: a LF must follow a CR and a CR must precede a LF, so "a\n",
    // "a\r" and "a\r\rb" all fail.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The i == 0 test keeps text[i - 1] from reading before the start when the text opens with
        // a LF.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
        // The size test guards a CR in the last position, which has no following character.
        if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) return false;
    }
    // Well-formed pairs are not enough: a last line without CR LF ("a\r\nb") fails, while an empty
    // text passes.
    return text.empty() || text.ends_with("\r\n");
}

TEST(StaticText, CombinationTitleListsEveryCaseWithItsFactor) {
    TModel m = test::CantileverProject();
    // Sets the factor 1.5 for case G and 0.0 for case Q, which the title prints as "1,50xG +
    // 0,00xQ" with ',' as the decimal mark.
    m.KombOpterecenja[0].KoefSig = {1.5, 0.0};
    // Result set 2 is the combination COMB1 here; sets 0 and 1 are the load cases.
    const std::string text = StaticResultsText(m, 2, ResultSections{}, ',');
    EXPECT_TRUE(Contains(text, "\r\nLoad Combination: COMB1 = 1,50xG + 0,00xQ\r\n \r\n"));
    // A factor missing from the stored list counts as 0.
    m.KombOpterecenja[0].KoefSig = {2.0};
    // With '.' the decimal mark changes, and the factor of Q, absent from {2.0}, still prints as
    // 0.00.
    EXPECT_TRUE(Contains(StaticResultsText(m, 2, ResultSections{}, '.'), "2.00xG + 0.00xQ"));
}

TEST(StaticText, UnitFactorsOfMomentAndDistance) {
    TModel m = test::CantileverWithResults();
    m.Sistem.Jedinice = 3;                                                    // N-cm
    // In N-cm the 1 m distance prints as 100.000, and the 1 kNm moment as 1000 N times 100 cm,
    // which is 100000.
    m.Tacke[0][0] = {TTackaDijagrama{0, 0, 0, 1.0, 0, 0, 1.0, kTacRegular}};  // M 1 kNm at 1 m
    ResultSections only;
    // Only the along-members section stays on, so the row can only come from the diagram point.
    only.displacements = only.reactions = only.memberEnds = false;
    const std::string text = StaticResultsText(m, 0, only, '.');
    EXPECT_TRUE(Contains(
        text, "\r\n   100.000           0.000000          0.000000     100000.000000\r\n"));
}

TEST(StaticText, ReactionJointsAreRestrainedOrSprung) {
    TModel m = test::CantileverWithResults();
    struct Case {
        double springX, springY, springRot;
        bool listed;
    };
    // As these cases show, a joint is listed when the absolute value of springX + springY +
    // springRot exceeds 1e-6. So 1e-6 is left out, 2e-6 and 1.1e-6 are listed, and 1 and -1 cancel
    // to 0.
    const Case cases[] = {
        {0, 0, 0, false},      {1e-6, 0, 0, false},        // not above the limit
        {2e-6, 0, 0, true},    {0, 0, 5e-7 + 6e-7, true},  // the sum counts
        {1.0, -1.0, 0, false},                             // springs that cancel in the sum
        {-5.0, 0, 0, true},                                // absolute value
    };
    ResultSections reactionsOnly;
    reactionsOnly.displacements = reactionsOnly.memberEnds = reactionsOnly.alongMembers = false;
    for (const auto& c : cases) {
        // The same model is reused, so each case overwrites all three springs of joint 1 and
        // nothing carries over from the previous case.
        TCvor& tip = m.Konstrukcija.Cvor[1];
        tip.springX = c.springX;
        tip.springY = c.springY;
        tip.springRot = c.springRot;
        const std::string text = StaticResultsText(m, 0, reactionsOnly, '.');
        // A row starts after CR LF with the joint number right-aligned in ten characters, so this
        // pattern matches only a row for joint 1.
        EXPECT_EQ(Contains(text, "\r\n         1 "), c.listed) << c.springX << " " << c.springRot;
        EXPECT_TRUE(Contains(text, "\r\n         0 "));  // the fixed base always
    }
}

TEST(StaticText, SectionsAndMemberSelections) {
    TModel m = test::CantileverWithResults();
    // A second member so that selections matter.
    m.Konstrukcija.Cvor.emplace_back(4.0, 0.0);
    m.Konstrukcija.Stap.emplace_back(1, 2, 0, 0);
    // Gives the new member a diagram-point table of its own, which has no points.
    m.Tacke.resize(2);
    const ResultSections all;
    ResultSections every = all;
    every.alongSelection = {0, 1};
    every.endSelection = {0, 1};
    // The default sections print the same text as selections that name both members explicitly.
    EXPECT_EQ(StaticResultsText(m, 0, every, '.'), StaticResultsText(m, 0, all, '.'));

    ResultSections chosen = all;
    chosen.endSelection = {1, 7, -1};  // indices that do not exist are skipped
    chosen.alongMembers = false;
    const std::string text = StaticResultsText(m, 0, chosen, '.');
    // Only member 1's end forces are printed, because 7 and -1 match no member.
    EXPECT_TRUE(Contains(text, "  Memb:  1\r\n"));
    EXPECT_FALSE(Contains(text, "  Memb:  0\r\n"));
    EXPECT_FALSE(Contains(text, "Displacements and forces along members"));

    ResultSections reactionsOnly = all;
    reactionsOnly.displacements = reactionsOnly.memberEnds = reactionsOnly.alongMembers = false;
    const std::string r = StaticResultsText(m, 0, reactionsOnly, '.');
    // With only reactions on, the load-case title is followed by two " " lines and then the
    // reactions heading.
    EXPECT_TRUE(Contains(r, "Load Case: G\r\n \r\n \r\nReactions in global CS\r\n"));
    EXPECT_TRUE(AllLinesEndCrLf(r));
}

TEST(StaticText, MissingResultsReadAsZeroAndUnknownSetsAreEmpty) {
    TModel m = test::CantileverProject();  // no analysis: every result array is empty
    const std::string text = StaticResultsText(m, 1, ResultSections{}, '.');
    // Joint 1 still gets a row, with zero displacements, although no analysis has filled the
    // results.
    EXPECT_TRUE(Contains(text,
                         "\r\n         1           0.000000          0.000000          "
                         "0.000000\r\n"));
    EXPECT_TRUE(Contains(text, "  Memb:  0\r\n"));
    // A result-set index outside 0..2 gives an empty string, not an error.
    EXPECT_EQ(StaticResultsText(m, 3, ResultSections{}, '.'), "");
    EXPECT_EQ(StaticResultsText(m, -1, ResultSections{}, '.'), "");
    // A member that refers to a missing joint still prints its stored indices.
    m.Konstrukcija.Stap[0].JJ = 99;
    // The end index is printed as stored, right-aligned in ten characters, even though joint 99
    // does not exist.
    EXPECT_TRUE(Contains(StaticResultsText(m, 0, ResultSections{}, '.'), "\r\n        99 "));
}

TEST(StaticText, CopyTextStartsWithTheHeader) {
    TModel m = test::CantileverWithResults();
    m.Sistem.Jedinice = 2;
    // The header comes first, then the result sets in the order listed, so the combination (2)
    // precedes G (0).
    const std::string text = StaticCopyText(m, {2, 0}, ResultSections{}, '.');
    EXPECT_TRUE(text.starts_with("Vamora 2.7.5\r\nFile: cantilever.vmr\r\nUnits:   N-m\r\n \r\n"));
    EXPECT_LT(text.find("Load Combination: COMB1"), text.find("Load Case: G"));
}

TEST(ModalText, PeriodsOfAKnownEigenvalue) {
    TModel m = test::CantileverWithResults();
    // Eigenvalue (2 pi)^2 gives omega 6.283185, frequency 1 and period 1, printed below in that
    // order.
    m.ModalResults->VALUES = {39.4784176};  // omega = 2 pi
    // The first flag gives the period table and the second leaves out the eigenvectors.
    const std::string text = ModalResultsText(m, true, false, {}, '.');
    EXPECT_EQ(text,
              "      MODE         Eigenvalue   Circ.frq[rad/s]        Freq [1/s]        Period [s]"
              "\r\n\r\n"
              "         1       3.947842E+01          6.283185          1.000000          1.000000"
              "\r\n");
}

TEST(ModalText, OneChosenModeWithoutTheTable) {
    TModel m = test::CantileverWithResults();
    m.ModalResults->MFoundModes = 2;
    // The second eigenvalue is 4 pi^2, so mode 2 has a period of exactly 1, shown as T2.
    m.ModalResults->VALUES = {7500.0, 4.0 * 3.14159265358979323846 * 3.14159265358979323846};
    for (TCvor& c : m.Konstrukcija.Cvor)
        c.modx = c.mody = c.modfi = {0.0, 0.5};
    // Index 1 is printed one-based as "MODE: 2".
    const std::string text = ModalResultsText(m, false, true, {1}, '.');
    EXPECT_EQ(text,
              " \r\nEigenvectors\r\n\r\n  MODE: 2 T2=   1.000000\r\n"
              "     Joint                 X                 Y               phi\r\n"
              "         0          0.500000          0.500000          0.500000\r\n"
              "         1          0.500000          0.500000          0.500000\r\n");
    // With only indices that match no mode, nothing but the eigenvector heading remains.
    EXPECT_EQ(ModalResultsText(m, false, true, {5, -1}, '.'), " \r\nEigenvectors\r\n");
    // The copy text puts an empty line between the header and the modal text.
    EXPECT_TRUE(
        ModalCopyText(m, true, false, {}, '.')
            .starts_with("Vamora 2.7.5\r\nFile: cantilever.vmr\r\nUnits:  kN-m\r\n\r\n      MODE"));
}

TEST(ModalText, NoResultsAndBrokenEigenvalues) {
    TModel m = test::CantileverProject();
    // A project with no modal results gives an empty text, whichever parts are asked for.
    EXPECT_EQ(ModalResultsText(m, true, true, {}, '.'), "");
    m.ModalResults = TModalResults{};
    m.ModalResults->MFoundModes = 3;  // more than stored: only stored modes are listed
    // An eigenvalue of 0 gives omega and frequency 0, and the period is printed as INF.
    m.ModalResults->VALUES = {0.0};
    const std::string text = ModalResultsText(m, true, true, {}, '.');
    EXPECT_TRUE(
        Contains(text, "0.000000E+00          0.000000          0.000000               INF"));
    EXPECT_FALSE(Contains(text, "         2 "));
}

TEST(DynamicText, UnitsRestrainedJointsAndTitle) {
    TModel m = test::CantileverWithResults();
    m.Sistem.Jedinice = 3;  // N-cm
    TCvor& base = m.Konstrukcija.Cvor[0];
    // In N-cm, the 1 kN reaction at step 1 prints as 1000,000000.
    base.dinRx = {0, 1.0, 0};  // 1 kN
    base.dinU.clear();         // a restrained joint without a settlement: no displacements
    // In N-cm, the 0.01 m displacement at step 1 prints as 1,000000.
    m.Konstrukcija.Cvor[1].dinU = {0, 0.01, 0};  // 0.01 m
    m.Konstrukcija.Cvor[1].springX = 100.0;      // springs alone do not list a joint here
    const std::string text = DynamicResultsText(m, 1, ResultSections{}, ',');
    // The text opens with two " " lines, a rule of 76 underscores and the title. Step 1 is shown
    // as time 0,10 here, and step 50 as 5.00 below.
    EXPECT_TRUE(text.starts_with(" \r\n \r\n" + std::string(76, '_') +
                                 "\r\nDynamic analysis results at time: 0,10\r\n \r\n"));
    EXPECT_TRUE(
        Contains(text, "\r\n         1           1,000000         -0,093333"));  // 7 kN at the tip
    EXPECT_TRUE(Contains(text,
                         "\r\n         0           0,000000          0,000000          "
                         "0,000000\r\n"));
    EXPECT_TRUE(Contains(text,
                         "Reactions\r\n     Joint                 Rx                Ry"
                         "                 M\r\n         0        1000,000000"));
    const std::size_t reactions = text.find("Reactions");
    // The reactions section runs up to the next " " line; cutting it out keeps the check from
    // matching joint 1's displacement row.
    const std::string section = text.substr(reactions, text.find(" \r\n", reactions) - reactions);
    EXPECT_FALSE(Contains(section, "\r\n         1 "));
    // A time point beyond the stored steps reads zeros.
    EXPECT_TRUE(Contains(DynamicResultsText(m, 50, ResultSections{}, '.'), "at time: 5.00"));
    EXPECT_TRUE(DynamicCopyText(m, 1, ResultSections{}, '.')
                    .starts_with(
                        "Vamora 2.7.5\r\nFile: cantilever.vmr\r\nUnits:   N-cm\r\n \r\n \r\n____"));
}

}  // namespace
}  // namespace vamora

namespace vamora {
namespace {

TEST(ModalText, ListItemsAndSummary) {
    TModel m = test::CantileverWithResults();
    m.ModalResults->MFoundModes = 1;
    m.ModalResults->BrDodMod = 2;
    m.ModalResults->SSKMASA = 1;
    m.ModalResults->Iterations = 3;
    m.ModalResults->MaxError = 0.000123456;
    m.Sistem.BrojModova = 4;
    EXPECT_EQ(ModeListItem(m, 0, ','), "MODE1 T1= 0,072552");  // 2 pi / sqrt(7500)
    // MaxError is printed in E notation with three decimals, so 0.000123456 appears as 1.235E-04.
    // The labels are padded and end in a tab.
    EXPECT_EQ(ModalSummaryText(m, true, '.'),
              "Number of searched modes:        \t4\r\n"
              "Number of mass DOF:              \t1\r\n"
              "Number of found modes:           \t1\r\n"
              "Number of subspace vectors used: \t3\r\n"
              "Number of iterations:            \t3\r\n"
              "Maximal error:                   \t1.235E-04\r\n");
    m.ModalResults.reset();
    // Once the modal results are reset, the summary is empty.
    EXPECT_EQ(ModalSummaryText(m, false, '.'), "");
}

}  // namespace
}  // namespace vamora
