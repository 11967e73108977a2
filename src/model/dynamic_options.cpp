/*
 * Parses the four option fields and refuses unreadable or out-of-range values before anything is
 * stored. It then writes the values to TSistem and calls MarkEdited once per group that changed:
 * ModeCount for the mode count, and TimeStepping for the steps, time step or damping.
 */
#include "model/dynamic_options.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "model/invalidation.h"
#include "model/text_table_parse.h"

namespace vamora {
namespace {

/// Reads a count field as the options dialog does; nullopt when it is not an integer.
std::optional<long> ReadIntField(const std::string& text) {
    auto v = ReadNumberField(text, '.');
    // Text holding '.', 'e' or 'E' is refused even when it reads as a whole number, so "3.0" and
    // "1e2" both fail.
    if (!v || text.find_first_of(".eE") != std::string::npos) return std::nullopt;
    // This is the 32-bit int range; later checks narrow it to 1..32767.
    if (*v < -2147483648.0 || *v > 2147483647.0) return std::nullopt;
    return static_cast<long>(*v);
}

bool Differs(double a, double b) {
    // The tolerance is relative with a floor of 1, so below magnitude 1 it is absolute: 0.05 and
    // 0.05 + 1e-13 count as equal.
    return std::fabs(a - b) > 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

}  // namespace

bool ApplyDynamicOptions(TModel& m, const DynamicOptionsText& fields, Messages& msg) {
    const auto modes = ReadIntField(fields.NumberOfModes);
    const auto steps = ReadIntField(fields.NumberOfTimeSteps);
    const auto dt = ReadNumberField(fields.TimeStep, '.');
    const auto zeta = ReadNumberField(fields.DRatio, '.');
    // Errors are reported in this order, which puts the time step before the step count. Only the
    // first bad field is shown.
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
    // Changes are measured before the stores overwrite the old values.
    const bool modesChanged = s.BrojModova != *modes;
    const bool steppingChanged =
        s.BrTimeStep != *steps || Differs(s.TimeStep, *dt) || Differs(s.DRatio, *zeta);
    s.BrojModova = static_cast<int>(*modes);
    s.BrTimeStep = static_cast<int>(*steps);
    s.TimeStep = *dt;
    s.DRatio = *zeta;
    // Modes found for another count are not the ones asked for; the time history is built on
    // the modes and on the stepping, so it goes with either.
    if (modesChanged) MarkEdited(m, EditKind::ModeCount);
    if (steppingChanged) MarkEdited(m, EditKind::TimeStepping);
    return true;
}

}  // namespace vamora
