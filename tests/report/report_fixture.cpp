#include "report/report_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "analysis/modal_analysis.h"
#include "analysis/static_run.h"
#include "model/counting_progress.h"
#include "model/messages.h"
#include "model/recording_messages.h"

namespace vamora::test {

TModel CantileverProject() {
    TModel m;
    m.Sistem.Path = "cantilever.vmr";
    m.TipStapa = {TTipStapa{}};
    m.TipStapa[0].NazivTipa = "STEEL";  // E 2e8 kN/m2, A 0.01 m2, I 1e-4 m4, alpha 1.2e-5
    m.Konstrukcija.Cvor = {TCvor(0, 0), TCvor(kL, 0)};
    TCvor& base = m.Konstrukcija.Cvor[0];
    base.Rx = base.Ry = base.Rt = 1;
    m.Konstrukcija.Stap = {TStap(0, 1, 0, 0)};

    m.SlucajOpterecenja = {TSlucajOpterecenja("G"), TSlucajOpterecenja("Q")};
    TKombOpterecenja comb;
    comb.Naziv = "COMB1";
    comb.KoefSig = {1.35, 1.5};
    m.KombOpterecenja = {comb};

    TOpterecenje point;  // joint load, global
    point.VrstaOpt = vrKonc;
    point.KoordPravac = 1;
    point.SlucajOpt = 0;
    point.Y = -kP;
    point.NazivOpterecenja = "TIP";
    TOpterecenje uniform;  // whole member, global Y, relative positions 0..1
    uniform.VrstaOpt = vrRasp;
    uniform.KoordPravac = 3;
    uniform.Polozaj = 1;
    uniform.SlucajOpt = 1;
    uniform.l1 = 0;
    uniform.l2 = 1;
    uniform.X = -kQ;
    uniform.Y = -kQ;
    uniform.NazivOpterecenja = "SNOW";
    m.Opterecenje = {point, uniform};
    m.Konstrukcija.Cvor[1].PridruzenoOpterecenje = {0};
    m.Konstrukcija.Stap[0].PridruzenoOpterecenje = {1};

    TMasa mass;
    mass.NazivMase = "TIPMASS";
    mass.VrstaMase = vrKoncM;
    mass.My = 1.0;
    m.Masa = {mass};
    m.Konstrukcija.Cvor[1].PridruzeneMase = {0};

    TSistem& s = m.Sistem;
    s.BrojTipova = 1;
    s.BrojSlucajevaOpt = 2;
    s.BrojKombOpt = 1;
    s.BrAnSl = 3;
    s.BrojOpterecenja = 2;
    s.BrojMasa = 1;
    s.BrojModova = 1;
    s.BrTacNaSt = 4;
    return m;
}

TModel CantileverWithResults() {
    TModel m = CantileverProject();
    RecordingMessages messages;
    CountingProgress progress;
    const bool staticOk = StaticAnalysis(m, messages, progress);
    EXPECT_TRUE(staticOk) << messages.last();
    m.Sistem.ProracunatSistem = staticOk;

    // The tip mass of 1 t gives omega^2 = 3 E I / (m L^3) = 7500 1/s2, mass-normalised tip
    // deflection 1/sqrt(m) = 1 and tip rotation 3/(2L) times the deflection.
    const bool modalOk = ModalAnalysis(m, messages, progress);
    EXPECT_TRUE(modalOk) << messages.last();

    // Time history by hand: steps 0, 1, 2 of 0.1 s with a quasi-static tip force of 0, 7 and
    // 2.5 kN: tip deflection F L^3 / (3 E I), tip rotation F L^2 / (2 E I), base reaction F and
    // moment F L; section forces at the start T = -F, M = -F L, at the end T = -F.
    m.Sistem.TimeStep = 0.1;
    m.Sistem.BrTimeStep = 2;
    // The force history that stands behind them: case "G" (10 kN) times 0, 0.7 and 0.25.
    TDinamickoOpterecenje history;
    history.Naziv = "G";
    history.SlucajOpt = 0;
    history.Time = {0.0, 0.1, 0.2};
    history.Value = {0.0, 0.7, 0.25};
    m.DinamickoOpterecenje = {history};
    m.Sistem.BrojDinOpt = 1;
    TCvor& base = m.Konstrukcija.Cvor[0];
    TCvor& tip = m.Konstrukcija.Cvor[1];
    TStap& bar = m.Konstrukcija.Stap[0];
    base.dinU = base.dinV = base.dinfi = base.dinRx = {0, 0, 0};
    tip.dinU = {0, 0, 0};
    for (double F : {0.0, 7.0, 2.5}) {
        const double v = -F * kL * kL * kL / (3 * kEI);
        const double fi = -F * kL * kL / (2 * kEI);
        base.dinRy.push_back(F);
        base.dinRt.push_back(F * kL);
        tip.dinV.push_back(v);
        tip.dinfi.push_back(fi);
        bar.dinq.push_back(TVektor6{0, 0, 0, 0, v, fi});
        bar.dinFres.push_back(TVektor6{0, -F, -F * kL, 0, -F, 0});
    }
    // Points of time step 1: the first point, then the divisions.
    m.DinTacke.assign(1, TTackeNaStapu(1));
    auto& pts = m.DinTacke[0][0];
    const double F = 7.0;
    pts.push_back(TTackaDijagrama{0, 0, 0, -F * kL, -F, 0, 0, kTacBoundary});
    for (int i = 0; i <= 4; ++i) {
        const double x = 0.5 * i;
        // v = -F x^2 (3L - x) / (6EI), f = -F x (2L - x) / (2EI), M = -F (L - x), T = -F.
        pts.push_back(TTackaDijagrama{0, -F * x * x * (3 * kL - x) / (6 * kEI),
                                      -F * x * (2 * kL - x) / (2 * kEI), -F * (kL - x), -F, 0, x,
                                      kTacRegular});
    }
    m.Sistem.ProracunatDinSistem = true;
    return m;
}

std::string ReadGolden(const std::string& name) {
    std::ifstream in(std::string(VAMORA_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void ExpectGolden(const std::string& name, const std::string& actual) {
    const char* update = std::getenv("VAMORA_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream out(std::string(VAMORA_GOLDEN_DIR) + "/" + name, std::ios::binary);
        out << actual;
        return;
    }
    const std::string expected = ReadGolden(name);
    if (expected == actual) return;
    std::istringstream a(actual), e(expected);
    std::string la, le;
    int line = 1;
    while (true) {
        const bool ga = static_cast<bool>(std::getline(a, la));
        const bool ge = static_cast<bool>(std::getline(e, le));
        if (!ga && !ge) break;
        if (la != le || ga != ge) {
            ADD_FAILURE() << name << " differs at line " << line << "\n  expected: [" << le
                          << "]\n  actual:   [" << la << "]";
            return;
        }
        ++line;
    }
    ADD_FAILURE() << name << " differs (line ends or trailing bytes)";
}

}  // namespace vamora::test
