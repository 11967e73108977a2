/*
 * Pulls one component's time history out of a joint's six stored arrays or a member's per-step
 * force vectors, and turns it into plot choices, the extreme-value labels and a text listing.
 * ResponseSeries returns the stored values. ResponseExtremes and ResponseValuesText both cut that
 * series to PointCount, so point k sits at time k·TimeStep and stored values beyond BrTimeStep are
 * ignored. Each public function except ResponseExtremes and ResponseValuesText checks the element
 * index with ValidIndex before reading any array. An invalid element or component gives empty
 * names, false or an empty series instead of an out-of-range access.
 */
#include "report/time_history_text.h"

#include <cmath>

#include "report/number_text.h"
#include "report/text_common.h"

namespace vamora {

namespace {

// Maps components 0..5 to the joint arrays in the order of the joint names from
// ResponseComponentNames: three displacements, then three reactions. Any other number gives
// nullptr.
const TNiz* JointArray(const TCvor& c, int component) {
    switch (component) {
        case 0:
            return &c.dinU;
        case 1:
            return &c.dinV;
        case 2:
            return &c.dinfi;
        case 3:
            return &c.dinRx;
        case 4:
            return &c.dinRy;
        case 5:
            return &c.dinRt;
        default:
            return nullptr;
    }
}

// Joints are checked against Cvor and members against Stap. A negative index fails before the
// unsigned cast, so it cannot wrap into a huge valid-looking value.
bool ValidIndex(const TModel& m, ResponseElement element, int index) {
    const std::size_t count =
        element == ResponseElement::Joint ? m.Konstrukcija.Cvor.size() : m.Konstrukcija.Stap.size();
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

/// Number of plotted points: the stored values paired with the times 0 .. BrTimeStep.
std::size_t PointCount(const TModel& m, const std::vector<double>& series) {
    // A negative BrTimeStep means no times; otherwise the times are 0..BrTimeStep inclusive, so
    // BrTimeStep 100 gives 101. The shorter of the two wins: 50 stored values against 101 times
    // plots 50 points.
    const std::size_t steps =
        m.Sistem.BrTimeStep < 0 ? 0 : static_cast<std::size_t>(m.Sistem.BrTimeStep) + 1;
    return std::min(series.size(), steps);
}

}  // namespace

std::array<std::string, 6> ResponseComponentNames(const TModel& m, ResponseElement element,
                                                  int index) {
    // Joint names do not depend on the index, so they come back even for an invalid one.
    if (element == ResponseElement::Joint)
        return {"Displacement X", "Displacement Y", "Rotation fi",
                "Reaction X",     "Reaction Y",     "Reaction Mom. M"};
    // For an invalid member index ji and jj stay empty, so the names end in a bare space, such as
    // "Axial ".
    std::string ji, jj;
    if (ValidIndex(m, element, index)) {
        const TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(index)];
        ji = std::to_string(s.JI);
        jj = std::to_string(s.JJ);
    }
    return {"Axial " + ji, "Shear " + ji, "Moment " + ji,
            "Axial " + jj, "Shear " + jj, "Moment " + jj};
}

bool ResponseComponentEnabled(const TModel& m, ResponseElement element, int index, int component) {
    if (!ValidIndex(m, element, index) || component < 0 || component > 5) return false;
    if (element == ResponseElement::Joint) {
        // The component range was checked above, so JointArray cannot return nullptr here; the
        // null test only guards the mapping.
        const TNiz* a = JointArray(m.Konstrukcija.Cvor[static_cast<std::size_t>(index)], component);
        return a != nullptr && !a->empty();
    }
    // A member component is enabled only when some step exceeds 1e-12 in magnitude. An all-zero
    // history, or a member with no steps, stays disabled.
    for (const TVektor6& f : m.Konstrukcija.Stap[static_cast<std::size_t>(index)].dinFres)
        if (std::fabs(f[static_cast<std::size_t>(component)]) > 1e-12) return true;
    return false;
}

std::vector<double> ResponseSeries(const TModel& m, ResponseElement element, int index,
                                   int component) {
    if (!ValidIndex(m, element, index) || component < 0 || component > 5) return {};
    // Returns the whole joint array, not trimmed to PointCount; the callers that use time do the
    // trimming.
    if (element == ResponseElement::Joint)
        return *JointArray(m.Konstrukcija.Cvor[static_cast<std::size_t>(index)], component);
    std::vector<double> out;
    // One value per stored step: column `component` of each six-value force vector.
    for (const TVektor6& f : m.Konstrukcija.Stap[static_cast<std::size_t>(index)].dinFres)
        out.push_back(f[static_cast<std::size_t>(component)]);
    return out;
}

ResponseExtremeLabels ResponseExtremes(const TModel& m, const std::vector<double>& series,
                                       char decimalSeparator) {
    ResponseExtremeLabels labels;
    const std::size_t n = PointCount(m, series);
    // With no points all four labels stay empty strings.
    if (n == 0) return labels;
    // Both extremes start at point 0, and only a strictly larger or smaller value replaces them,
    // so ties keep the earliest time. For 1, 3, 3 the maximum is reported at index 1.
    std::size_t iMax = 0, iMin = 0;
    for (std::size_t k = 1; k < n; ++k) {
        if (series[k] > series[iMax]) iMax = k;
        if (series[k] < series[iMin]) iMin = k;
    }
    // Point k lies at k·TimeStep, so with TimeStep 0.01 and iMax 250 the time label shows 2.50.
    const double dt = m.Sistem.TimeStep;
    labels.maxValue = "Max Value: " + FixedText(series[iMax], 15, 6, decimalSeparator);
    labels.maxTime =
        "at time: " + FixedText(static_cast<double>(iMax) * dt, 15, 2, decimalSeparator);
    labels.minValue = "Min Value: " + FixedText(series[iMin], 15, 6, decimalSeparator);
    labels.minTime =
        "at time: " + FixedText(static_cast<double>(iMin) * dt, 15, 2, decimalSeparator);
    return labels;
}

std::optional<std::string> ResponseValuesText(const TModel& m, const std::vector<double>& series,
                                              char decimalSeparator, Messages& msg) {
    const std::size_t n = PointCount(m, series);
    // Also reached when BrTimeStep is negative, even if values are stored.
    if (n == 0) {
        msg.warning("There is no values for the selected component!");
        return std::nullopt;
    }
    std::string out;
    TextLines t(out);
    // The header and rule widths, 8 and 15, match the time and value columns of the data lines
    // below.
    t.line(FormatText("%8s  %15s", {"TIME", "VALUE"}, decimalSeparator));
    t.line(FormatText("%8s  %15s", {"========", "==============="}, decimalSeparator));
    // Each line pairs time k·TimeStep, with 3 decimals, with the stored value, with 6 decimals,
    // for k from 0 to n−1.
    for (std::size_t k = 0; k < n; ++k)
        t.line(FormatText("%8.3f  %15.6f", {static_cast<double>(k) * m.Sistem.TimeStep, series[k]},
                          decimalSeparator));
    return out;
}

}  // namespace vamora
