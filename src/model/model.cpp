#include "model/model.h"

namespace vamora {

TModel::TModel() {
    ResetToDefaultProject(*this);
}

bool TModel::CountersConsistent() const {
    const auto n = [](const auto& v) { return static_cast<int>(v.size()); };
    return Sistem.BrojOpterecenja == n(Opterecenje) &&
           Sistem.BrojDinOpt == n(DinamickoOpterecenje) && Sistem.BrojMasa == n(Masa) &&
           Sistem.BrojSlucajevaOpt == n(SlucajOpterecenja) &&
           Sistem.BrojKombOpt == n(KombOpterecenja) && Sistem.BrojTipova == n(TipStapa);
}

void ResetToDefaultProject(TModel& m) {
    TSistem& s = m.Sistem;
    // Per-user settings survive a new project.
    const int jedinice = s.Jedinice;
    const int brTacNaSt = s.BrTacNaSt;
    // The catalogue files belong to the last opened project file, not to the model.
    const std::string fajlBeton = s.sFajlBeton;
    const std::string fajlCelik = s.sFajlCelik;

    m.Konstrukcija.Cvor.clear();
    m.Konstrukcija.Stap.clear();
    m.Opterecenje.clear();
    m.KombOpterecenja.clear();
    m.Masa.clear();
    m.DinamickoOpterecenje.clear();
    m.SlucajOpterecenja.assign(1, TSlucajOpterecenja("CASE1"));
    m.TipStapa.assign(1, TTipStapa{});
    m.ModalResults.reset();
    m.Tacke.clear();
    m.DinTacke.clear();

    s = TSistem{};
    s.Jedinice = jedinice;
    s.BrTacNaSt = brTacNaSt;
    s.sFajlBeton = fajlBeton;
    s.sFajlCelik = fajlCelik;
    s.BrojSlucajevaOpt = 1;
    s.BrojTipova = 1;
    s.BrojModova = 4;
    s.TimeStep = 0.1;
    s.BrTimeStep = 100;
    s.DRatio = 0.05;
    s.DinLoadType = 0;
    s.KKontOpt = s.KDef = s.KDijM = s.KDijT = s.KDijN = 1.0;
    s.PrStaticOK = s.PrModalOK = true;
    s.ProracunatSistem = s.ProracunatModalSistem = s.ProracunatDinSistem = false;
    s.iCurrentCvor = s.iCurrentStap = -1;
    s.sHeaderAlign = 1;
}

}  // namespace vamora
