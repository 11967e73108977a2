// The study session walks the static run one operation at a time: walked to the end it must
// leave exactly what the automatic run leaves, its order rules must refuse steps without a
// trace, and an edited equation numbering changes the picture but not the results.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "analysis/static_run.h"
#include "analysis/study_session.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"
#include "study_fixture.h"

namespace vamora {
namespace {

/// Every step of every member in the given order, the global steps, the solution, every
/// post-processing step, then finish(). Fails the test on any message.
void WalkThrough(StudySession& s, const std::vector<int>& order) {
    RecordingMessages msg;
    for (int i : order) {
        s.select(i);
        for (int n = 1; n <= 4; ++n)
            ASSERT_TRUE(s.step(n, msg)) << "member " << i << " step " << n;
    }
    ASSERT_EQ(s.suggestion(), StudySuggestion::AddNodalForces);
    ASSERT_TRUE(s.addNodalForces());
    ASSERT_EQ(s.suggestion(), StudySuggestion::FormFixedDisplacements);
    ASSERT_TRUE(s.formFixedDisplacements());
    ASSERT_EQ(s.suggestion(), StudySuggestion::Solve);
    CountingProgress progress;
    ASSERT_TRUE(s.solve(msg, progress)) << msg.last();
    for (int i : order) {
        s.select(i);
        for (int n = 1; n <= 4; ++n)
            ASSERT_TRUE(s.postStep(n, msg)) << "member " << i << " post step " << n;
    }
    EXPECT_EQ(s.suggestion(), StudySuggestion::None);
    ASSERT_TRUE(s.finish(msg));
    EXPECT_TRUE(msg.entries.empty()) << msg.last();
}

TModel StaticReference(const TModel& input) {
    TModel m = input;
    RecordingMessages msg;
    CountingProgress progress;
    EXPECT_TRUE(StaticAnalysis(m, msg, progress)) << msg.last();
    return m;
}

/// Compares one kind of value everywhere; the tolerance is 1e-12 of the largest magnitude of
/// that kind (values that should be zero come out as rounding noise of the large ones).
class Comparison {
public:
    void add(const char* what, double actual, double expected) {
        rows_.push_back({what, actual, expected});
    }
    void check() const {
        for (const Row& r : rows_) {
            double scale = 0;
            for (const Row& o : rows_)
                if (std::string(o.what) == r.what) scale = std::max(scale, std::fabs(o.expected));
            EXPECT_NEAR(r.actual, r.expected, 1e-12 * scale) << r.what;
        }
    }

private:
    struct Row {
        const char* what;
        double actual, expected;
    };
    std::vector<Row> rows_;
};

void ExpectSameResults(const TModel& a, const TModel& b) {
    ASSERT_EQ(a.Sistem.BrAnSl, b.Sistem.BrAnSl);
    const auto columns = static_cast<std::size_t>(b.Sistem.BrAnSl);
    Comparison cmp;
    for (std::size_t j = 0; j < b.Konstrukcija.Cvor.size(); ++j) {
        const TCvor& x = a.Konstrukcija.Cvor[j];
        const TCvor& y = b.Konstrukcija.Cvor[j];
        ASSERT_EQ(x.u.size(), columns);
        for (std::size_t k = 0; k < columns; ++k) {
            cmp.add("u", x.u[k], y.u[k]);
            cmp.add("v", x.v[k], y.v[k]);
            cmp.add("fi", x.fi[k], y.fi[k]);
            cmp.add("Rx", x.ReaktSilaX[k], y.ReaktSilaX[k]);
            cmp.add("Ry", x.ReaktSilaY[k], y.ReaktSilaY[k]);
            cmp.add("Rm", x.ReaktSilaM[k], y.ReaktSilaM[k]);
        }
    }
    ASSERT_EQ(a.Tacke.size(), b.Tacke.size());
    for (std::size_t i = 0; i < b.Konstrukcija.Stap.size(); ++i) {
        const TStap& x = a.Konstrukcija.Stap[i];
        const TStap& y = b.Konstrukcija.Stap[i];
        ASSERT_EQ(x.q.size(), columns);
        ASSERT_EQ(x.Fres.size(), columns);
        EXPECT_TRUE(x.tempF.empty());
        for (std::size_t k = 0; k < columns; ++k)
            for (std::size_t n = 0; n < 6; ++n) {
                cmp.add(n % 3 == 2 ? "q rotation" : "q", x.q[k][n], y.q[k][n]);
                cmp.add("Fres", x.Fres[k][n], y.Fres[k][n]);
            }
        ASSERT_EQ(a.Tacke[i].size(), columns);
        for (std::size_t k = 0; k < columns; ++k) {
            ASSERT_EQ(a.Tacke[i][k].size(), b.Tacke[i][k].size());
            for (std::size_t p = 0; p < b.Tacke[i][k].size(); ++p) {
                const TTackaDijagrama& s = a.Tacke[i][k][p];
                const TTackaDijagrama& t = b.Tacke[i][k][p];
                EXPECT_EQ(s.l, t.l);
                EXPECT_EQ(s.TAC, t.TAC);
                cmp.add("point M", s.M, t.M);
                cmp.add("point T", s.T, t.T);
                cmp.add("point N", s.N, t.N);
                cmp.add("point u", s.u, t.u);
                cmp.add("point v", s.v, t.v);
                cmp.add("point f", s.f, t.f);
            }
        }
    }
    cmp.check();
}

TEST(StudySession, WalkThroughEqualsTheStaticRun) {
    const TModel input = test::StudyPortal();
    const TModel reference = StaticReference(input);
    StudySession s(input);
    EXPECT_EQ(s.equationCount(), 12);
    EXPECT_EQ(s.fixedCount(), 5);
    // Members in an order of the student's choosing: the sums come out the same.
    WalkThrough(s, {2, 0, 1});
    const TModel& m = s.model();
    EXPECT_TRUE(m.Sistem.PrStaticOK);
    EXPECT_TRUE(m.Sistem.ProracunatSistem);
    ExpectSameResults(m, reference);
    // The combination is the superposition 1.35 x case 1 + 1.5 x case 2.
    const TCvor& top = m.Konstrukcija.Cvor[1];
    EXPECT_NEAR(top.u[2], 1.35 * top.u[0] + 1.5 * top.u[1], 1e-15);
}

TEST(StudySession, ClosingEarlyLeavesNoResults) {
    StudySession s(test::StudyPortal());
    RecordingMessages msg;
    CountingProgress progress;
    for (int i = 0; i < s.memberCount(); ++i) {
        s.select(i);
        for (int n = 1; n <= 4; ++n)
            ASSERT_TRUE(s.step(n, msg));
    }
    s.addNodalForces();
    s.formFixedDisplacements();
    ASSERT_TRUE(s.solve(msg, progress));
    s.select(1);
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(s.postStep(n, msg));
    EXPECT_EQ(s.suggestion(), StudySuggestion::PostProcess);
    EXPECT_FALSE(s.finish(msg));
    const TModel& m = s.model();
    EXPECT_FALSE(m.Sistem.PrStaticOK);
    EXPECT_FALSE(m.Sistem.ProracunatSistem);
    for (const TCvor& c : m.Konstrukcija.Cvor)
        EXPECT_TRUE(c.u.empty() && c.ReaktSilaX.empty());
    for (const TStap& st : m.Konstrukcija.Stap)
        EXPECT_TRUE(st.q.empty() && st.Fres.empty());
    EXPECT_TRUE(m.Tacke.empty());
    EXPECT_TRUE(msg.entries.empty()) << msg.last();
}

TEST(StudySession, StepsOutOfOrderAreRefusedWithTheirMessage) {
    StudySession s(test::StudyPortal());
    const double k00 = s.systemMatrix(0, 0);
    struct Case {
        const char* name;
        std::function<bool(StudySession&, Messages&)> act;
        MessageKind kind;
        const char* text;
    };
    const Case cases[] = {
        {"step 4 on a fresh selection", [](StudySession& t, Messages& m) { return t.step(4, m); },
         MessageKind::Warning, "Step 3 is not done!"},
        {"step 2 first", [](StudySession& t, Messages& m) { return t.step(2, m); },
         MessageKind::Warning, "Step 1 is not done!"},
        {"post step before the solution",
         [](StudySession& t, Messages& m) { return t.postStep(1, m); }, MessageKind::Error,
         "Not solved!"},
        {"post step 3 before the solution",
         [](StudySession& t, Messages& m) { return t.postStep(3, m); }, MessageKind::Error,
         "Not solved!"},
    };
    for (const Case& c : cases) {
        RecordingMessages msg;
        EXPECT_FALSE(c.act(s, msg)) << c.name;
        ASSERT_EQ(msg.entries.size(), 1u) << c.name;
        EXPECT_EQ(msg.entries[0].kind, c.kind) << c.name;
        EXPECT_EQ(msg.entries[0].text, c.text) << c.name;
        EXPECT_EQ(s.stepDone(), 0) << c.name;
        EXPECT_FALSE(s.preProcessed(0)) << c.name;
        EXPECT_EQ(s.systemMatrix(0, 0), k00) << c.name;
    }

    // A step the window no longer offers is refused quietly: a member is added once, and a
    // rotation is not applied twice.
    RecordingMessages msg;
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(s.step(n, msg));
    const double added = s.systemMatrix(0, 0);
    EXPECT_FALSE(s.step(4, msg));
    EXPECT_FALSE(s.step(3, msg));
    s.select(0);
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(s.step(n, msg));  // the matrices of an added member may be looked at again
    EXPECT_FALSE(s.buttons().step[3]);
    EXPECT_FALSE(s.step(4, msg));
    EXPECT_EQ(s.systemMatrix(0, 0), added);
    EXPECT_TRUE(msg.entries.empty()) << msg.last();
}

TEST(StudySession, SolvingWaitsForEveryMemberAndBothVectors) {
    // Two members: member 1 and both global steps done, member 0 not yet.
    test::Builder b;
    b.Type(2e8, 0.01, 1e-4);
    b.Joint(0, 0, 1, 1, 1);
    b.Joint(3, 0);
    b.Joint(6, 0, 0, 1, 0);
    b.Member(0, 1);
    b.Member(1, 2);
    b.JointLoad(1, 0, 0, -10);
    StudySession s(b.m);
    RecordingMessages msg;
    CountingProgress progress;
    s.select(1);
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(s.step(n, msg));
    EXPECT_EQ(s.suggestion(), StudySuggestion::None);
    EXPECT_TRUE(s.addNodalForces());
    EXPECT_FALSE(s.addNodalForces());  // the loads go in once
    EXPECT_TRUE(s.formFixedDisplacements());
    EXPECT_FALSE(s.buttons().solve);
    EXPECT_FALSE(s.buttons().editDofs);
    EXPECT_FALSE(s.solve(msg, progress));
    EXPECT_FALSE(s.solved());
    s.select(0);
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(s.step(n, msg));
    EXPECT_EQ(s.suggestion(), StudySuggestion::Solve);
    EXPECT_TRUE(s.buttons().solve);
    ASSERT_TRUE(s.solve(msg, progress));
    EXPECT_FALSE(s.buttons().preProcessingPanel);
    EXPECT_EQ(s.suggestion(), StudySuggestion::PostProcess);
    // Post steps in order only.
    EXPECT_FALSE(s.postStep(2, msg));
    EXPECT_EQ(msg.last(), "Step 1 is not done!");
    EXPECT_TRUE(s.postStep(1, msg));
    EXPECT_TRUE(s.postStep(2, msg));
    EXPECT_FALSE(s.postStep(2, msg));  // turning q to local twice would be wrong
    EXPECT_FALSE(s.buttons().postStep[1]);
    EXPECT_TRUE(s.buttons().postStep[2]);
}

TEST(StudySession, SingularSystemCanBeSolvedAgainAfterTheMessage) {
    StudySession s(test::StudyMechanism());
    RecordingMessages msg;
    CountingProgress progress;
    s.select(0);
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(s.step(n, msg));
    s.addNodalForces();
    s.formFixedDisplacements();
    const TMatrica before = s.forceVector();
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(s.solve(msg, progress));
        EXPECT_FALSE(s.solved());
        EXPECT_TRUE(s.buttons().solve);
        EXPECT_TRUE(s.buttons().preProcessingPanel);
        EXPECT_EQ(s.forceVector(), before);
        EXPECT_TRUE(s.model().Konstrukcija.Cvor[0].u.empty());
    }
    ASSERT_EQ(msg.count(MessageKind::Error), 2);
    EXPECT_EQ(msg.last().rfind(kSingularMessage, 0), 0u) << msg.last();
    EXPECT_FALSE(s.finish(msg));
}

TEST(StudySession, ResetStartsOverButKeepsTheNumbers) {
    StudySession s(test::StudyPortal());
    RecordingMessages msg;
    const TIDMatrica ID = s.equationNumbers();
    const double spring = s.systemMatrix(s.equationNumbers()[2][2], s.equationNumbers()[2][2]);
    EXPECT_EQ(spring, 5000);  // the springs are in the matrix from the start
    s.select(2);
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(s.step(n, msg));
    s.addNodalForces();
    s.reset();
    EXPECT_EQ(s.selected(), 0);
    EXPECT_FALSE(s.preProcessed(2));
    EXPECT_FALSE(s.nodalLoadsAdded());
    EXPECT_TRUE(s.dofEditEnabled());
    EXPECT_EQ(s.equationNumbers(), ID);
    for (std::int32_t r = 0; r < s.equationCount(); ++r)
        for (std::int32_t c = 0; c < s.equationCount(); ++c)
            EXPECT_EQ(s.systemMatrix(r, c), r == c && r == ID[2][2] ? spring : 0.0);
    for (const auto& column : s.forceVector())
        for (long double v : column)
            EXPECT_EQ(v, 0.0L);
}

TEST(StudySession, DofTableChecks) {
    const TModel m = test::StudyPortal();
    // Joint 0 fixed (3 fixed DOFs), joint 3 pinned: 7 free (0..6), 5 fixed (7..11).
    const std::string valid = "0,7,8,9\n1,0,1,2\n2,3,4,5\n3,10,11,6\n";
    EXPECT_TRUE(CheckDofTable(m, valid).ok);
    EXPECT_TRUE(CheckDofTable(m, "\n 0 , 7, 8 ,9\r\n1,0,1,2\n\n2,3,4,5\n3,10,11,6\nextra").ok);
    const std::string head = "Unacceptable array of DOFs!\n\r";
    struct Case {
        const char* text;
        std::string detail;
    };
    const Case cases[] = {
        {"0,7,8,9\n1,0,1,2\n2,3,4,2\n3,10,11,6\n", "Repeated DOF number 2"},
        {"0,7,8,9\n1,0,1,2\n2,3,4,5\n3,10,11,7\n", "7 is out of range for free DOF"},
        {"0,7,8,9\n1,0,1,2\n2,3,4,-1\n3,10,11,6\n", "-1 is out of range for free DOF"},
        {"0,6,8,9\n1,0,1,2\n2,3,4,5\n3,10,11,7\n", "6 is out of range for fixed DOF"},
        {"0,7,8,12\n1,0,1,2\n2,3,4,5\n3,10,11,6\n", "12 is out of range for fixed DOF"},
        {"0,7,8,9\n1,0,1,2\n2,3,4,5\n", "There must be one line for each of the 4 joints."},
        {"0,7,8,9\n1,0,1,2\n2,3,4,5\n4,10,11,6\n", "Joint 4 does not exist."},
        {"0,7,8,9\n1,0,1,2\n1,3,4,5\n3,10,11,6\n", "Joint 1 is listed twice."},
        {"0,7,8,9\n1,0,1\n2,3,4,5\n3,10,11,6\n",
         "Line 2 cannot be read: \"1,0,1\". Write the joint and its three DOF numbers separated "
         "by commas."},
        {"0,7,8,9\n1,0,x,2\n2,3,4,5\n3,10,11,6\n",
         "Line 2 cannot be read: \"1,0,x,2\". Write the joint and its three DOF numbers "
         "separated by commas."},
        {"0,7,8,9\n1,0,1,2\n2,3,4,5\n3,10,11,99999999999999999999\n",
         "Line 4 cannot be read: \"3,10,11,99999999999999999999\". Write the joint and its three "
         "DOF numbers separated by commas."},
    };
    for (const Case& c : cases) {
        const DofTableCheck r = CheckDofTable(m, c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.message, head + c.detail) << c.text;
    }
}

TEST(StudySession, EditedNumbersChangeThePictureNotTheResults) {
    const TModel input = test::StudyPortal();
    const TModel reference = StaticReference(input);
    StudySession s(input);
    RecordingMessages msg;
    EXPECT_EQ(DofTableText(s.equationNumbers()), "0,7,8,9\n1,0,1,2\n2,3,4,5\n3,10,11,6\n");

    // A repeated number is refused with its message and changes nothing.
    const TIDMatrica before = s.equationNumbers();
    EXPECT_FALSE(s.setEquationNumbers("0,7,8,9\n1,0,1,2\n2,3,4,2\n3,10,11,6\n", msg));
    EXPECT_EQ(msg.last(), "Unacceptable array of DOFs!\n\rRepeated DOF number 2");
    EXPECT_EQ(s.equationNumbers(), before);

    // The top joints numbered the other way round: member 1 (joints 1 and 2) gets the numbers
    // 3..5 at its start and 0..2 at its end, and its rows reach further left.
    s.select(1);
    ASSERT_TRUE(s.step(1, msg));
    ASSERT_TRUE(s.setEquationNumbers("0,9,8,7\n1,3,4,5\n2,0,1,2\n3,11,10,6\n", msg));
    EXPECT_EQ(s.selected(), 1);
    EXPECT_EQ(s.stepDone(), 1);  // the element matrices do not depend on the numbers
    EXPECT_EQ(s.memberCode(1), (std::array<std::int32_t, 6>{3, 4, 5, 0, 1, 2}));
    EXPECT_EQ(s.memberCode(2), (std::array<std::int32_t, 6>{11, 10, 6, 0, 1, 2}));
    EXPECT_EQ(s.systemMatrix(2, 2), 5000);  // joint 2's spring moved with its rotation
    // Before any addition every row is its diagonal only.
    for (std::int32_t r = 0; r < s.equationCount(); ++r)
        EXPECT_EQ(s.profileFirst(r), r);
    RecordingMessages quiet;
    WalkThrough(s, {0, 1, 2});
    // Row 3 (joint 1, x) couples with joint 2's equations 0..2 now.
    EXPECT_EQ(s.profileFirst(3), 0);
    EXPECT_EQ(s.profileFirst(0), 0);
    ExpectSameResults(s.model(), reference);
    // After the first addition the numbers stay as they are.
    EXPECT_FALSE(s.setEquationNumbers("0,7,8,9\n1,0,1,2\n2,3,4,5\n3,10,11,6\n", quiet));
    EXPECT_TRUE(quiet.entries.empty());
}

}  // namespace
}  // namespace vamora
