#include "analysis/duhamel.h"

#include <cmath>

namespace vamora {
namespace {

using Complex = std::complex<long double>;

/// Below this |z| the closed forms of E0 and E1 lose digits to cancellation (1 - e^(-z) of a
/// small z) and their power series converge fast: the terms fall at least as 1 / (n + 1)!.
constexpr long double kSeriesBelow = 1.0L;
constexpr int kSeriesTerms = 26;  // 1 / 27! is far below the long double epsilon

/// Series coefficients: E0(z) = sum a_n (-z)^n, a_n = 1 / (n + 1)!;
/// E1(z) = sum b_n (-z)^n, b_n = (n + 1) / (n + 2)!.
struct SeriesCoefficients {
    long double a[kSeriesTerms], b[kSeriesTerms];
};
constexpr SeriesCoefficients MakeCoefficients() {
    SeriesCoefficients c{};
    long double factorial = 1;  // (n + 1)!
    for (int n = 0; n < kSeriesTerms; ++n) {
        c.a[n] = 1 / factorial;
        factorial *= n + 2;
        c.b[n] = (n + 1) / factorial;
    }
    return c;
}
constexpr SeriesCoefficients kCoefficients = MakeCoefficients();

/// E0(z) = (1 - e^(-z)) / z and E1(z) = (1 - e^(-z) (1 + z)) / z^2, Re z >= 0.
void SegmentIntegrals(Complex z, Complex& e0, Complex& e1) {
    const long double r = std::abs(z);
    if (r < kSeriesBelow) {
        // Only the terms above 1e-21 (|E0| > 0.6 and |E1| > 0.2 here): few for short steps.
        int terms = 1;
        for (long double bound = r; terms < kSeriesTerms && bound * kCoefficients.a[terms] > 1e-21L;
             bound *= r)
            ++terms;
        // Horner in w = -z, the products written out (z is finite and small here, so the
        // infinity rules of the library's complex product are not needed).
        const long double wr = -z.real(), wi = -z.imag();
        long double ar = kCoefficients.a[terms - 1], ai = 0;
        long double br = kCoefficients.b[terms - 1], bi = 0;
        for (int n = terms - 2; n >= 0; --n) {
            const long double ar1 = ar * wr - ai * wi + kCoefficients.a[n];
            ai = ar * wi + ai * wr;
            ar = ar1;
            const long double br1 = br * wr - bi * wi + kCoefficients.b[n];
            bi = br * wi + bi * wr;
            br = br1;
        }
        e0 = Complex(ar, ai);
        e1 = Complex(br, bi);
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
