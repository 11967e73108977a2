#pragma once
// The masses dialog's point page as plain values, turned into a stored mass and back, and
// "&Define" of a mass.

#include <optional>
#include <string>

#include "model/entities.h"
#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// The name the masses dialog proposes.
inline constexpr const char* kDefaultMassName = "Point Mass";

/// The fields of the point page: masses in t and t m2 (never converted), the position a in
/// display length units when absolute.
struct MassForm {
    std::string name = kDefaultMassName;
    double mx = 0, my = 0, irot = 0;
    int position = 0;  // 0 "Absolute", 1 "Relative"
    double a = 0;
};

/// The point mass the fields define: a relative a above 1 is refused ("Relative distances
/// should be: 0 < a < 1"); l1 = |a| (divided by fL when absolute), l2 = 0, the name trimmed.
std::optional<TMasa> BuildMass(const MassForm& form, int jedinice, Messages& msg);

/// The fields as they show a stored mass.
MassForm ShowMass(const TMasa& mass, int jedinice);

/// "&Define": appends the mass (assigned to nothing, no result cleared); its index, or -1 when
/// the masses are full.
int DefineMass(TModel& m, const TMasa& mass);

}  // namespace vamora
