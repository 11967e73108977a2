// The full report of the cantilever fixture in each display unit system, compared byte for
// byte with the stored texts. The stored texts were checked against the closed forms of the
// fixture (report_fixture.h): tip deflection P L^3 / (3 E I) = 1.333333e-3 m, tip rotation
// P L^2 / (2 E I) = 1e-3 rad, base moment P L = 20 kN m for "G"; q L^4 / (8 E I) = 5e-4 m,
// q L^3 / (6 E I) = 3.333333e-4 rad, q L^2 / 2 = 10 kN m for "Q"; omega^2 = 3 E I / (m L^3)
// = 7500 1/s2 for the tip mass. The static and modal values come from real analysis runs, so
// a change of the analysis that moves a printed digit shows here: review the difference, then
// rewrite the files on purpose with VAMORA_UPDATE_GOLDEN=1.

#include <gtest/gtest.h>

#include "model/units.h"
#include "report/report_fixture.h"
#include "report/report_text.h"

namespace vamora {
namespace {

TEST(GoldenReport, EveryUnitSystem) {
    TModel m = test::CantileverWithResults();
    for (int units = 0; units < 4; ++units) {
        m.Sistem.Jedinice = units;
        std::string name = std::string("report_cantilever_") + kUnitNames[units] + ".txt";
        test::ExpectGolden(name, BuildReportText(m, SelectEverything(m, 1), '.'));
    }
}

}  // namespace
}  // namespace vamora
