#include "analysis/duhamel.h"

#include <cmath>

namespace vamora {
namespace {

using Complex = std::complex<long double>;

/// Below this |z| the closed forms of E0 and E1 lose digits to cancellation (1 - e^(-z) of a
/// small z) and their power series converge fast: the terms fall at least as 1 / (n + 1)!.
constexpr long double kSeriesBelow = 1.0L;
constexpr int kSeriesTerms = 26;  // 1 / 27! is far below the long double epsilon

/// E0(z) = (1 - e^(-z)) / z = sum (-z)^n / (n + 1)!;
/// E1(z) = (1 - e^(-z) (1 + z)) / z^2 = sum (n + 1) (-z)^n / (n + 2)!.
void SegmentIntegrals(Complex z, Complex& e0, Complex& e1) {
    if (std::abs(z) < kSeriesBelow) {
        e0 = 0;
        e1 = 0;
        Complex power = 1;             // (-z)^n
        long double factorial = 1.0L;  // (n + 1)!
        for (int n = 0; n < kSeriesTerms; ++n) {
            const long double next = factorial * (n + 2);  // (n + 2)!
            e0 += power / factorial;
            e1 += power * static_cast<long double>(n + 1) / next;
            power *= -z;
            factorial = next;
        }
        return;
    }
    // Re z >= 0, so |e^(-z)| <= 1: nothing here can overflow.
    const Complex decay = std::exp(-z);
    e0 = (1.0L - decay) / z;
    e1 = (1.0L - decay * (1.0L + z)) / (z * z);
}

}  // namespace

DuhamelOscillator::DuhamelOscillator(double omega2, double zeta) {
    const long double omega = std::sqrt(static_cast<long double>(omega2));
    OMEGAD = std::sqrt(1.0L - static_cast<long double>(zeta) * zeta) * omega;
    LAMBDA = Complex(zeta * omega, OMEGAD);
}

double DuhamelOscillator::pomjeranje_Y(double F1, double F0, double T1, double T0) {
    const long double h = static_cast<long double>(T1) - T0;
    const long double rise = static_cast<long double>(F1) - F0;  // c h, c the force's slope
    const Complex z = LAMBDA * h;
    Complex e0, e1;
    SegmentIntegrals(z, e0, e1);
    // The history so far decays and turns by e^(-lambda h); the segment adds the integral of
    // (F1 - c u) e^(-lambda u) over u = T1 - tau in [0, h], F1 h E0 - c h^2 E1.
    S = std::exp(-z) * S + static_cast<long double>(F1) * h * e0 - rise * h * e1;
    return static_cast<double>(-S.imag() / OMEGAD);
}

}  // namespace vamora
