#pragma once
// Defining and changing member types: the general section (E, alpha, A, I typed in display
// units) and the reinforced-concrete T or rectangular section (dimensions in cm), with the
// naming rules of the type dialog.

#include <string>

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// Values typed for a general section, in the display units of `TSistem::Jedinice`.
struct GeneralSectionInput {
    std::string Naziv;  // type name as typed
    double E = 0;       // force per area
    double alpha = 0;   // 1/K, never converted
    double A = 0;       // area
    double I = 0;       // second moment of area
};

/// Values chosen for a reinforced-concrete section.
struct RCSectionInput {
    std::string Naziv;   // type name as typed
    TABPresjek presjek;  // dimensions in cm, code, shape, catalogue indices
};

/// Area of a T section in m2 from its dimensions in cm (a rectangle has b0 = b, h0 = h).
double RCSectionArea(const TABPresjek& p);
/// Second moment of area of a T section about its centroid, in m4, dimensions in cm.
double RCSectionInertia(const TABPresjek& p);

/// Name as the type dialog's field delivers it: capitals, at most 20 characters, trimmed.
std::string TypeNameAsTyped(const std::string& typed);

/// "&Define" with "General Section": appends a type and fills it; returns its index (-1 when the
/// type list is full). A name
/// already in use (any letter case) gives the new type "TYPE" + the smallest n >= the type count
/// that is free. Clears every result and marks the project as changed. Returns -1 and changes
/// nothing when E, alpha, A or I is not finite in base units.
int DefineGeneralType(TModel& m, const GeneralSectionInput& in);
/// "&Define" with "RC Section": as above with the concrete section (E keeps the default).
int DefineRCType(TModel& m, const RCSectionInput& in);
/// "&Change" of type iTip with "General Section"; a name in use keeps the previous name.
/// An invalid iTip shows the error "Out of scope" and a value that is not finite in base units
/// the error "<field> is not a finite number!"; both change nothing.
bool ChangeGeneralType(TModel& m, int iTip, const GeneralSectionInput& in, Messages& msg);
/// "&Change" of type iTip with "RC Section" (E is left as it was).
bool ChangeRCType(TModel& m, int iTip, const RCSectionInput& in, Messages& msg);
/// "&Delete" of type iTip: DeleteTipStapa with its refusals (the last type, a type in use, an
/// index out of range). A deleted type was used by no member, so every result stays; the
/// project is marked as changed, since the file would lose the type.
bool DeleteMemberType(TModel& m, int iTip, Messages& msg);

}  // namespace vamora
