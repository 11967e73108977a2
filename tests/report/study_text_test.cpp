// The texts of the study window: fixed fields a student can read column by column, the
// matrices of a member checked against the beam formulas.

#include <gtest/gtest.h>

#include <sstream>

#include "analysis/study_fixture.h"
#include "analysis/study_session.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"
#include "report/number_text.h"
#include "report/study_text.h"

namespace vamora {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// Right-aligns each value in a field of 15.
std::string Fields(std::initializer_list<const char*> values) {
    std::string s;
    for (const char* v : values)
        s += std::string(15 - std::string(v).size(), ' ') + v;
    return s;
}

void AddEveryMember(StudySession& s) {
    RecordingMessages msg;
    for (int i = 0; i < s.memberCount(); ++i) {
        s.select(i);
        for (int n = 1; n <= 4; ++n)
            ASSERT_TRUE(s.step(n, msg));
    }
}

TEST(StudyText, LocalMatrixIsSixLinesOfSixFields) {
    StudySession s(test::StudyPortal());
    RecordingMessages msg;
    s.select(0);
    ASSERT_TRUE(s.step(1, msg));
    // Left column, L = 4 m, E = 2.1e8 kN/m2, A = 0.012 m2, I = 2.4e-4 m4:
    // EA/L = 630000, 12EI/L^3 = 9450, 6EI/L^2 = 18900, 4EI/L = 50400, 2EI/L = 25200.
    const auto lines = Lines(ElementMatrixText(s.localMatrix(), ','));
    ASSERT_EQ(lines.size(), 6u);
    for (const std::string& l : lines)
        EXPECT_EQ(l.size(), 90u);
    EXPECT_EQ(lines[0],
              Fields({"630000,0000", "0,0000", "0,0000", "-630000,0000", "0,0000", "0,0000"}));
    EXPECT_EQ(lines[1],
              Fields({"0,0000", "9450,0000", "18900,0000", "0,0000", "-9450,0000", "18900,0000"}));
    EXPECT_EQ(lines[5], Fields({"0,0000", "18900,0000", "25200,0000", "0,0000", "-18900,0000",
                                "50400,0000"}));
}

TEST(StudyText, LoadVectorsUnderTheCaseNames) {
    StudySession s(test::StudyPortal());
    RecordingMessages msg;
    s.select(1);  // the beam, L = 6 m, 12 kN/m downwards in case 1
    ASSERT_TRUE(s.step(1, msg));
    const auto lines = Lines(ElementLoadText(s.model(), s.localLoads(), '.'));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], Fields({"CASE1", "CASE2"}));
    EXPECT_EQ(lines[1], std::string(30, '-'));
    // Fixed-end loads of q = -12 over L = 6: qL/2 = -36 at each end, qL^2/12 = -36 and +36.
    EXPECT_EQ(lines[3].substr(0, 15), Fields({"-36.0000"}));
    EXPECT_EQ(lines[4].substr(0, 15), Fields({"-36.0000"}));
    EXPECT_EQ(lines[7].substr(0, 15), Fields({"36.0000"}));
}

TEST(StudyText, StoredProfileListsTheRowFromItsDiagonal) {
    StudySession s(test::StudyPortal());
    // Before any addition every row is one stored value.
    for (std::int32_t r = 0; r < s.equationCount(); ++r)
        EXPECT_EQ(SystemMatrixLine(s, r, true, '.').size(), 15u) << r;
    AddEveryMember(s);
    // Equation 0 (joint 1, x) couples no lower equation: one value, its diagonal.
    EXPECT_EQ(SystemMatrixLine(s, 0, true, '.'), FormatText("%15.4f", {s.systemMatrix(0, 0)}, '.'));
    // Equation 3 (joint 2, x) reaches back to joint 1's equations 0..2 through the beam:
    // K(3,3), K(3,2), K(3,1), K(3,0).
    EXPECT_EQ(s.profileFirst(3), 0);
    std::string expected;
    for (int c = 3; c >= 0; --c)
        expected += FormatText("%15.4f", {s.systemMatrix(3, c)}, '.');
    EXPECT_EQ(SystemMatrixLine(s, 3, true, '.'), expected);
    // The full matrix: every line has all 12 columns, and it is symmetric.
    const auto full = Lines(SystemMatrixText(s, false, '.'));
    ASSERT_EQ(full.size(), 12u);
    EXPECT_EQ(full[0].size(), 12u * 15u);
    EXPECT_EQ(full[3].substr(0, 15), full[0].substr(45, 15));
}

