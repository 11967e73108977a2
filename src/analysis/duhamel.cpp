#include "analysis/duhamel.h"

#include <cmath>

namespace vamora {

DuhamelOscillator::DuhamelOscillator(double omega2, double zeta) {
    OMEGA2 = omega2;
    OMEGA4 = OMEGA2 * OMEGA2;
    const long double omega = std::sqrt(OMEGA2);
    OMEGAD = std::sqrt(1.0L - static_cast<long double>(zeta) * zeta) * omega;
    BETA = zeta * omega;
    C1 = BETA * BETA - OMEGAD * OMEGAD;
    C2 = 2 * BETA * OMEGAD;
}

long double DuhamelOscillator::DUHA1(long double x) const {
    return std::exp(BETA * x) * (BETA * std::cos(OMEGAD * x) + OMEGAD * std::sin(OMEGAD * x)) /
           OMEGA2;
}

long double DuhamelOscillator::DUHA2(long double x) const {
    return std::exp(BETA * x) * (BETA * std::sin(OMEGAD * x) - OMEGAD * std::cos(OMEGAD * x)) /
           OMEGA2;
}

long double DuhamelOscillator::DUHA3(long double x) const {
    return x * DUHA2(x) -
           std::exp(BETA * x) * (std::sin(OMEGAD * x) * C1 - std::cos(OMEGAD * x) * C2) / OMEGA4;
}

long double DuhamelOscillator::DUHA4(long double x) const {
    return x * DUHA1(x) -
           std::exp(BETA * x) * (std::cos(OMEGAD * x) * C1 + std::sin(OMEGAD * x) * C2) / OMEGA4;
}

double DuhamelOscillator::pomjeranje_Y(double F1, double F0, double T1, double T0) {
    const long double h = static_cast<long double>(T1) - T0;
    // Force on the segment in local time s in [0, h]: F0 + c s.
    const long double c = (static_cast<long double>(F1) - F0) / h;
    const long double b = F0;
    const long double aLoc = c * (DUHA4(h) - DUHA4(0)) + b * (DUHA1(h) - DUHA1(0));
    const long double bLoc = c * (DUHA3(h) - DUHA3(0)) + b * (DUHA2(h) - DUHA2(0));
    // (AT + i BT) at T1 = e^(-(beta + i wD) h) * ((AT + i BT) at T0 + local integrals).
    const long double decay = std::exp(-BETA * h);
    const long double co = std::cos(OMEGAD * h), si = std::sin(OMEGAD * h);
    const long double re = AT + aLoc, im = BT + bLoc;
    AT = decay * (co * re + si * im);
    BT = decay * (co * im - si * re);
    // y = e^(-beta t) / wD * (sin(wD t) AT - cos(wD t) BT) with the unscaled integrals,
    // which is -BT / wD with the scaled ones.
    return static_cast<double>(-BT / OMEGAD);
}

}  // namespace vamora
