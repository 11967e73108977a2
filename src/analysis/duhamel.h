#pragma once
// Exact response of a damped single-degree-of-freedom oscillator of unit mass, at rest at
// t = 0, to a piecewise-linear force: the closed-form Duhamel integral, one linear segment at
// a time.
//
//   y(t) = 1/wD * integral_0^t F(tau) e^(-beta (t - tau)) sin(wD (t - tau)) dtau,
//   beta = zeta w, wD = w sqrt(1 - zeta^2).
//
// The running integrals AT = int F e^(beta tau) cos(wD tau), BT = int F e^(beta tau)
// sin(wD tau) are kept multiplied by e^(-(beta + i wD) t) of the current time, so each segment
// evaluates the antiderivatives DUHA1..DUHA4 on its own local time [0, h]: the same closed
// form as with absolute times, without e^(beta t) overflowing for stiff, damped modes over long
// records.

namespace vamora {

class DuhamelOscillator {
public:
    /// omega2 = w^2 > 0 (1/s2), 0 <= zeta < 1; the caller checks both.
    DuhamelOscillator(double omega2, double zeta);

    /// pomjeranje_Y: integrates the force F(tau) linear from (T0, F0) to (T1, F1), T1 > T0,
    /// continuing from the state reached at T0, and returns the displacement at T1.
    double pomjeranje_Y(double F1, double F0, double T1, double T0);

    /// DUHA1..DUHA4 at local time x: antiderivatives of e^(beta x) cos(wD x),
    /// e^(beta x) sin(wD x), x e^(beta x) sin(wD x) and x e^(beta x) cos(wD x).
    long double DUHA1(long double x) const;
    long double DUHA2(long double x) const;
    long double DUHA3(long double x) const;
    long double DUHA4(long double x) const;

    double omegaD() const { return static_cast<double>(OMEGAD); }

private:
    long double OMEGA2, OMEGA4, OMEGAD, BETA;
    long double C1, C2;          // beta^2 - wD^2 and 2 beta wD
    long double AT = 0, BT = 0;  // running integrals, scaled to the current time
};

}  // namespace vamora
