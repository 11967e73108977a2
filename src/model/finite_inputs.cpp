/*
 * Finds the first NaN or infinite number among the inputs the model computes with and words it as
 * a message naming the object and the field. FirstNonFiniteInput checks in a fixed order: joints,
 * member types, loads, combination factors, masses, dynamic load points, then the time-history
 * settings. It stops at the first failure, so each call reports at most one value. FirstBad tests
 * one object's labelled values, and Named builds that object's label. CheckFinite is the
 * single-value form, which reports through Messages instead of returning text.
 */
#include "model/finite_inputs.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace vamora {
namespace {

using Field = std::pair<const char*, double>;

// Fields are tested in the order listed, so when several are bad the message names the earliest
// one, e.g. X before Y of a joint.
std::optional<std::string> FirstBad(const std::string& owner, std::initializer_list<Field> fields) {
    for (const Field& f : fields)
        if (!std::isfinite(f.second)) return owner + ": " + f.first + " is not a finite number";
    return std::nullopt;
}

// Gives labels such as "Load 2 'Wind'"; with an empty name the label is only "Load 2".
std::string Named(const char* kind, std::size_t i, const std::string& name) {
    std::string s = std::string(kind) + " " + std::to_string(i);
    if (!name.empty()) s += " '" + name + "'";
    return s;
}

}  // namespace

std::optional<std::string> FirstNonFiniteInput(const TModel& m) {
    const auto& joints = m.Konstrukcija.Cvor;
    for (std::size_t j = 0; j < joints.size(); ++j) {
        const TCvor& c = joints[j];
        // Joints are labelled by index alone, as "Joint 3".
        if (auto bad = FirstBad("Joint " + std::to_string(j), {{"X", c.X},
                                                               {"Y", c.Y},
                                                               {"springX", c.springX},
                                                               {"springY", c.springY},
                                                               {"springRot", c.springRot},
                                                               {"csRotation", c.csRotation}}))
            return bad;
    }
    for (std::size_t i = 0; i < m.TipStapa.size(); ++i) {
        const TTipStapa& t = m.TipStapa[i];
        if (auto bad = FirstBad(Named("Member type", i, t.NazivTipa),
                                {{"E", t.E}, {"alpha", t.alpha}, {"A", t.A}, {"I", t.I}}))
            return bad;
    }
    for (std::size_t i = 0; i < m.Opterecenje.size(); ++i) {
        const TOpterecenje& o = m.Opterecenje[i];
        if (auto bad = FirstBad(Named("Load", i, o.NazivOpterecenja),
                                {{"X", o.X}, {"Y", o.Y}, {"M", o.M}, {"l1", o.l1}, {"l2", o.l2}}))
            return bad;
    }
    for (std::size_t k = 0; k < m.KombOpterecenja.size(); ++k) {
        const TKombOpterecenja& c = m.KombOpterecenja[k];
        // The factor's position f is the load case index that the message reports.
        for (std::size_t f = 0; f < c.KoefSig.size(); ++f)
            if (!std::isfinite(c.KoefSig[f]))
                return Named("Combination", k, c.Naziv) + ": the factor of load case " +
                       std::to_string(f) + " is not a finite number";
    }
    for (std::size_t i = 0; i < m.Masa.size(); ++i) {
        const TMasa& a = m.Masa[i];
        if (auto bad = FirstBad(
                Named("Mass", i, a.NazivMase),
                {{"Mx", a.Mx}, {"My", a.My}, {"Irot", a.Irot}, {"l1", a.l1}, {"l2", a.l2}}))
            return bad;
    }
    for (std::size_t i = 0; i < m.DinamickoOpterecenje.size(); ++i) {
        const TDinamickoOpterecenje& d = m.DinamickoOpterecenje[i];
        // Time and Value may differ in length; the loop runs to the longer one and treats a
        // missing entry as finite.
        for (std::size_t k = 0; k < d.Time.size() || k < d.Value.size(); ++k) {
            const bool timeOk = k >= d.Time.size() || std::isfinite(d.Time[k]);
            const bool valueOk = k >= d.Value.size() || std::isfinite(d.Value[k]);
            // When both numbers of a point fail, timeOk is false, so the message names the time.
            if (!timeOk || !valueOk)
                return Named("Dynamic load", i, d.Naziv) + ": the " + (timeOk ? "value" : "time") +
                       " of point " + std::to_string(k) + " is not a finite number";
        }
    }
    // This is the last check; nullopt means every examined value was finite.
    return FirstBad("Time history",
                    {{"time step", m.Sistem.TimeStep}, {"damping ratio", m.Sistem.DRatio}});
}

// A finite value returns true and leaves msg alone; otherwise one error is logged with the
// caller's label.
bool CheckFinite(double x, const std::string& what, Messages& msg) {
    if (std::isfinite(x)) return true;
    msg.error(what + " is not a finite number!");
    return false;
}

}  // namespace vamora
