#pragma once
// The response of one joint or member component over the time history: which components can
// be plotted, their stored series, the extreme-value labels and the numerical-values listing.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/model.h"

namespace vamora {

/// Kind of element whose response is plotted.
enum class ResponseElement { Joint, Member };

/// Names of the six components: for a joint "Displacement X" ... "Reaction Mom. M", for a
/// member "Axial " / "Shear " / "Moment " followed by its start joint, then by its end joint.
std::array<std::string, 6> ResponseComponentNames(const TModel& m, ResponseElement element,
                                                  int index);

/// Whether a component can be chosen: a joint component when its array is not empty, a member
/// component when it exceeds 1e-12 in absolute value at some time step.
bool ResponseComponentEnabled(const TModel& m, ResponseElement element, int index, int component);

/// The stored values of a component (no unit factor), one per time step; empty when the
/// element or component does not exist or the array is empty.
std::vector<double> ResponseSeries(const TModel& m, ResponseElement element, int index,
                                   int component);

/// The four labels beside the plot: "Max Value: " + value (6 decimals), "at time: " + its first
/// time (2 decimals), the same for the minimum; all empty without a series.
struct ResponseExtremeLabels {
    std::string maxValue, maxTime, minValue, minTime;
};
ResponseExtremeLabels ResponseExtremes(const TModel& m, const std::vector<double>& series,
                                       char decimalSeparator);

/// The numerical-values listing ("TIME" / "VALUE", a rule, one line per point, CR LF line
/// ends); nothing, after the warning "There is no values for the selected component!", for an
/// empty series.
std::optional<std::string> ResponseValuesText(const TModel& m, const std::vector<double>& series,
                                              char decimalSeparator, Messages& msg);

}  // namespace vamora
