/*
 * Evaluates the piecewise-linear time functions of dynamic loads and checks the time-history
 * settings before integration. CheckTimeHistoryInputs stops at the first problem it finds, reports
 * it once through msg and returns false. It also verifies the point tables that ValueOfTime later
 * reads.
 */
#include "analysis/dynamic_loads.h"

#include "model/time_function_table.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vamora {
namespace {

bool CaseExists(const TModel& m, int slucaj) {
    return slucaj >= 0 && static_cast<std::size_t>(slucaj) < m.SlucajOpterecenja.size();
}

}  // namespace

double ValueOfTime(const TDinamickoOpterecenje& load, double t) {
    const auto& T = load.Time;
    const auto& V = load.Value;
    // Only the points present in both arrays are used.
    const std::size_t n = std::min(T.size(), V.size());
    if (n == 0) return 0.0;
    const std::size_t last = n - 1;
    // Outside the table the end values are held, with no extrapolation.
    if (T[last] < t) return V[last];
    if (t <= T[0]) return V[0];
    std::size_t i = 1;
    // The loop finds the first i with t <= T[i]. T[last] >= t holds here, so i stops at last at
    // worst. Example: T = {0, 1, 2}, V = {0, 10, 20} and t = 1.5 give i = 2, dt = 1 and r = 10 +
    // 10 * 0.5 = 15.
    while (i < last && !(t <= T[i]))
        ++i;
    const long double dt = static_cast<long double>(T[i]) - T[i - 1];
    // Equal neighbouring times would divide by zero; in that case the later value is taken.
    if (dt == 0) return V[i];
    const long double r = V[i - 1] + (static_cast<long double>(V[i]) - V[i - 1]) *
                                         (static_cast<long double>(t) - T[i - 1]) / dt;
    return static_cast<double>(r);
}

bool CheckTimeHistoryInputs(const TModel& m, Messages& msg) {
    const TSistem& s = m.Sistem;
    // The negated test also rejects NaN, which fails every comparison.
    if (!(s.DRatio >= 0 && s.DRatio < 1)) {
        msg.error("Damping ratio must be at least 0 and less than 1.");
        return false;
    }
    // NaN and infinity are rejected, as well as zero and negative steps.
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
    // Any value other than 0 or 1 is refused before the per-load checks, which depend on it.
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
        // Time and Value must have the same length and at least two entries each.
        if (d.Time.size() < 2 || d.Time.size() != d.Value.size()) {
            msg.error(name + " needs at least two points.");
            return false;
        }
        if (!TimeFunctionTableIsUsable(d.Time, d.Value)) {
            msg.error(name + ": the times of its points must increase.");
            return false;
        }
        // Ground accelerations belong to no load case; a force load must name an existing one.
        if (s.DinLoadType != 1 && !CaseExists(m, d.SlucajOpt)) {
            msg.error(name + " refers to a load case that does not exist.");
            return false;
        }
    }
    return true;
}

}  // namespace vamora
