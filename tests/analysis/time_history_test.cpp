#include "analysis/time_history.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/dynamic_loads.h"
#include "analysis/member_results.h"
#include "analysis/modal_analysis.h"
#include "analysis/modal_fixture.h"
#include "analysis/static_run.h"
#include "files/file_io.h"
#include "files/project_reader.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"

namespace vamora {
namespace {

using test::MassFrame;

constexpr double kE = 2e8, kI = 1e-4, kL = 3.0, kMass = 10.0;
const double kCantilever = 3 * kE * kI / (kL * kL * kL);  // tip stiffness 3 E I / L^3

/// Cantilever column with a tip mass: joint 0 fixed base, joint 1 tip (nodal axes rotated by
/// `rot`). A single-degree-of-freedom oscillator in global X.
void Cantilever(MassFrame& f, double rot = 0) {
    const int a = f.joint(0, 0, 1, 1, 1), b = f.joint(0, kL);
    f.m.Konstrukcija.Cvor[1].csRotation = rot;
    f.member(a, b);
    f.mass(b, kMass, kMass);
    f.m.Sistem.BrojModova = 1;
}

void SetLoad(MassFrame& f, int type, std::vector<double> t, std::vector<double> v, int slucaj = 0) {
    f.m.Sistem.DinLoadType = type;
    TDinamickoOpterecenje d;
    d.SlucajOpt = slucaj;
    d.Time = std::move(t);
    d.Value = std::move(v);
    f.m.DinamickoOpterecenje.push_back(d);
    f.m.Sistem.BrojDinOpt = static_cast<int>(f.m.DinamickoOpterecenje.size());
}

/// A point load (X, Y, M) of case `slucaj` on joint j.
void JointLoad(MassFrame& f, int j, double X, double Y = 0, int slucaj = 0) {
    TOpterecenje o;
    o.VrstaOpt = vrKonc;
    o.X = X;
    o.Y = Y;
    o.SlucajOpt = slucaj;
    f.m.Opterecenje.push_back(o);
    f.m.Sistem.BrojOpterecenja = static_cast<int>(f.m.Opterecenje.size());
    f.m.Konstrukcija.Cvor[static_cast<std::size_t>(j)].PridruzenoOpterecenje.push_back(
        static_cast<int>(f.m.Opterecenje.size()) - 1);
}

/// Step response of a damped oscillator (w^2 = omega2) with static deflection u0:
/// u = u0 (1 - e^(-zeta w t) (cos wD t + zeta / sqrt(1 - zeta^2) sin wD t)).
/// Evaluated in extended precision so that the phase w t stays exact to well below 1e-9 even
/// at t = 3e7 s.
double StepResponse(double u0, double omega2, double zeta, double t) {
    const long double z = zeta, w = std::sqrt(static_cast<long double>(omega2)),
                      wd = w * std::sqrt(1 - z * z), tl = t;
    return static_cast<double>(
        u0 * (1 - std::exp(-z * w * tl) *
                      (std::cos(wd * tl) + z / std::sqrt(1 - z * z) * std::sin(wd * tl))));
}

TEST(TimeHistory, StepLoadAndGroundAccelerationOnAnOscillator) {
    const double w2 = kCantilever / kMass;
    for (double zeta : {0.0, 0.05}) {
        {
            // Step force F at the tip: u = F/k (1 - ...), base reaction -k u.
            MassFrame f(kE, 0.01, kI);
            Cantilever(f);
            const double F = 5.0;
            JointLoad(f, 1, F);
            SetLoad(f, 0, {0, 100}, {1, 1});
            f.m.Sistem.DRatio = zeta;
            f.m.Sistem.TimeStep = 0.01;
            f.m.Sistem.BrTimeStep = 300;
            TDinanaliza an;
            ASSERT_TRUE(an.DinamickaAnaliza(f.m, f.msg, f.progress)) << f.msg.last();
            const auto& tip = f.m.Konstrukcija.Cvor[1];
            const auto& base = f.m.Konstrukcija.Cvor[0];
            ASSERT_EQ(tip.dinU.size(), 301u);
            EXPECT_TRUE(tip.dinRx.empty());
            EXPECT_TRUE(base.dinU.empty());
            for (std::size_t t = 0; t <= 300; t += 7) {
                const double u = StepResponse(F / kCantilever, w2, zeta, 0.01 * t);
                EXPECT_NEAR(tip.dinU[t], u, 1e-9 * F / kCantilever) << zeta << " " << t;
                // Reaction = K_rf u minus the load on the support (none here).
                EXPECT_NEAR(base.dinRx[t], -kCantilever * tip.dinU[t], 1e-6 * F) << t;
            }
            EXPECT_TRUE(f.m.Sistem.ProracunatDinSistem);
            EXPECT_TRUE(f.m.Sistem.PrDynaOK);
        }
        {
            // Constant ground acceleration a0: relative displacement of a step force -m a0.
            MassFrame f(kE, 0.01, kI);
            Cantilever(f);
            const double a0 = 2.0;
            SetLoad(f, 1, {0, 100}, {a0, a0});
            f.m.Sistem.DRatio = zeta;
            f.m.Sistem.TimeStep = 0.02;
            f.m.Sistem.BrTimeStep = 200;
            TDinanaliza an;
            ASSERT_TRUE(an.DinamickaAnaliza(f.m, f.msg, f.progress)) << f.msg.last();
            for (std::size_t t = 0; t <= 200; t += 9) {
                const double u = StepResponse(-kMass * a0 / kCantilever, w2, zeta, 0.02 * t);
                EXPECT_NEAR(f.m.Konstrukcija.Cvor[1].dinU[t], u, 1e-9 * kMass * a0 / kCantilever);
            }
        }
    }
}

TEST(TimeHistory, HugeTimeStepsFollowTheOscillatorClosedForm) {
    // Steps of 1e4 s and 1e6 s: e^(zeta w t) is far beyond any floating range, yet the run
    // ends normally and every time point is the closed-form step response with w^2 the
    // computed eigenvalue (itself k/m): a tip force F gives u0 = F/k and the base reaction
    // -k u; a constant ground acceleration a0 gives u0 = -m a0 / k.
    struct Case {
        double dt, zeta;
        bool ground;
    };
    const Case cases[] = {{1e4, 0.0, false},  {1e4, 0.05, false}, {1e6, 0.0, false},
                          {1e6, 0.05, false}, {1e4, 0.02, true},  {1e6, 0.0, true}};
    for (const Case& c : cases) {
        MassFrame f(kE, 0.01, kI);
        Cantilever(f);
        const double F = 5.0, a0 = 2.0;
        if (c.ground) {
            SetLoad(f, 1, {0, 1}, {a0, a0});
        } else {
            JointLoad(f, 1, F);
            SetLoad(f, 0, {0, 1}, {1, 1});
        }
        f.m.Sistem.DRatio = c.zeta;
        f.m.Sistem.TimeStep = c.dt;
        f.m.Sistem.BrTimeStep = 30;
        TDinanaliza an;
        ASSERT_TRUE(an.DinamickaAnaliza(f.m, f.msg, f.progress)) << f.msg.last();
        const double w2 = f.m.ModalResults->VALUES[0];
        ASSERT_NEAR(w2, kCantilever / kMass, 1e-9 * kCantilever / kMass);
        const double k = kMass * w2;  // the stiffness the computed mode stands for
        const double u0 = c.ground ? -kMass * a0 / k : F / k;
        const auto& tip = f.m.Konstrukcija.Cvor[1];
        const auto& base = f.m.Konstrukcija.Cvor[0];
        ASSERT_EQ(tip.dinU.size(), 31u);
        for (std::size_t t = 0; t <= 30; ++t) {
            const double u = StepResponse(u0, w2, c.zeta, c.dt * static_cast<double>(t));
            EXPECT_NEAR(tip.dinU[t], u, 1e-9 * std::fabs(u0)) << c.dt << " " << c.zeta << " " << t;
            EXPECT_NEAR(base.dinRx[t], -k * tip.dinU[t], 1e-6 * k * std::fabs(u0)) << t;
        }
        EXPECT_TRUE(f.m.Sistem.ProracunatDinSistem);
    }
}

TEST(TimeHistory, ResultsThatOverflowFailTheRun) {
    // A tip mass of 1e4 t (w^2 = k/m = 0.22, mode value 1/sqrt(m) = 0.01) under a constant
    // ground acceleration a: the modal force is -100 a and the tip swings up to 2 m a / k.
    // a = 1e305 keeps the modal response finite but the reactions (about 8889 u) overflow;
    // a = 1e307 overflows the modal force itself.
    struct Case {
        double a;
        const char* message;  // expected message (prefix)
    };
    const Case cases[] = {
        {1e305, "Dynamic analysis failed: the X reaction of joint 0 at time point "},
        {1e307,
         "Dynamic analysis failed: the response of mode 1 at time point 1 is not a "
         "finite number."},
    };
    for (const Case& c : cases) {
        MassFrame f(kE, 0.01, kI);
        const int base = f.joint(0, 0, 1, 1, 1), tip = f.joint(0, kL);
        f.member(base, tip);
        f.mass(tip, 1e4);
        f.m.Sistem.BrojModova = 1;
        SetLoad(f, 1, {0, 100}, {c.a, c.a});
        f.m.Sistem.DRatio = 0;
        f.m.Sistem.TimeStep = 0.5;
        f.m.Sistem.BrTimeStep = 40;
        TDinanaliza an;
        EXPECT_FALSE(an.DinamickaAnaliza(f.m, f.msg, f.progress)) << c.a;
        ASSERT_FALSE(f.msg.entries.empty());
        EXPECT_EQ(f.msg.entries.back().kind, MessageKind::Error);
        EXPECT_EQ(f.msg.last().rfind(c.message, 0), 0u) << f.msg.last();
        EXPECT_FALSE(f.m.Sistem.PrDynaOK);
        EXPECT_FALSE(f.m.Sistem.ProracunatDinSistem);
        for (const auto& j : f.m.Konstrukcija.Cvor) {
            EXPECT_TRUE(j.dinU.empty());
            EXPECT_TRUE(j.dinRx.empty());
        }
        EXPECT_TRUE(f.m.Konstrukcija.Stap[0].dinFres.empty());
    }
}

TEST(TimeHistory, RunsBeyondTheMemoryLimitAreRefusedBeforeTheyStart) {
    // The estimate covers every array a run stores, a limit just below it refuses the run and
    // one at it lets the run go.
    auto frame = [](MassFrame& f) {
        Cantilever(f);
        JointLoad(f, 1, 1.0);
        SetLoad(f, 0, {0, 1, 2}, {0, 1, 0});
        f.m.Sistem.BrTimeStep = 500;
    };
    MassFrame f(kE, 0.01, kI);
    frame(f);
    const double need = TimeHistoryMemoryEstimate(f.m, 1);
    TDinanaliza fits;
    fits.MemoryLimit = static_cast<std::uint64_t>(std::ceil(need));
    ASSERT_TRUE(fits.DinamickaAnaliza(f.m, f.msg, f.progress)) << f.msg.last();
    double stored = static_cast<double>(fits.Time().size() * sizeof(double));
    for (const auto& y : fits.ModalCoordinates())
        stored += static_cast<double>(y.size() * sizeof(double));
    for (const auto& c : f.m.Konstrukcija.Cvor)
        for (const TNiz* a : {&c.dinU, &c.dinV, &c.dinfi, &c.dinRx, &c.dinRy, &c.dinRt})
            stored += static_cast<double>(a->size() * sizeof(double));
    for (const auto& s : f.m.Konstrukcija.Stap)
        stored += static_cast<double>((s.dinq.size() + s.dinFres.size()) * sizeof(TVektor6));
    EXPECT_GE(need, stored);

    MassFrame g(kE, 0.01, kI);
    frame(g);
    TDinanaliza tight;
    tight.MemoryLimit = static_cast<std::uint64_t>(need) - 1;
    EXPECT_FALSE(tight.DinamickaAnaliza(g.m, g.msg, g.progress));
    EXPECT_EQ(g.msg.last().rfind("Not enough memory for the time history: 501 time points of 2 "
                                 "joints and 1 members need about ",
                                 0),
              0u)
        << g.msg.last();
    EXPECT_FALSE(g.m.Sistem.ProracunatDinSistem);
    EXPECT_TRUE(g.m.Konstrukcija.Cvor[1].dinU.empty());

    // A beam of 32767 joints with 1001 time points holds about 4 GB of histories (the member
    // end displacements and forces alone are 32766 x 1001 x 96 bytes): refused at a 1 GB
    // limit before even the modes are computed.
    MassFrame big(kE, 0.01, kI);
    const int n = 32767;
    big.joint(0, 0, 1, 1, 1);
    for (int j = 1; j < n; ++j) {
        big.joint(0.1 * j, 0, 0, j == n - 1 ? 1 : 0, 0);
        big.member(j - 1, j);
    }
    big.mass(n / 2, 1.0, 1.0);
    JointLoad(big, n / 2, 0, -1.0);
    SetLoad(big, 0, {0, 1}, {1, 1});
    big.m.Sistem.BrTimeStep = 1000;
    TDinanaliza huge;
    huge.MemoryLimit = 1ull << 30;
    EXPECT_FALSE(huge.DinamickaAnaliza(big.m, big.msg, big.progress));
    EXPECT_EQ(big.msg.last().rfind("Not enough memory for the time history: 1001 time points of "
                                   "32767 joints and 32766 members need about 3.",
                                   0),
              0u)
        << big.msg.last();
    EXPECT_NE(big.msg.last().find("more than the limit of 1.0 GB."), std::string::npos);
    EXPECT_FALSE(big.m.ModalResults.has_value());
    EXPECT_GE(TimeHistoryMemoryEstimate(big.m, 4), 32766.0 * 1001 * 96);
}

TEST(TimeHistory, GroundAccelerationOnRotatedNodalAxesActsAlongGlobalX) {
    // The same oscillator with its tip's nodal axes turned by 90 degrees: global X is the
    // nodal -y direction, so X = -v must repeat the unrotated history.
    auto run = [](double rot) {
        MassFrame f(kE, 0.01, kI);
        Cantilever(f, rot);
        SetLoad(f, 1, {0, 0.3, 0.6, 10}, {0, 3, -2, 0});
        f.m.Sistem.BrTimeStep = 100;
        f.m.Sistem.TimeStep = 0.01;
        TDinanaliza an;
        EXPECT_TRUE(an.DinamickaAnaliza(f.m, f.msg, f.progress)) << f.msg.last();
        return f.m.Konstrukcija.Cvor[1];
    };
    const TCvor plain = run(0), turned = run(std::numbers::pi / 2);
    ASSERT_EQ(turned.dinV.size(), plain.dinU.size());
    double peak = 0;
    for (double u : plain.dinU)
        peak = std::max(peak, std::fabs(u));
    ASSERT_GT(peak, 0);
    for (std::size_t t = 0; t < plain.dinU.size(); ++t)
        EXPECT_NEAR(-turned.dinV[t], plain.dinU[t], 1e-9 * peak) << t;
}

TEST(TimeHistory, CornersBetweenTimePointsAreIntegratedExactly) {
    // A corner at 0.25 s with 0.1 s steps gives the 0.05 s history at the common points; two
    // loads on one case give the history of their summed table.
    auto run = [](double dt, int steps, bool split) {
        MassFrame f(kE, 0.01, kI);
        Cantilever(f);
        JointLoad(f, 1, 4.0);
        if (split) {
            SetLoad(f, 0, {0, 0.25, 2}, {0, 1, 1});
            SetLoad(f, 0, {0, 0.13, 0.37, 2}, {0, 0.5, -0.5, -0.5});
        } else {
            // Sum of the two tables at the union of their corners.
            const double t[] = {0, 0.13, 0.25, 0.37, 2};
            std::vector<double> v;
            for (double x : t) {
                TDinamickoOpterecenje a, b;
                a.Time = {0, 0.25, 2};
                a.Value = {0, 1, 1};
                b.Time = {0, 0.13, 0.37, 2};
                b.Value = {0, 0.5, -0.5, -0.5};
                v.push_back(ValueOfTime(a, x) + ValueOfTime(b, x));
            }
            SetLoad(f, 0, {std::begin(t), std::end(t)}, v);
        }
        f.m.Sistem.DRatio = 0.03;
        f.m.Sistem.TimeStep = dt;
        f.m.Sistem.BrTimeStep = steps;
        TDinanaliza an;
        EXPECT_TRUE(an.DinamickaAnaliza(f.m, f.msg, f.progress)) << f.msg.last();
        return f.m.Konstrukcija.Cvor[1].dinU;
    };
    const auto coarse = run(0.1, 10, true), fine = run(0.05, 20, true),
               summed = run(0.1, 10, false);
    ASSERT_EQ(coarse.size(), 11u);
    for (std::size_t t = 0; t <= 10; ++t) {
        EXPECT_NEAR(coarse[t], fine[2 * t], 1e-12) << t;
        EXPECT_NEAR(coarse[t], summed[t], 1e-12) << t;
    }
    EXPECT_GT(std::fabs(coarse[5]), 1e-6);
}

TEST(TimeHistory, BreakpointsSkipTimePointsAndRepeats) {
    TModel m;
    m.Sistem.TimeStep = 0.1;
    TDinamickoOpterecenje a, b;
    a.Time = {0, 0.1 + 1e-14, 0.25, 0.7, 5};
    b.Time = {0.25 * (1 + 1e-13), 0.33, 1.0};
    m.DinamickoOpterecenje = {a, b};
    const std::vector<double> TIME = {0,   0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7000000000000001,
                                      0.8, 0.9, 1.0};
    EXPECT_EQ(Breakpoints(m, TIME), (std::vector<double>{0.25, 0.33}));
}

TEST(TimeHistory, SlowlyAppliedLoadReproducesTheStaticSolution) {
    // Portal frame with masses on every free DOF and all its modes: a load ramped up over many
    // periods and then held gives the static displacements and end forces.
    MassFrame f(kE, 0.01, kI);
    const int a = f.joint(0, 0, 1, 1, 1), b = f.joint(5, 0, 1, 1, 1);
    const int c = f.joint(0, 3), d = f.joint(5, 3);
    f.member(a, c);
    f.member(b, d);
    f.member(c, d);
    f.mass(c, 2, 2, 0.5);
    f.mass(d, 2, 2, 0.5);
    JointLoad(f, c, 10.0, -20.0);
    JointLoad(f, d, 0.0, -5.0);
    f.m.Sistem.BrojModova = 6;
    ASSERT_TRUE(StaticAnalysis(f.m, f.msg, f.progress)) << f.msg.last();
    const TModel statik = f.m;
    SetLoad(f, 0, {0, 20, 1000}, {0, 1, 1});
    f.m.Sistem.DRatio = 0.05;
    f.m.Sistem.TimeStep = 0.05;
    f.m.Sistem.BrTimeStep = 800;
    TDinanaliza an;
    ASSERT_TRUE(an.DinamickaAnaliza(f.m, f.msg, f.progress)) << f.msg.last();
    ASSERT_EQ(f.m.ModalResults->MFoundModes, 6);
    // Progress: every time point of the 6 modes, two steps per joint and two per member
    // (assembly, results); the steps fill the bar exactly.
    EXPECT_EQ(f.progress.maximum, 6 * (800 + 1) + 2 * 4 + 2 * 3);
    EXPECT_EQ(f.progress.position, f.progress.maximum);
    for (int j : {c, d}) {
        const auto& s = statik.Konstrukcija.Cvor[static_cast<std::size_t>(j)];
        const auto& dyn = f.m.Konstrukcija.Cvor[static_cast<std::size_t>(j)];
        EXPECT_NEAR(dyn.dinU.back(), s.u[0], 1e-4 * std::fabs(s.u[0]) + 1e-9);
        EXPECT_NEAR(dyn.dinV.back(), s.v[0], 1e-4 * std::fabs(s.v[0]) + 1e-9);
        EXPECT_NEAR(dyn.dinfi.back(), s.fi[0], 1e-4 * std::fabs(s.fi[0]) + 1e-9);
    }
    for (int j : {a, b}) {
        const auto& s = statik.Konstrukcija.Cvor[static_cast<std::size_t>(j)];
        const auto& dyn = f.m.Konstrukcija.Cvor[static_cast<std::size_t>(j)];
        EXPECT_NEAR(dyn.dinRx.back(), s.ReaktSilaX[0], 1e-3);
        EXPECT_NEAR(dyn.dinRy.back(), s.ReaktSilaY[0], 1e-3);
        EXPECT_NEAR(dyn.dinRt.back(), s.ReaktSilaM[0], 1e-3);
    }
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < 6; ++k)
            EXPECT_NEAR(f.m.Konstrukcija.Stap[i].dinFres.back()[k],
                        statik.Konstrukcija.Stap[i].Fres[0][k], 1e-3)
                << i << " " << k;
}

TEST(TimeHistory, VerticalMassesOnlyGiveNoResponseToGroundMotion) {
    MassFrame f(kE, 0.01, kI);
    const int a = f.joint(0, 0, 1, 1, 1), b = f.joint(4, 0);
    f.member(a, b);
    f.mass(b, 0, 10);
    SetLoad(f, 1, {0, 1}, {3, 3});
    f.m.Sistem.BrTimeStep = 20;
    TDinanaliza an;
    ASSERT_TRUE(an.DinamickaAnaliza(f.m, f.msg, f.progress)) << f.msg.last();
    for (double v : f.m.Konstrukcija.Cvor[1].dinV)
        EXPECT_EQ(v, 0.0);
    for (double r : f.m.Konstrukcija.Cvor[0].dinRy)
        EXPECT_EQ(r, 0.0);
}

TEST(TimeHistory, UnusableInputsAreRefusedBeforeTheRun) {
    struct Case {
        const char* what;
        void (*spoil)(TModel&);
        const char* message;
    };
    const Case cases[] = {
        {"damping 1", [](TModel& m) { m.Sistem.DRatio = 1.0; },
         "Damping ratio must be at least 0 and less than 1."},
        {"negative damping", [](TModel& m) { m.Sistem.DRatio = -0.1; },
         "Damping ratio must be at least 0 and less than 1."},
        {"zero time step", [](TModel& m) { m.Sistem.TimeStep = 0; }, "Time step must be positive."},
        {"one point",
         [](TModel& m) {
             m.DinamickoOpterecenje[0].Time = {0};
             m.DinamickoOpterecenje[0].Value = {1};
         },
         "Dynamic load 0 needs at least two points."},
        {"times going back",
         [](TModel& m) {
             m.DinamickoOpterecenje[0].Time = {0, 2, 1};
         },
         "Dynamic load 0: the times of its points must increase."},
        {"missing load case", [](TModel& m) { m.DinamickoOpterecenje[0].SlucajOpt = 3; },
         "Dynamic load 0 refers to a load case that does not exist."},
        {"second ground acceleration",
         [](TModel& m) {
             m.Sistem.DinLoadType = 1;
             m.DinamickoOpterecenje.push_back(m.DinamickoOpterecenje[0]);
             m.Sistem.BrojDinOpt = 2;
         },
         "Only one ground acceleration can be defined; the project holds 2."},
        {"unknown load type", [](TModel& m) { m.Sistem.DinLoadType = 7; },
         "Dynamic load type 7 is neither 0 (Load) nor 1 (Acceleration)."},
        {"last time point beyond the range of numbers",
         [](TModel& m) {
             m.Sistem.TimeStep = 1e305;
             m.Sistem.BrTimeStep = 32767;
         },
         "Time step is too large: the last time point is beyond the range of numbers."},
        {"zero eigenvalue",
         [](TModel& m) {
             RecordingMessages msg;
             CountingProgress progress;
             ASSERT_TRUE(ModalAnalysis(m, msg, progress));
             m.ModalResults->VALUES[0] = 0;
         },
         "The eigenvalue of mode 1 is not positive; the time history needs omega^2 > 0."},
    };
    for (const Case& c : cases) {
        MassFrame f(kE, 0.01, kI);
        Cantilever(f);
        JointLoad(f, 1, 1.0);
        SetLoad(f, 0, {0, 1, 2}, {0, 1, 0});
        c.spoil(f.m);
        TDinanaliza an;
        EXPECT_FALSE(an.DinamickaAnaliza(f.m, f.msg, f.progress)) << c.what;
        EXPECT_TRUE(f.msg.contains(c.message)) << c.what << ": " << f.msg.last();
        EXPECT_FALSE(f.m.Sistem.PrDynaOK) << c.what;
        EXPECT_FALSE(f.m.Sistem.ProracunatDinSistem) << c.what;
        EXPECT_TRUE(f.m.Konstrukcija.Cvor[1].dinU.empty()) << c.what;
    }
}

TEST(TimeHistory, RefusedRunLeavesNoEarlierResultsCurrent) {
    // A run that is refused (here: the time step set to zero after a good run) must not leave
    // the earlier histories marked current.
    MassFrame f(kE, 0.01, kI);
    Cantilever(f);
    JointLoad(f, 1, 1.0);
    SetLoad(f, 0, {0, 1, 2}, {0, 1, 0});
    TDinanaliza first;
    ASSERT_TRUE(first.DinamickaAnaliza(f.m, f.msg, f.progress)) << f.msg.last();
    ASSERT_TRUE(f.m.Sistem.ProracunatDinSistem);
    ASSERT_FALSE(f.m.Konstrukcija.Cvor[1].dinU.empty());
    f.m.Sistem.TimeStep = 0;
    TDinanaliza second;
    EXPECT_FALSE(second.DinamickaAnaliza(f.m, f.msg, f.progress));
    EXPECT_EQ(f.msg.last(), "Time step must be positive.");
    EXPECT_FALSE(f.m.Sistem.PrDynaOK);
    EXPECT_FALSE(f.m.Sistem.ProracunatDinSistem);
    EXPECT_TRUE(f.m.Konstrukcija.Cvor[1].dinU.empty());
    EXPECT_TRUE(f.m.Konstrukcija.Cvor[0].dinRx.empty());
    EXPECT_TRUE(f.m.Konstrukcija.Stap[0].dinFres.empty());
    EXPECT_TRUE(f.m.Konstrukcija.Stap[0].dinq.empty());
}

TEST(TimeHistory, StopLeavesNoResultsMarkedCurrent) {
    MassFrame f(kE, 0.01, kI);
    test::ShearBuilding(f, {10, 10, 10}, 3);
    JointLoad(f, 3, 1.0);
    SetLoad(f, 0, {0, 1}, {1, 1});
    f.m.Sistem.BrojModova = 3;
    TDinanaliza first;
    ASSERT_TRUE(first.DinamickaAnaliza(f.m, f.msg, f.progress)) << f.msg.last();
    ASSERT_FALSE(f.m.Konstrukcija.Cvor[3].dinU.empty());
    // Run again and stop after the first mode.
    f.progress.stopAfterSteps = f.m.Sistem.BrTimeStep + 2;
    TDinanaliza second;
    EXPECT_FALSE(second.DinamickaAnaliza(f.m, f.msg, f.progress));
    EXPECT_FALSE(f.m.Sistem.ProracunatDinSistem);
    EXPECT_FALSE(f.m.Sistem.PrDynaOK);
    for (const auto& c : f.m.Konstrukcija.Cvor)
        EXPECT_TRUE(c.dinU.empty());
    for (const auto& s : f.m.Konstrukcija.Stap)
        EXPECT_TRUE(s.dinFres.empty());
}

}  // namespace
}  // namespace vamora

