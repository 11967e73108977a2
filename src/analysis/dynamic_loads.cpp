#include "analysis/dynamic_loads.h"

#include "model/editing.h"
#include "model/invalidation.h"
#include "model/text_table_parse.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace vamora {
namespace {

/// Whether the times of a table are finite and strictly increasing, with finite values.
bool TableIsUsable(const std::vector<double>& time, const std::vector<double>& value) {
    if (time.size() != value.size()) return false;
    for (std::size_t i = 0; i < time.size(); ++i) {
        if (!std::isfinite(time[i]) || !std::isfinite(value[i])) return false;
        if (i > 0 && !(time[i] > time[i - 1])) return false;
    }
    return true;
}

bool CheckTable(const std::vector<TTimeValue>& table, Messages& msg) {
    if (table.size() < 2) {
        msg.warning("At least two points are required!");
        return false;
    }
    std::vector<double> t, v;
    for (const auto& p : table) {
        t.push_back(p.Time);
        v.push_back(p.Value);
    }
    if (!TableIsUsable(t, v)) {
        msg.warning("Times of the points must increase.");
        return false;
    }
    return true;
}

void FillLoad(TModel& m, TDinamickoOpterecenje& d, int slucaj,
              const std::vector<TTimeValue>& table) {
    if (m.Sistem.DinLoadType == 1) {
        d.Naziv = "Mass Mx";
        d.SlucajOpt = 0;
    } else {
        d.SlucajOpt = slucaj;
        d.Naziv = m.SlucajOpterecenja[static_cast<std::size_t>(slucaj)].Naziv;
    }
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

/// Parses an integer field as the options dialog does; nullopt when it is not an integer.
std::optional<long> ReadIntField(const std::string& text) {
    auto v = ReadNumberField(text, '.');
    if (!v || text.find_first_of(".eE") != std::string::npos) return std::nullopt;
    if (*v < -2147483648.0 || *v > 2147483647.0) return std::nullopt;
    return static_cast<long>(*v);
}

}  // namespace

double ValueOfTime(const TDinamickoOpterecenje& load, double t) {
    const auto& T = load.Time;
    const auto& V = load.Value;
    const std::size_t n = std::min(T.size(), V.size());
    if (n == 0) return 0.0;
    const std::size_t last = n - 1;
    if (T[last] < t) return V[last];
    if (t <= T[0]) return V[0];
    std::size_t i = 1;
    while (i < last && !(t <= T[i]))
        ++i;
    const long double dt = static_cast<long double>(T[i]) - T[i - 1];
    if (dt == 0) return V[i];
    const long double r = V[i - 1] + (static_cast<long double>(V[i]) - V[i - 1]) *
                                         (static_cast<long double>(t) - T[i - 1]) / dt;
    return static_cast<double>(r);
}

bool DeleteDynamicLoad(TModel& m, int index) {
    if (!DeleteDinamickoOpterecenje(m, index)) return false;
    Din_PostaviPromjenjeno(m, false);
    return true;
}

void DeleteAllDynamicLoads(TModel& m) {
    m.DinamickoOpterecenje.clear();
    m.Sistem.BrojDinOpt = 0;
    Din_PostaviPromjenjeno(m, false);
}

int DefineDynamicLoad(TModel& m, int slucaj, const std::vector<TTimeValue>& table, Messages& msg) {
    if (!CheckTable(table, msg)) return -1;
    if (m.Sistem.DinLoadType != 1 && !CaseExists(m, slucaj)) {
        msg.warning("Select load case, please!");
        return -1;
    }
    if (m.Sistem.DinLoadType == 1 && !m.DinamickoOpterecenje.empty()) {
        msg.warning("Only one ground acceleration can be defined.");
        return -1;
    }
    const int k = AddDinamickoOpterecenje(m);
    FillLoad(m, m.DinamickoOpterecenje[static_cast<std::size_t>(k)], slucaj, table);
    Din_PostaviPromjenjeno(m, false);
    m.Sistem.Promjenjen = true;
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
    Din_PostaviPromjenjeno(m, false);
    m.Sistem.Promjenjen = true;
    return true;
}

void ScaleTimeFunction(std::vector<TTimeValue>& table, double factor) {
    for (auto& p : table)
        p.Value *= factor;
}

bool ApplyDynamicOptions(TModel& m, const DynamicOptionsText& fields, Messages& msg) {
    const auto modes = ReadIntField(fields.NumberOfModes);
    const auto steps = ReadIntField(fields.NumberOfTimeSteps);
    const auto dt = ReadNumberField(fields.TimeStep, '.');
    const auto zeta = ReadNumberField(fields.DRatio, '.');
    const std::pair<bool, std::string> checks[] = {
        {modes.has_value(), "'" + fields.NumberOfModes + "' is not a valid integer value"},
        {dt.has_value(), "'" + fields.TimeStep + "' is not a valid floating point value"},
        {steps.has_value(), "'" + fields.NumberOfTimeSteps + "' is not a valid integer value"},
        {zeta.has_value(), "'" + fields.DRatio + "' is not a valid floating point value"},
    };
    for (const auto& [ok, text] : checks) {
        if (!ok) {
            msg.error(text);
            return false;
        }
    }
    if (*modes < 1 || *modes > 32767) {
        msg.error("Number of modes must be between 1 and 32767.");
        return false;
    }
    if (*steps < 1 || *steps > 32767) {
        msg.error("Number of time steps must be between 1 and 32767.");
        return false;
    }
    if (!(*dt > 0)) {
        msg.error("Time step must be positive.");
        return false;
    }
    if (!(*zeta >= 0 && *zeta < 1)) {
        msg.error("Damping ratio must be at least 0 and less than 1.");
        return false;
    }
    TSistem& s = m.Sistem;
    auto differs = [](double a, double b) {
        return std::fabs(a - b) > 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)});
    };
    if (s.BrojModova != *modes || s.BrTimeStep != *steps || differs(s.TimeStep, *dt) ||
        differs(s.DRatio, *zeta))
        s.Promjenjen = true;
    s.BrojModova = static_cast<int>(*modes);
    s.BrTimeStep = static_cast<int>(*steps);
    s.TimeStep = *dt;
    s.DRatio = *zeta;
    return true;
}

