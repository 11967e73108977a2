#pragma once
// The load dialog's definition pages as plain values: what the user typed on the active page,
// turned into a stored load (codes, unit conversion per field, trimmed name) and back into the
// values the fields show for a stored load.

#include <optional>
#include <string>

#include "model/entities.h"
#include "model/messages.h"

namespace vamora {

/// The definition pages of the load dialog, in tab order.
enum class LoadPage { Point = 0, Distributed = 1, Temperature = 2, Settlement = 3 };

/// The proposed name of a new load on a page: "Point", "Distributed", "Temperature" or
/// "Support Settlement".
const char* DefaultLoadName(LoadPage page);

/// The kind of load a page defines.
TVrstaOpt KindOfPage(LoadPage page);
/// The page that shows a load of this kind.
LoadPage PageOfKind(TVrstaOpt kind);

/// Every field of the definition pages, as numbers in display units. A field that does not
/// hold a number reads as 0 before it gets here.
struct LoadForm {
    LoadPage page = LoadPage::Distributed;
    int loadCase = 0;  // index of the load case
    std::string name;
    // Point page.
    int pointDirection = 1;  // 0 "Local ", 1 "Global"
    int pointPosition = 0;   // 0 "Absolute", 1 "Relative"
    double forceX = 0, forceY = 0, moment = 0, pointA = 0;
    // Distributed page.
    int distDirection = 3;  // the six directions of the member load vectors; 3 "Global Y"
    int distPosition = 0;   // 0 "Absolute", 1 "Relative", 2 "On member"
    double p1 = 0, p2 = 0, a = 0, b = 0;
    // Temperature page.
    double to = 0;   // K
    double dth = 0;  // K/m
    // Support settlement page.
    bool px = false, py = false, pt = false;
    double sx = 0, sy = 0, sfi = 0;  // length units, length units, rad
};

/// The load the active page defines, in base units: the position checks of a new load (with
/// their warnings; nothing for a refused load), codes from the lists, values divided by their
/// unit factors, the name trimmed. Temperature loads and settlements keep direction and
/// position 0.
std::optional<TOpterecenje> BuildLoad(const LoadForm& form, int jedinice, Messages& msg);

/// The fields as they show a stored load in unit system `jedinice`: the page of its kind and
/// that page's values (the other pages keep `base`). A point load shown from a joint's list
/// reads "Global", "Absolute" and a = 0, as it acts on a joint.
LoadForm ShowLoad(const TOpterecenje& load, int jedinice, bool fromJointList, LoadForm base = {});

}  // namespace vamora
