#include "model/units.h"

namespace vamora {

namespace {
struct Factors {
    double fL, fF, fM;
};
constexpr Factors kFactors[4] = {{1, 1, 1}, {100, 1, 100}, {1, 1000, 1000}, {100, 1000, 100000}};

Factors factorsFor(int jedinice) {
    if (jedinice < 0 || jedinice > 3) return {1, 1, 1};
    return kFactors[jedinice];
}
}  // namespace

double LengthUnitFactor(int jedinice) { return factorsFor(jedinice).fL; }
double ForceUnitFactor(int jedinice) { return factorsFor(jedinice).fF; }
double MomentUnitFactor(int jedinice) { return factorsFor(jedinice).fM; }

int UnitSystemFromName(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == kUnitNames[i]) return i;
    return -1;
}

}  // namespace vamora
