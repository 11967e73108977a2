#include "model/load_edits.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/collections.h"
#include "model/drawing_scales.h"

namespace vamora {

namespace {

int totalAssignments(const TModel& m, ElementKind kind) {
    int n = 0;
    if (kind == ElementKind::Member) {
        for (const TStap& s : m.Konstrukcija.Stap)
            n += s.BrOpterecenja();
    } else {
        for (const TCvor& c : m.Konstrukcija.Cvor)
            n += c.BrOpterecenja();
    }
    return n;
}

}  // namespace

double LoadDrawingScale(const std::vector<TOpterecenje>& loads) {
    // Start from the largest intensity of all distributed loads (not only the first one, whose
    // intensities may both be zero) and come down to the smallest non-zero one.
    double a = 0;
    for (const TOpterecenje& o : loads)
        if (o.VrstaOpt == vrRasp) a = std::max({a, std::fabs(o.X), std::fabs(o.Y)});
    for (const TOpterecenje& o : loads) {
        if (o.VrstaOpt != vrRasp) continue;
        for (double v : {std::fabs(o.X), std::fabs(o.Y)})
            if (v < a && v > 1e-7) a = v;
    }
    return a > 1e-7 ? 20.0 / a : 1.0;
}

int DefineLoad(TModel& m, const TOpterecenje& load) {
    if (load.SlucajOpt < 0 || load.SlucajOpt >= static_cast<int>(m.SlucajOpterecenja.size()))
        return -1;
    const int i = AddOpterecenje(m);
    if (i < 0) return -1;
    m.Opterecenje[static_cast<std::size_t>(i)] = load;
    if (load.VrstaOpt == vrRasp) SetLoadDrawingScale(m, LoadDrawingScale(m.Opterecenje));
    return i;
}

bool ApplyLoadOnElements(TModel& m, const TOpterecenje& load, ElementKind kind,
                         const std::vector<int>& elements, Messages& msg) {
    // Worked out on a copy: a pass that skips every element has already cleared the results.
    TModel trial = m;
    const int before = totalAssignments(trial, kind);
    const int i = DefineLoad(trial, load);
    if (i < 0) return false;
    if (!AssignLoad(trial, kind, elements, i, msg)) return false;
    if (totalAssignments(trial, kind) == before) return false;
    m = std::move(trial);
    return true;
}

}  // namespace vamora
