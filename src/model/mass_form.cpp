/*
 * Converts the masses dialog's point page to a TMasa and back. BuildMass checks a first, and
 * ShowMass converts a only for an absolute position. DefineMass appends a slot through AddMasa and
 * then overwrites it.
 */
#include "model/mass_form.h"

#include <cmath>

#include "model/checks.h"
#include "model/collections.h"
#include "model/units.h"

namespace vamora {

std::optional<TMasa> BuildMass(const MassForm& f, int jedinice, Messages& msg) {
    // The sign is dropped before both checks, so a relative -0.4 is stored as 0.4, while a
    // relative 1.5 is refused.
    const double a = std::fabs(f.a);
    if (!std::isfinite(a)) {
        msg.warning("Distance 'a' is not a finite number");
        return std::nullopt;
    }
    if (f.position == 1 && a > 1) {
        msg.warning("Relative distances should be: 0 < a < 1");
        return std::nullopt;
    }
    TMasa mass;
    mass.VrstaMase = vrKoncM;
    mass.Polozaj = f.position;
    mass.Mx = f.mx;
    mass.My = f.my;
    mass.Irot = f.irot;
    mass.l1 = f.position == 0 ? FromDisplay(a, Quantity::Length, jedinice) : a;
    mass.l2 = 0;
    mass.NazivMase = Trimmed(f.name);
    return mass;
}

MassForm ShowMass(const TMasa& mass, int jedinice) {
    MassForm f;
    f.name = mass.NazivMase;
    f.mx = mass.Mx;
    f.my = mass.My;
    f.irot = mass.Irot;
    f.position = mass.Polozaj;
    f.a = mass.Polozaj == 0 ? ToDisplay(mass.l1, Quantity::Length, jedinice) : mass.l1;
    return f;
}

int DefineMass(TModel& m, const TMasa& mass) {
    const int i = AddMasa(m);
    if (i >= 0) m.Masa[static_cast<std::size_t>(i)] = mass;
    return i;
}

}  // namespace vamora