bool CheckTimeHistoryInputs(const TModel& m, Messages& msg) {
    const TSistem& s = m.Sistem;
    if (!(s.DRatio >= 0 && s.DRatio < 1)) {
        msg.error("Damping ratio must be at least 0 and less than 1.");
        return false;
    }
    if (!(s.TimeStep > 0) || !std::isfinite(s.TimeStep)) {
        msg.error("Time step must be positive.");
        return false;
    }
    if (s.BrTimeStep < 1 || s.BrTimeStep > 32767) {
        msg.error("Number of time steps must be between 1 and 32767.");
        return false;
    }
    // The time points are k * TimeStep; the last one must still be a number.
    if (!std::isfinite(s.TimeStep * s.BrTimeStep)) {
        msg.error("Time step is too large: the last time point is beyond the range of numbers.");
        return false;
    }
    if (s.DinLoadType != 0 && s.DinLoadType != 1) {
        msg.error("Dynamic load type " + std::to_string(s.DinLoadType) +
                  " is neither 0 (Load) nor 1 (Acceleration).");
        return false;
    }
    // The ground moves one way only; a second record would be added to the first in silence.
    if (s.DinLoadType == 1 && m.DinamickoOpterecenje.size() > 1) {
        msg.error("Only one ground acceleration can be defined; the project holds " +
                  std::to_string(m.DinamickoOpterecenje.size()) + ".");
        return false;
    }
    for (std::size_t i = 0; i < m.DinamickoOpterecenje.size(); ++i) {
        const auto& d = m.DinamickoOpterecenje[i];
        const std::string name = "Dynamic load " + std::to_string(i);
        if (d.Time.size() < 2 || d.Time.size() != d.Value.size()) {
            msg.error(name + " needs at least two points.");
            return false;
        }
        if (!TableIsUsable(d.Time, d.Value)) {
            msg.error(name + ": the times of its points must increase.");
            return false;
        }
        if (s.DinLoadType != 1 && !CaseExists(m, d.SlucajOpt)) {
            msg.error(name + " refers to a load case that does not exist.");
            return false;
        }
    }
    return true;
}

}  // namespace vamora
