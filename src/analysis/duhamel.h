#pragma once
// Exact response of a damped single-degree-of-freedom oscillator of unit mass, at rest at
// t = 0, to a piecewise-linear force: the closed-form Duhamel integral, one linear segment at
// a time.
//
//   y(t) = 1/wD * integral_0^t F(tau) e^(-beta (t - tau)) sin(wD (t - tau)) dtau,
//   beta = zeta w, wD = w sqrt(1 - zeta^2).
//
// With lambda = beta + i wD the state carried from segment to segment is the complex number
//
//   S(t) = integral_0^t F(tau) e^(-lambda (t - tau)) dtau,   y(t) = -Im S(t) / wD,
//
// whose real and imaginary parts are the running integrals AT = int F e^(beta tau) cos(wD tau)
// and BT = int F e^(beta tau) sin(wD tau) multiplied by e^(-lambda t). A segment of length h
// with the force falling back from F1 at its end as F1 - c u (u = T1 - tau) adds
//
//   S(T1) = e^(-lambda h) S(T0) + F1 h E0(lambda h) - c h^2 E1(lambda h),
//   E0(z) = (1 - e^(-z)) / z,   E1(z) = (1 - e^(-z) (1 + z)) / z^2,
//
// which is the closed form of the antiderivatives DUHA1..DUHA4 taken over the segment. Every
// exponential here has a real part <= 0, so no step length, damping or stiffness can make an
// intermediate value overflow: a long step only lets e^(-beta h) underflow to zero, which is
// the exact decay of the earlier history.

#include <complex>

namespace vamora {

class DuhamelOscillator {
public:
    /// omega2 = w^2 > 0 (1/s2), 0 <= zeta < 1; the caller checks both.
    DuhamelOscillator(double omega2, double zeta);

    /// pomjeranje_Y: integrates the force F(tau) linear from (T0, F0) to (T1, F1), T1 > T0,
    /// continuing from the state reached at T0, and returns the displacement at T1.
    double pomjeranje_Y(double F1, double F0, double T1, double T0);

    double omegaD() const { return static_cast<double>(OMEGAD); }

private:
    using Complex = std::complex<long double>;
    long double OMEGAD;
    Complex LAMBDA;  // beta + i wD
    Complex S = 0;   // AT + i BT, scaled to the current time
};

}  // namespace vamora
