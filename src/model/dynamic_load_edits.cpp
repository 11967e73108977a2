/*
 * Checks and applies the dynamic-load dialog's edits to TModel. Define and Change share the checks
 * in CheckTable and CaseExists and write through FillLoad. Each successful edit ends with
 * MarkEdited for EditKind::DynamicLoads, and a refusal returns before touching the model.
 */
#include "model/dynamic_load_edits.h"

#include "model/collections.h"
#include "model/invalidation.h"
#include "model/time_function_table.h"

#include <string>

namespace vamora {
namespace {

bool CheckTable(const std::vector<TTimeValue>& table, Messages& msg) {
    // This is checked before the increase test, so a short table gets its own message.
    if (table.size() < 2) {
        msg.warning("At least two points are required!");
        return false;
    }
    // TimeFunctionTableIsUsable takes the times and the values as separate vectors.
    std::vector<double> t, v;
    for (const auto& p : table) {
        t.push_back(p.Time);
        v.push_back(p.Value);
    }
    if (!TimeFunctionTableIsUsable(t, v)) {
        msg.warning("Times of the points must increase.");
        return false;
    }
    return true;
}

void FillLoad(TModel& m, TDinamickoOpterecenje& d, int slucaj,
              const std::vector<TTimeValue>& table) {
    // For ground acceleration (type 1), slucaj is ignored and the load gets the fixed name and
    // case 0.
    if (m.Sistem.DinLoadType == 1) {
        d.Naziv = "Mass Mx";
        d.SlucajOpt = 0;
    } else {
        d.SlucajOpt = slucaj;
        d.Naziv = m.SlucajOpterecenja[static_cast<std::size_t>(slucaj)].Naziv;
    }
    // The lists are cleared first, so Change replaces the old table instead of appending to it.
    d.Time.clear();
    d.Value.clear();
    for (const auto& p : table) {
        d.Time.push_back(p.Time);
        d.Value.push_back(p.Value);
    }
}

bool CaseExists(const TModel& m, int slucaj) {
    return slucaj >= 0 && static_cast<std::size_t>(slucaj) < m.SlucajOpterecenja.size();
}

}  // namespace

bool SetDynamicLoadType(TModel& m, int type, Messages& msg) {
    if (type != 0 && type != 1) {
        msg.error("Dynamic load type " + std::to_string(type) +
                  " is neither 0 (Load) nor 1 (Acceleration).");
        return false;
    }
    // Setting the stored type again succeeds even while loads exist, and marks nothing.
    if (m.Sistem.DinLoadType == type) return true;
    if (!m.DinamickoOpterecenje.empty()) {
        msg.warning("Delete the dynamic loads before changing their type.");
        return false;
    }
    m.Sistem.DinLoadType = type;
    MarkEdited(m, EditKind::DynamicLoads);
    return true;
}

int DefineDynamicLoad(TModel& m, int slucaj, const std::vector<TTimeValue>& table, Messages& msg) {
    if (!CheckTable(table, msg)) return -1;
    // Refusals come in this order: bad table, missing case, second acceleration, full collection.
    // Only the first failing check warns.
    if (m.Sistem.DinLoadType != 1 && !CaseExists(m, slucaj)) {
        msg.warning("Select load case, please!");
        return -1;
    }
    if (m.Sistem.DinLoadType == 1 && !m.DinamickoOpterecenje.empty()) {
        msg.warning("Only one ground acceleration can be defined.");
        return -1;
    }
    // AddDinamickoOpterecenje returns -1 when the collection is full.
    const int k = AddDinamickoOpterecenje(m);
    if (k < 0) {
        msg.warning("No more dynamic loads can be defined.");
        return -1;
    }
    FillLoad(m, m.DinamickoOpterecenje[static_cast<std::size_t>(k)], slucaj, table);
    MarkEdited(m, EditKind::DynamicLoads);
    return k;
}

bool ChangeDynamicLoad(TModel& m, int index, int slucaj, const std::vector<TTimeValue>& table,
                       Messages& msg) {
    if (index < 0 || static_cast<std::size_t>(index) >= m.DinamickoOpterecenje.size()) {
        msg.warning("Select Dynamic Load, please!");
        return false;
    }
    if (!CheckTable(table, msg)) return false;
    if (m.Sistem.DinLoadType != 1 && !CaseExists(m, slucaj)) {
        msg.warning("Select load case, please!");
        return false;
    }
    FillLoad(m, m.DinamickoOpterecenje[static_cast<std::size_t>(index)], slucaj, table);
    MarkEdited(m, EditKind::DynamicLoads);
    return true;
}

bool DeleteDynamicLoad(TModel& m, int index) {
    if (!DeleteDinamickoOpterecenje(m, index)) return false;
    MarkEdited(m, EditKind::DynamicLoads);
    return true;
}

void DeleteAllDynamicLoads(TModel& m) {
    const bool had = !m.DinamickoOpterecenje.empty();
    m.DinamickoOpterecenje.clear();
    // BrojDinOpt is kept equal to the vector size, so it is zeroed along with the clear.
    m.Sistem.BrojDinOpt = 0;
    // Passing had means an already empty list is not marked as an edit.
    MarkEdited(m, EditKind::DynamicLoads, had);
}

void ScaleTimeFunction(std::vector<TTimeValue>& table, double factor) {
    // Times are untouched, so even a zero or negative factor keeps the times increasing.
    for (auto& p : table)
        p.Value *= factor;
}

}  // namespace vamora
