// Properties of the static run on generated frames (equilibrium, independence of the internal
// equation order) and its failures.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "analysis/static_run.h"
#include "analysis_builder.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

/// A frame of `storeys` x `bays` with random joint loads in two cases, uniform "Global Y"
/// loads on the beams, global point loads on the columns, a settlement, a spring and a
/// rotated roller; joints numbered in a random order when `shuffle` is set.
test::Builder RandomFrame(int storeys, int bays, unsigned seed, bool shuffle) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-20, 20);
    test::Builder b(2);
    b.Type(2e8, 0.02, 2e-4);
    b.Type(3e7, 0.12, 1.6e-3);
    const int nx = bays + 1, n = nx * (storeys + 1);
    std::vector<int> label(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
        label[static_cast<std::size_t>(j)] = j;
    if (shuffle) std::shuffle(label.begin(), label.end(), rng);
    std::vector<std::pair<double, double>> xy(static_cast<std::size_t>(n));
    for (int s = 0; s <= storeys; ++s)
        for (int c = 0; c < nx; ++c)
            xy[static_cast<std::size_t>(label[static_cast<std::size_t>(s * nx + c)])] = {
                5.0 * c + 0.3 * s, 3.2 * s};
    for (int j = 0; j < n; ++j) {
        const bool base = xy[static_cast<std::size_t>(j)].second == 0;
        b.Joint(xy[static_cast<std::size_t>(j)].first, xy[static_cast<std::size_t>(j)].second, base,
                base, base);
    }
    auto at = [&](int s, int c) { return label[static_cast<std::size_t>(s * nx + c)]; };
    // Last base joint: a roller on a 20 degree incline with a rotational spring; first base
    // joint settles in case 1.
    TCvor& roller = b.m.Konstrukcija.Cvor[static_cast<std::size_t>(at(0, bays))];
    roller.Rx = 0;
    roller.Rt = 0;
    roller.csRotation = 20 * std::acos(-1.0) / 180;
    roller.springRot = 4e4;
    b.Settlement(at(0, 0), 1, 0.002, -0.005, 0.001);
    for (int s = 1; s <= storeys; ++s)
        for (int c = 0; c < nx; ++c) {
            const int col = b.Member(at(s - 1, c), at(s, c), 0);
            b.MemberPoint(col, s % 2, u(rng), u(rng), u(rng), 1.1, true);
            b.JointLoad(at(s, c), 0, u(rng), u(rng), u(rng));
            b.JointLoad(at(s, c), 1, u(rng), 0, 0);
            if (c > 0) b.Distributed(b.Member(at(s, c - 1), at(s, c), 1), 0, -15, -15, 3);
        }
    b.Combination({1.2, 0.8});
    return b;
}

/// Applied loads and reactions of one case, as global force sums and moment about the origin.
struct Balance {
    double fx = 0, fy = 0, m = 0, scale = 0;
    void add(double x, double y, double X, double Y, double M) {
        fx += X;
        fy += Y;
        m += x * Y - y * X + M;
        scale = std::max(
            {scale, std::fabs(X), std::fabs(Y), std::fabs(M), std::fabs(x * Y), std::fabs(y * X)});
    }
};

Balance Equilibrium(const TModel& m, int c) {
    Balance bal;
    const auto& joints = m.Konstrukcija.Cvor;
    for (const TCvor& j : joints) {
        const double cs = std::cos(j.csRotation), sn = std::sin(j.csRotation);
        auto global = [&](double X, double Y, double M) {
            bal.add(j.X, j.Y, cs * X - sn * Y, sn * X + cs * Y, M);
        };
        global(j.ReaktSilaX[static_cast<std::size_t>(c)], j.ReaktSilaY[static_cast<std::size_t>(c)],
               j.ReaktSilaM[static_cast<std::size_t>(c)]);
        for (int l : j.PridruzenoOpterecenje) {
            const TOpterecenje& o = m.Opterecenje[static_cast<std::size_t>(l)];
            if (o.SlucajOpt == c && o.VrstaOpt == vrKonc) global(o.X, o.Y, o.M);
        }
    }
    for (const TStap& s : m.Konstrukcija.Stap) {
        const TCvor& a = joints[static_cast<std::size_t>(s.JI)];
        const TCvor& e = joints[static_cast<std::size_t>(s.JJ)];
        const double L = s.Len(joints), cx = (e.X - a.X) / L, cy = (e.Y - a.Y) / L;
        for (int l : s.PridruzenoOpterecenje) {
            const TOpterecenje& o = m.Opterecenje[static_cast<std::size_t>(l)];
            if (o.SlucajOpt != c) continue;
            if (o.VrstaOpt == vrKonc)  // global components at distance l1
                bal.add(a.X + cx * o.l1, a.Y + cy * o.l1, o.X, o.Y, o.M);
            if (o.VrstaOpt == vrRasp)  // uniform global Y over the whole member
                bal.add((a.X + e.X) / 2, (a.Y + e.Y) / 2, 0, o.X * L, 0);
        }
    }
    return bal;
}

TEST(StaticRunProperties, ReactionsBalanceTheLoadsOfEveryColumn) {
    for (bool shuffle : {false, true}) {
        test::Builder b = RandomFrame(4, 3, 11, shuffle);
        RecordingMessages msg;
        CountingProgress progress;
        ASSERT_TRUE(StaticAnalysis(b.m, msg, progress)) << msg.last();
        for (int c = 0; c < 2; ++c) {
            const Balance bal = Equilibrium(b.m, c);
            EXPECT_NEAR(bal.fx, 0, 1e-9 * bal.scale) << "case " << c;
            EXPECT_NEAR(bal.fy, 0, 1e-9 * bal.scale) << "case " << c;
            EXPECT_NEAR(bal.m, 0, 1e-9 * bal.scale) << "case " << c;
        }
    }
}

