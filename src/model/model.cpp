#include "model/model.h"

namespace vamora {

TModel::TModel() {
    ResetToDefaultProject(*this);
}

namespace {

int countOf(const auto& v) {
    return static_cast<int>(v.size());
}

}  // namespace

bool TModel::CountersConsistent() const {
    return Sistem.BrojOpterecenja == countOf(Opterecenje) &&
           Sistem.BrojDinOpt == countOf(DinamickoOpterecenje) && Sistem.BrojMasa == countOf(Masa) &&
           Sistem.BrojSlucajevaOpt == countOf(SlucajOpterecenja) &&
           Sistem.BrojKombOpt == countOf(KombOpterecenja) && Sistem.BrojTipova == countOf(TipStapa);
}

void SyncCounters(TModel& m) {
    TSistem& s = m.Sistem;
    s.BrojTipova = countOf(m.TipStapa);
    s.BrojOpterecenja = countOf(m.Opterecenje);
    s.BrojSlucajevaOpt = countOf(m.SlucajOpterecenja);
    s.BrojKombOpt = countOf(m.KombOpterecenja);
    s.BrojMasa = countOf(m.Masa);
    s.BrojDinOpt = countOf(m.DinamickoOpterecenje);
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

    // TSistem's member initialisers are the new project's values (4 modes, 0.1 s x 100 steps,
    // 5 % damping, scales 1, no current results, no selection).
    s = TSistem{};
    s.Jedinice = jedinice;
    s.BrTacNaSt = brTacNaSt;
    s.sFajlBeton = fajlBeton;
    s.sFajlCelik = fajlCelik;
    SyncCounters(m);
}

}  // namespace vamora