namespace vamora {
namespace {

TEST(TimeHistory, BaseShearOfTheRecordedGroundMotionIsTheSumOfModalShears) {
    // With Kphi = lambda M phi the horizontal reactions sum to -sum_k lambda_k G_k Y_k(t), with
    // the participation G_k = phi_k^T M r (r = 1 on every horizontal DOF).
    std::vector<std::uint8_t> bytes;
    ASSERT_FALSE(ReadWholeFile(VAMORA_EXAMPLES_DIR "/elcentro-frame.vmr", bytes));
    ParseOutcome parsed = ParseProject(bytes.data(), bytes.size(), TModel{});
    ASSERT_EQ(parsed.status, ParseOutcome::Status::Ok) << parsed.detail;
    TModel& m = parsed.project->model;
    RecordingMessages msg;
    CountingProgress progress;
    TDinanaliza an;
    ASSERT_TRUE(an.DinamickaAnaliza(m, msg, progress)) << msg.last();
    const auto& cvor = m.Konstrukcija.Cvor;
    const std::size_t modes = m.ModalResults->VALUES.size();
    std::vector<double> G(modes, 0.0);
    for (const TCvor& c : cvor) {
        double mx = 0;
        for (int k : c.PridruzeneMase)
            mx += m.Masa[static_cast<std::size_t>(k)].Mx;
        for (std::size_t k = 0; k < modes; ++k)
            G[k] += mx * c.modx[k];
    }
    const auto& Y = an.ModalCoordinates();
    std::vector<double> reactions, modal;
    for (std::size_t t = 0; t < an.Time().size(); ++t) {
        double r = 0, s = 0;
        for (const TCvor& c : cvor)
            if (!c.dinRx.empty()) r += c.dinRx[t];
        for (std::size_t k = 0; k < modes; ++k)
            s -= m.ModalResults->VALUES[k] * G[k] * Y[k][t];
        reactions.push_back(r);
        modal.push_back(s);
    }
    double peak = 0;
    for (double s : modal)
        peak = std::max(peak, std::fabs(s));
    // The modes satisfy K phi = lambda M phi to the subspace tolerance only.
    for (std::size_t t = 0; t < modal.size(); ++t)
        EXPECT_NEAR(reactions[t], modal[t], 1e-5 * peak) << t;
    EXPECT_GT(peak, 1.0);  // kN: the record does shake the frame
}

}  // namespace
}  // namespace vamora