TEST(StudyText, VectorsAndResults) {
    StudySession s(test::StudyPortal());
    AddEveryMember(s);
    s.addNodalForces();
    s.formFixedDisplacements();
    // The joint load of 10 kN on joint 1 along x (equation 0) in case 1.
    const auto forces =
        Lines(VectorText(s.model(), s.forceVector(), s.equationCount(), false, '.'));
    ASSERT_EQ(forces.size(), 14u);
    EXPECT_EQ(forces[0], Fields({"CASE1", "CASE2"}));
    EXPECT_EQ(forces[2].substr(0, 15),
              FormatText("%15.4f", {static_cast<double>(s.forceVector()[0][0])}, '.'));
    // The settlement of joint 3 in case 2: its x (equation 10) and y (equation 11).
    const auto disp =
        Lines(VectorText(s.model(), s.displacementVector(), s.equationCount(), true, '.'));
    EXPECT_EQ(disp[2 + 10], Fields({"0.000000", "0.004000"}));
    EXPECT_EQ(disp[2 + 11], Fields({"0.000000", "-0.010000"}));

    RecordingMessages msg;
    CountingProgress progress;
    ASSERT_TRUE(s.solve(msg, progress));
    s.select(0);
    ASSERT_TRUE(s.postStep(1, msg));
    const auto q = Lines(MemberDisplacementText(s.model(), s.model().Konstrukcija.Stap[0].q, '.'));
    ASSERT_EQ(q.size(), 8u);
    EXPECT_EQ(q[2], Fields({"0.000000", "0.000000"}));  // the fixed base does not move
    for (int n = 2; n <= 4; ++n)
        ASSERT_TRUE(s.postStep(n, msg));
    const auto along = Lines(AlongMemberText(s.model(), 0, '.'));
    const std::size_t points = s.model().Tacke[0][0].size();
    ASSERT_EQ(along.size(), 2 * (2 + points));
    EXPECT_EQ(along[0], "CASE1");
    EXPECT_EQ(along[1], "length" + Fields({"M", "T", "N", "u", "v", "f"}));
    EXPECT_EQ(along[2].substr(0, 6), "  0.00");
    EXPECT_EQ(along[2].size(), 6u + 6u * 15u);
}

TEST(StudyText, Labels) {
    StudySession s(test::StudyPortal());
    EXPECT_EQ(TileTitle(2), "Element 2");
    EXPECT_EQ(TileJointLabel("JI", 1, s.equationNumbers()), "JI= 1; DOF[0,1,2]");
    EXPECT_EQ(TileJointLabel("JJ", 3, s.equationNumbers()), "JJ= 3; DOF[10,11,6]");
    EXPECT_EQ(SelectedLabel(1), "Selected Element: 1");
    EXPECT_EQ(ProcessedLabel(true), "Processed: True");
    EXPECT_EQ(PostProcessedLabel(false), "Post processed: False");
    EXPECT_EQ(FreeRangeLabel(s), "Possible range for free DOFs: 0 - 6");
    EXPECT_EQ(FixedRangeLabel(s), "Possible range for fixed DOFs: 7 - 11");
    EXPECT_EQ(SuggestionHint(StudySuggestion::Solve),
              "      Solve system of equations        \r\n ");
    EXPECT_EQ(SuggestionHint(StudySuggestion::None), "");
    EXPECT_EQ(StudyHelpLines().size(), 27u);
}

}  // namespace
}  // namespace vamora
