#pragma once
// The texts the copy commands of the result windows produce, for every result at once: what
// the command line writes for "analyze --text".

#include <functional>
#include <string>
#include <string_view>

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// The static copy text of every load case and combination (while the static results are
/// current), then the modal copy text with the periods and every mode shape (while modal
/// results exist), then the dynamic copy text with the time point `step`, or of every step
/// 0..BrTimeStep when `step` is negative (while the dynamic results are current). Each part
/// starts with its own copy header. The diagram points of each time point are computed for its
/// text (the model is only read); a step beyond BrTimeStep writes no dynamic text.
std::string AllResultsCopyText(const TModel& m, char decimalSeparator, Messages& msg,
                               int step = -1);

/// The same text passed to `sink` part by part (each time step's text on its own), so that
/// nothing holds all of it.
void AllResultsCopyText(const TModel& m, char decimalSeparator, Messages& msg, int step,
                        const std::function<void(std::string_view)>& sink);

}  // namespace vamora
