#pragma once
// The options of the time history as the options dialog delivers them: four fields of text,
// read, checked and stored in TSistem. A changed value clears the results that depended on it
// and marks the project as changed.

#include <string>

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// The four values of the "Dynamic Analysis Options" dialog as typed.
struct DynamicOptionsText {
    std::string NumberOfModes, TimeStep, NumberOfTimeSteps, DRatio;
};

/// "OK" of the options dialog: reads the four fields and stores them in Sistem. A field that is
/// not a number, or a value the time history cannot use (modes or steps outside 1..32767, time
/// step not positive, damping outside 0 <= zeta < 1), is refused with an error and nothing is
/// stored. A different number of modes clears the modal and dynamic results; a different time
/// step, number of steps or damping ratio clears the dynamic results; either marks the
/// project. Values equal to the stored ones (the decimals within a relative 1e-12) change
/// nothing.
bool ApplyDynamicOptions(TModel& m, const DynamicOptionsText& fields, Messages& msg);

}  // namespace vamora
