#pragma once
// The whole project in memory. The program holds exactly one TModel; every operation takes it
// by reference, so tests build their own.

#include <optional>
#include <vector>

#include "model/entities.h"
#include "model/system.h"

namespace vamora {

/// One project: settings, structure, types, loads, cases, combinations, masses, dynamic loads,
/// concrete data, modal results and the diagram-point tables.
struct TModel {
    TSistem Sistem;
    TKonstrukcija Konstrukcija;
    std::vector<TTipStapa> TipStapa;
    std::vector<TOpterecenje> Opterecenje;
    std::vector<TSlucajOpterecenja> SlucajOpterecenja;
    std::vector<TKombOpterecenja> KombOpterecenja;
    std::vector<TMasa> Masa;
    std::vector<TDinamickoOpterecenje> DinamickoOpterecenje;
    std::optional<TModalResults> ModalResults;
    TBetEx BetEx;
    TTacke Tacke;     // static diagram points [member][result column][point]
    TTacke DinTacke;  // dynamic diagram points [member][0][point] for the current time step

    /// A model holding the default project ("CASE1", "TYPE1").
    TModel();

    /// Whether every counter of Sistem equals the size of its vector.
    bool CountersConsistent() const;
};

/// Sets every counter of m.Sistem to the size of its vector (the state CountersConsistent checks).
void SyncCounters(TModel& m);

/// Resets `m` to the default project (keeps BetEx and the per-user settings Jedinice, BrTacNaSt).
void ResetToDefaultProject(TModel& m);

}  // namespace vamora