namespace vamora {
namespace {

TEST(TimeHistory, SlowlyAppliedMemberLoadGivesTheCantileverClosedForms) {
    // Vertical cantilever (fixed base, tip with mass on all three DOFs, so its 3 modes span
    // every free DOF) under a uniform load q along global +X on the column (local y points to
    // global -X, so qy = -q), ramped up slowly and held. At the end the response is static:
    // tip u = q L^4 / (8 E I), tip rotation -q L^3 / (6 E I), base reactions -q L and
    // +q L^2 / 2, end forces from the member load itself, and along the column
    // M(x) = -q (L - x)^2 / 2, T(x) = -q (L - x).
    const double q = 4.0;
    MassFrame f(kE, 0.01, kI);
    const int a = f.joint(0, 0, 1, 1, 1), b = f.joint(0, kL);
    f.member(a, b);
    f.mass(b, kMass, kMass, 1.0);
    f.m.Sistem.BrojModova = 3;
    f.m.Sistem.BrTacNaSt = 4;
    TOpterecenje o;
    o.VrstaOpt = vrRasp;
    o.KoordPravac = 1;  // local y
    o.X = -q;
    o.Y = -q;
    o.l1 = 0;
    o.l2 = 1;
    o.Polozaj = 2;  // relative positions
    o.SlucajOpt = 0;
    f.m.Opterecenje.push_back(o);
    f.m.Sistem.BrojOpterecenja = 1;
    f.m.Konstrukcija.Stap[0].PridruzenoOpterecenje.push_back(0);
    SetLoad(f, 0, {0, 20, 1000}, {0, 1, 1});
    f.m.Sistem.DRatio = 0.05;
    f.m.Sistem.TimeStep = 0.05;
    f.m.Sistem.BrTimeStep = 800;
    TDinanaliza an;
    ASSERT_TRUE(an.DinamickaAnaliza(f.m, f.msg, f.progress)) << f.msg.last();
    const double EI = kE * kI, L = kL;
    const TCvor& tip = f.m.Konstrukcija.Cvor[1];
    const TCvor& base = f.m.Konstrukcija.Cvor[0];
    const double u = q * L * L * L * L / (8 * EI);
    EXPECT_NEAR(tip.dinU.back(), u, 1e-4 * u);
    EXPECT_NEAR(tip.dinfi.back(), -q * L * L * L / (6 * EI), 1e-4 * q * L * L * L / (6 * EI));
    EXPECT_NEAR(tip.dinV.back(), 0.0, 1e-9);
    EXPECT_NEAR(base.dinRx.back(), -q * L, 1e-4 * q * L);
    EXPECT_NEAR(base.dinRy.back(), 0.0, 1e-6);
    EXPECT_NEAR(base.dinRt.back(), q * L * L / 2, 1e-4 * q * L * L / 2);
    const int last = f.m.Sistem.BrTimeStep;
    // Section forces at the ends: N, T, M at the base, then at the tip.
    const TVektor6& F = f.m.Konstrukcija.Stap[0].dinFres.back();
    EXPECT_NEAR(F[1], -q * L, 1e-4 * q * L);
    EXPECT_NEAR(F[2], -q * L * L / 2, 1e-4 * q * L * L / 2);
    EXPECT_NEAR(F[4], 0.0, 1e-4 * q * L);
    EXPECT_NEAR(F[5], 0.0, 1e-4 * q * L * L / 2);
    ASSERT_EQ(DynamicDiagramPoints(f.m, 0, last, f.msg), MemberResult::Ok);
    for (const TTackaDijagrama& p : f.m.DinTacke[0][0]) {
        const double r = L - p.l;
        EXPECT_NEAR(p.M, -q * r * r / 2, 1e-4 * q * L * L / 2) << p.l;
        EXPECT_NEAR(p.T, -q * r, 1e-4 * q * L) << p.l;
        EXPECT_NEAR(p.N, 0.0, 1e-6) << p.l;
    }
    // Time point 0: nothing applied yet.
    ASSERT_EQ(DynamicDiagramPoints(f.m, 0, 0, f.msg), MemberResult::Ok);
    for (const TTackaDijagrama& p : f.m.DinTacke[0][0])
        EXPECT_EQ(p.M, 0.0);
}

}  // namespace
}  // namespace vamora
