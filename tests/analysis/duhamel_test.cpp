#include "analysis/duhamel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace vamora {
namespace {

/// Integrates a force given by a function through linear segments of length dt and compares
/// every point with the closed form y(t).
void ExpectResponse(double omega2, double zeta, double dt, int steps,
                    const std::function<double(double)>& force,
                    const std::function<double(double)>& exact, double tol, const char* what) {
    DuhamelOscillator osc(omega2, zeta);
    for (int k = 0; k < steps; ++k) {
        const double t0 = k * dt, t1 = (k + 1) * dt;
        const double y = osc.pomjeranje_Y(force(t1), force(t0), t1, t0);
        ASSERT_NEAR(y, exact(t1), tol) << what << " at t = " << t1;
    }
}

TEST(Duhamel, StepAndRampAgainstClosedForms) {
    struct Case {
        double omega2, zeta;
    };
    for (Case c : {Case{4.0, 0.0}, Case{4.0, 0.05}, Case{400.0, 0.2}, Case{25.0, 0.7}}) {
        const double w = std::sqrt(c.omega2);
        const double wd = w * std::sqrt(1 - c.zeta * c.zeta);
        const double k = c.omega2;  // unit mass
        const double F = 3.0, r = 2.0;
        // Step force F from t = 0 (the first segment starts at F as well):
        // y = F/k (1 - e^(-zeta w t) (cos wD t + zeta / sqrt(1 - zeta^2) sin wD t)).
        auto step = [&](double t) {
            return F / k *
                   (1 - std::exp(-c.zeta * w * t) *
                            (std::cos(wd * t) +
                             c.zeta / std::sqrt(1 - c.zeta * c.zeta) * std::sin(wd * t)));
        };
        ExpectResponse(
            c.omega2, c.zeta, 0.01, 500, [&](double) { return F; }, step, 1e-12 * F / k + 1e-13,
            "step");
        // Ramp F = r t: y = r/k (t - 2 zeta/w + e^(-zeta w t) (2 zeta/w cos wD t
        //                     - (1 - 2 zeta^2)/wD sin wD t)).
        auto ramp = [&](double t) {
            return r / k *
                   (t - 2 * c.zeta / w +
                    std::exp(-c.zeta * w * t) *
                        (2 * c.zeta / w * std::cos(wd * t) -
                         (1 - 2 * c.zeta * c.zeta) / wd * std::sin(wd * t)));
        };
        ExpectResponse(
            c.omega2, c.zeta, 0.05, 200, [&](double t) { return r * t; }, ramp, 1e-11 * r / k,
            "ramp");
    }
}

/// Step response with static deflection F/k:
/// y = F/k (1 - e^(-zeta w t) (cos wD t + zeta / sqrt(1 - zeta^2) sin wD t)).
double Step(double omega2, double zeta, double F, double t) {
    const double w = std::sqrt(omega2), wd = w * std::sqrt(1 - zeta * zeta);
    return F / omega2 *
           (1 - std::exp(-zeta * w * t) *
                    (std::cos(wd * t) + zeta / std::sqrt(1 - zeta * zeta) * std::sin(wd * t)));
}

/// Ramp response to F = r t: y = r/k (t - 2 zeta/w + e^(-zeta w t) (2 zeta/w cos wD t
/// - (1 - 2 zeta^2)/wD sin wD t)).
double Ramp(double omega2, double zeta, double r, double t) {
    const double w = std::sqrt(omega2), wd = w * std::sqrt(1 - zeta * zeta);
    return r / omega2 *
           (t - 2 * zeta / w +
            std::exp(-zeta * w * t) *
                (2 * zeta / w * std::cos(wd * t) - (1 - 2 * zeta * zeta) / wd * std::sin(wd * t)));
}

TEST(Duhamel, HugeStepsStayFiniteAndExact) {
    // Steps of 1e4 s and 1e6 s: with beta h up to 5e7 the factor e^(beta h) of the textbook
    // antiderivatives is far beyond any floating range, yet the piecewise-linear response is
    // still the exact one at every time point. Stiff damped modes settle at F/k within a step;
    // soft ones (w = 1e-3 rad/s) decay visibly from step to step; undamped ones keep turning.
    struct Case {
        double omega2, zeta, dt;
    };
    const Case cases[] = {
        {4.0, 0.0, 1e4},   {4.0, 0.0, 1e6},   {1e6, 0.05, 1e4}, {1e6, 0.05, 1e6},
        {1e-6, 0.05, 1e4}, {1e-6, 0.05, 1e6}, {1e-6, 0.0, 1e4}, {1e2, 0.9, 1e6},
    };
    const double F = 3.0, r = 2e-6;
    const int steps = 25;
    for (const Case& c : cases) {
        // Tolerances relative to the largest value of each history (the closed forms are
        // evaluated in double precision at times up to 2.5e7 s).
        double stepPeak = 0, rampPeak = 0;
        for (int k = 1; k <= steps; ++k) {
            stepPeak = std::max(stepPeak, std::fabs(Step(c.omega2, c.zeta, F, k * c.dt)));
            rampPeak = std::max(rampPeak, std::fabs(Ramp(c.omega2, c.zeta, r, k * c.dt)));
        }
        const std::string what = "w2 " + std::to_string(c.omega2) + " zeta " +
                                 std::to_string(c.zeta) + " dt " + std::to_string(c.dt);
        ExpectResponse(
            c.omega2, c.zeta, c.dt, steps, [&](double) { return F; },
            [&](double t) { return Step(c.omega2, c.zeta, F, t); }, 1e-12 * stepPeak,
            ("step " + what).c_str());
        ExpectResponse(
            c.omega2, c.zeta, c.dt, steps, [&](double t) { return r * t; },
            [&](double t) { return Ramp(c.omega2, c.zeta, r, t); }, 1e-12 * rampPeak,
            ("ramp " + what).c_str());
    }
}

TEST(Duhamel, VeryShortStepsKeepFullPrecision) {
    // w h = 2e-7: the segment integrals are tiny differences of order-one terms unless formed
    // without cancellation. Undamped closed forms written stably for small w t:
    //   step F: y = 2 F sin^2(w t / 2) / w^2;
    //   ramp r t: y = r (x - sin x) / w^3, x = w t, x - sin x = x^3/6 - x^5/120 + x^7/5040
    //   (the next term is below 1e-40 of the first here).
    const double w = 2.0, dt = 1e-7, F = 3.0, r = 5.0;
    auto xMinusSin = [](double x) {
        return x * x * x / 6 - std::pow(x, 5) / 120 + std::pow(x, 7) / 5040;
    };
    ExpectResponse(
        w * w, 0.0, dt, 40, [&](double) { return F; },
        [&](double t) {
            const double s = std::sin(w * t / 2);
            return 2 * F * s * s / (w * w);
        },
        1e-12 * F * (w * 40 * dt) * (w * 40 * dt) / (w * w), "step");
    ExpectResponse(
        w * w, 0.0, dt, 40, [&](double t) { return r * t; },
        [&](double t) { return r * xMinusSin(w * t) / (w * w * w); },
        1e-12 * r * std::pow(w * 40 * dt, 3) / (w * w * w), "ramp");
}

TEST(Duhamel, UndampedStepIsExactForAnyStepLength) {
    // With zeta = 0: y = F (1 - cos w t) / w^2 at every time point, however long the step.
    const double w2 = 9.0, F = 1.5;
    ExpectResponse(
        w2, 0.0, 0.7, 60, [&](double) { return F; },
        [&](double t) { return F * (1 - std::cos(3.0 * t)) / w2; }, 1e-12, "coarse");
}

TEST(Duhamel, StiffDampedModeOverALongRecordSettlesAtTheStaticValue) {
    // w = 1000 rad/s, zeta = 0.5: e^(zeta w t) at t = 100 s is far beyond any floating range;
    // the response must still settle at F / w^2.
    const double w2 = 1e6, F = 2.0;
    DuhamelOscillator osc(w2, 0.5);
    double y = 0;
    for (int k = 0; k < 10000; ++k)
        y = osc.pomjeranje_Y(F, F, (k + 1) * 0.01, k * 0.01);
    EXPECT_TRUE(std::isfinite(y));
    EXPECT_NEAR(y, F / w2, 1e-12 * F / w2 + 1e-18);
}

TEST(Duhamel, SegmentsSplitAtAnyInnerPointGiveTheSameResponse) {
    // A linear force integrated in one segment or in two pieces is the same integral.
    DuhamelOscillator a(50.0, 0.1), b(50.0, 0.1);
    const double ya = a.pomjeranje_Y(4.0, 1.0, 0.3, 0.0);
    b.pomjeranje_Y(2.0, 1.0, 0.1, 0.0);
    const double yb = b.pomjeranje_Y(4.0, 2.0, 0.3, 0.1);
    EXPECT_NEAR(ya, yb, 1e-15);
}

}  // namespace
}  // namespace vamora