TEST(StaticRunProperties, InternalOrderDoesNotChangeResults) {
    test::Builder ordered = RandomFrame(5, 4, 5, true);
    test::Builder plain = ordered;
    RecordingMessages msg;
    CountingProgress progress;
    StaticWork rcm, identity;
    identity.bandwidthOrder = false;
    ASSERT_TRUE(StaticAnalysis(ordered.m, msg, progress, &rcm));
    ASSERT_TRUE(StaticAnalysis(plain.m, msg, progress, &identity));
    EXPECT_LT(rcm.L.Size(), identity.L.Size());  // shuffled joints: a much wider plain profile
    EXPECT_EQ(rcm.ID, identity.ID);              // the user's equation numbers do not move
    for (std::size_t j = 0; j < ordered.m.Konstrukcija.Cvor.size(); ++j) {
        const TCvor& a = ordered.m.Konstrukcija.Cvor[j];
        const TCvor& p = plain.m.Konstrukcija.Cvor[j];
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(a.u[k], p.u[k], 1e-12 * (1 + std::fabs(p.u[k])));
            EXPECT_NEAR(a.fi[k], p.fi[k], 1e-12 * (1 + std::fabs(p.fi[k])));
            EXPECT_NEAR(a.ReaktSilaY[k], p.ReaktSilaY[k], 1e-9 * (1 + std::fabs(p.ReaktSilaY[k])));
        }
    }
}

TEST(StaticRunProperties, MoreEquationsThanSixteenBitNumbersHold) {
    // A continuous beam over 11,000 supports (33,000 equations): the supports together carry
    // the whole load q * length, and far from the ends each carries q * span.
    const int n = 11000;
    const double span = 1.5, q = 4;
    test::Builder b;
    b.Type(2e8, 0.01, 1e-4);
    for (int j = 0; j < n; ++j)
        b.Joint(j * span, 0, j == 0, 1, 0);
    for (int j = 0; j + 1 < n; ++j)
        b.Distributed(b.Member(j, j + 1), 0, -q, -q, 3);
    RecordingMessages msg;
    CountingProgress progress;
    ASSERT_TRUE(StaticAnalysis(b.m, msg, progress)) << msg.last();
    double sum = 0;
    for (const TCvor& c : b.m.Konstrukcija.Cvor)
        sum += c.ReaktSilaY[0];
    EXPECT_NEAR(sum, q * span * (n - 1), 1e-9 * q * span * n);
    EXPECT_NEAR(b.m.Konstrukcija.Cvor[n / 2].ReaktSilaY[0], q * span, 1e-9 * q * span);
    EXPECT_EQ(progress.position, progress.maximum);
}

TEST(StaticRunProperties, FailedRunsLeaveNoResults) {
    struct Case {
        const char* name;
        void (*edit)(test::Builder&);
        const char* message;
    };
    const Case cases[] = {
        {"sliding mechanism: no support along x",
         [](test::Builder& b) { b.m.Konstrukcija.Cvor[0].Rx = 0; }, kSingularMessage},
        {"soft structure: every pivot below 0.01",
         [](test::Builder& b) { b.m.TipStapa[0].E = 1e-3; }, kSingularMessage},
        {"both axial ends released: condensation meets a zero pivot",
         [](test::Builder& b) { b.m.Konstrukcija.Stap[0].IndexVeza = 0x90; },
         "__Matrica stapa je singularna !"},
        // Values that are not finite are named before any equation is formed.
        {"a load that is not a number",
         [](test::Builder& b) { b.JointLoad(1, 0, std::nan(""), 0); },
         "Load 1: X is not a finite number!"},
        {"an infinite load",
         [](test::Builder& b) { b.JointLoad(1, 0, 0, std::numeric_limits<double>::infinity()); },
         "Load 1: Y is not a finite number!"},
        {"a load whose moment overflows", [](test::Builder& b) { b.JointLoad(1, 0, 0, -1e308); },
         kNotSolvableMessage},
    };
    for (const Case& c : cases) {
        // A pinned beam A-B-C: A pinned, C on a roller.
        test::Builder b;
        b.Type(2e8, 0.01, 1e-4);
        b.Joint(0, 0, 1, 1, 0);
        b.Joint(4, 0);
        b.Joint(8, 0, 0, 1, 0);
        b.Member(0, 1);
        b.Member(1, 2);
        b.JointLoad(1, 0, 0, -10);
        c.edit(b);
        RecordingMessages msg;
        CountingProgress progress;
        EXPECT_FALSE(StaticAnalysis(b.m, msg, progress)) << c.name;
        EXPECT_FALSE(b.m.Sistem.PrStaticOK) << c.name;
        // A singular matrix's message may go on to name the place.
        const auto shown = [&msg](const std::string& text) {
            for (const auto& e : msg.entries)
                if (e.text == text || e.text.rfind(text + "\nIt is singular at ", 0) == 0)
                    return true;
            return false;
        };
        EXPECT_TRUE(shown(c.message)) << c.name << ": " << msg.last();
        EXPECT_TRUE(b.m.Konstrukcija.Cvor[1].u.empty()) << c.name;
        EXPECT_TRUE(b.m.Konstrukcija.Stap[0].Fres.empty()) << c.name;
        EXPECT_TRUE(b.m.Tacke.empty()) << c.name;
    }
}

}  // namespace
}  // namespace vamora
