#include "model/member_types.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "model/checks.h"
#include "model/collections.h"
#include "model/invalidation.h"
#include "model/units.h"

namespace vamora {

namespace {

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

bool nameInUse(const TModel& m, const std::string& name) {
    const std::string u = upper(name);
    return std::any_of(m.TipStapa.begin(), m.TipStapa.end(),
                       [&](const TTipStapa& t) { return upper(t.NazivTipa) == u; });
}

/// "TYPE" + the smallest n >= the type count for which no type has that name.
std::string freeTypeName(const TModel& m) {
    for (int n = static_cast<int>(m.TipStapa.size());; ++n) {
        std::string name = "TYPE" + std::to_string(n);
        if (!nameInUse(m, name)) return name;
    }
}

void fillGeneral(TTipStapa& t, const GeneralSectionInput& in, int jedinice) {
    const double fL = LengthUnitFactor(jedinice);
    const double fF = ForceUnitFactor(jedinice);
    t.Tip = tipProizvoljan;
    t.ABpresjek.reset();
    t.E = in.E / (fF / (fL * fL));
    t.alpha = in.alpha;
    t.A = in.A / (fL * fL);
    t.I = in.I / (fL * fL * fL * fL);
}

/// The first of E, alpha, A, I that is not finite once converted to base units (a huge typed
/// value can overflow in the conversion), or nullptr.
const char* nonFiniteField(const GeneralSectionInput& in, int jedinice) {
    TTipStapa t;
    fillGeneral(t, in, jedinice);
    const std::pair<const char*, double> fields[] = {
        {"E", t.E}, {"alpha", t.alpha}, {"A", t.A}, {"I", t.I}};
    for (const auto& [name, value] : fields)
        if (!std::isfinite(value)) return name;
    return nullptr;
}

void fillRC(TTipStapa& t, const RCSectionInput& in) {
    t.Tip = tipAB;
    t.ABpresjek = in.presjek;
    t.alpha = 0.00001;
    t.A = RCSectionArea(in.presjek);
    t.I = RCSectionInertia(in.presjek);
}

/// Appends a type, names it by the dialog's rule and fills it.
template <typename Fill>
int defineType(TModel& m, const std::string& typed, Fill fill) {
    const std::string name = TypeNameAsTyped(typed);
    const int i = AddTipStapa(m);  // named "TYPE1" until filled, and counted
    if (i < 0) return -1;
    TTipStapa& t = m.TipStapa[static_cast<std::size_t>(i)];
    t.NazivTipa = nameInUse(m, name) ? freeTypeName(m) : name;
    fill(t);
    MarkEdited(m, EditKind::Structure);
    return i;
}

template <typename Fill>
bool changeType(TModel& m, int iTip, const std::string& typed, Messages& msg, Fill fill) {
    if (iTip < 0 || iTip >= static_cast<int>(m.TipStapa.size())) {
        msg.error("Out of scope");
        return false;
    }
    const std::string name = TypeNameAsTyped(typed);
    TTipStapa& t = m.TipStapa[static_cast<std::size_t>(iTip)];
    if (!nameInUse(m, name)) t.NazivTipa = name;
    fill(t);
    MarkEdited(m, EditKind::Structure);
    return true;
}

}  // namespace

double RCSectionArea(const TABPresjek& p) {
    return (p.b * p.h0 + (p.h - p.h0) * p.b0) / 1e4;
}

double RCSectionInertia(const TABPresjek& p) {
    const double denom = 2 * (p.h0 * p.b + p.b0 * (p.h - p.h0));
    if (denom == 0) return 0;  // no section at all
    // Depth of the centroid below the top face, then the flange's offset from it.
    const double e = (p.h0 * p.h0 * (p.b - p.b0) + p.b0 * p.h * p.h) / denom;
    const double f = e - p.h0 / 2;
    // Overhanging flange parts plus the full-depth web, each by the parallel-axis theorem.
    return ((p.h0 * p.h0 / 12 + f * f) * p.h0 * (p.b - p.b0) +
            (p.h * p.h / 12 + (p.h / 2 - e) * (p.h / 2 - e)) * p.b0 * p.h) /
           1e8;
}

std::string TypeNameAsTyped(const std::string& typed) {
    return Trimmed(upper(typed.substr(0, 20)));
}

int DefineGeneralType(TModel& m, const GeneralSectionInput& in) {
    const int jedinice = m.Sistem.Jedinice;
    if (nonFiniteField(in, jedinice)) return -1;
    return defineType(m, in.Naziv, [&](TTipStapa& t) { fillGeneral(t, in, jedinice); });
}

int DefineRCType(TModel& m, const RCSectionInput& in) {
    return defineType(m, in.Naziv, [&](TTipStapa& t) { fillRC(t, in); });
}

bool ChangeGeneralType(TModel& m, int iTip, const GeneralSectionInput& in, Messages& msg) {
    const int jedinice = m.Sistem.Jedinice;
    if (const char* field = nonFiniteField(in, jedinice)) {
        msg.error(std::string(field) + " is not a finite number!");
        return false;
    }
    return changeType(m, iTip, in.Naziv, msg, [&](TTipStapa& t) { fillGeneral(t, in, jedinice); });
}

bool ChangeRCType(TModel& m, int iTip, const RCSectionInput& in, Messages& msg) {
    return changeType(m, iTip, in.Naziv, msg, [&](TTipStapa& t) { fillRC(t, in); });
}

bool DeleteMemberType(TModel& m, int iTip, Messages& msg) {
    if (!DeleteTipStapa(m, iTip, msg)) return false;
    MarkEdited(m, EditKind::NoResults);
    return true;
}

}  // namespace vamora
