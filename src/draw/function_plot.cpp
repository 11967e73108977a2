/*
 * Works out the geometry of a time-function plot from a table and paints it. PlotGeometry drops
 * non-finite points and derives the scales, axis, zero line, polyline and tick values into a
 * FunctionPlotGeometry. DrawFunctionPlot only draws what that structure holds, so one geometry can
 * be checked without pixels or painted several times. NiceTicks works on its own range and is used
 * for both axes.
 */
#include "draw/function_plot.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vamora {

namespace {

constexpr double kMargin = 0.05;

int Pixel(double v) {
    // Coordinates are bounded by the guards below; the clamp only keeps a wild value of a
    // degenerate table from overflowing the integer.
    return static_cast<int>(std::lround(std::clamp(v, -1e7, 1e7)));
}

}  // namespace

int FunctionPlotGeometry::xOf(double t) const {
    return Pixel(x0 + (t - tStart) * sx);
}

int FunctionPlotGeometry::yOf(double v) const {
    return Pixel(y0 - v * sy);
}

FunctionPlotGeometry PlotGeometry(const std::vector<double>& time, const std::vector<double>& value,
                                  const QRect& rect) {
    FunctionPlotGeometry g;
    std::vector<std::pair<double, double>> pts;
    // The shorter array sets the count, so extra entries in either one are ignored.
    const std::size_t n = std::min(time.size(), value.size());
    pts.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        if (std::isfinite(time[i]) && std::isfinite(value[i])) pts.emplace_back(time[i], value[i]);
    const double W = rect.width(), H = rect.height();
    g.x0 = rect.left() + kMargin * W;
    // With no finite point only x0 is set and empty stays true, so only the background gets
    // painted.
    if (pts.empty()) return g;
    g.empty = false;

    // Including 0 puts the axis at t = 0 for a table that starts later. The range is read from the
    // first and last points, so it matches the data only when the table is in time order.
    g.tStart = std::min(0.0, pts.front().first);
    g.tEnd = pts.back().first;
    double span = g.tEnd - g.tStart;
    if (!(span > 0)) span = 1.0;  // one point, or every point at one time
    // The rightmost point lands at left + 0.9 W, short of the zero line's end at 0.95 W. For W =
    // 400 and times 0 to 2, sx = 0.85 * 400 / 2 = 170 px per second.
    g.sx = (1 - 3 * kMargin) * W / span;

    g.vmin = pts.front().second;
    g.vmax = pts.front().second;
    for (const auto& [t, v] : pts) {
        g.vmin = std::min(g.vmin, v);
        g.vmax = std::max(g.vmax, v);
    }
    // When every value is negative, vmax becomes 0: with values -2 to -1, range = 2 and the zero
    // line sits on the top margin.
    g.vmax = std::max(g.vmax, 0.0);
    double range = g.vmax - g.vmin;
    // Examples: all values 5 give range 5, and all values 0 give range 1; NaN or infinite ranges
    // take the same fallback.
    if (!(range > 0) || !std::isfinite(range)) {
        const double v0 = pts.front().second;
        range = v0 > 1 ? v0 : 1.0;
    }
    g.sy = (1 - 2 * kMargin) * H / range;
    // For H = 200, vmax = 4 and range 8: sy = 22.5 and y0 = top + 10 + 90. A value of 4 then maps
    // to top + 10 and -4 to top + 190.
    g.y0 = rect.top() + kMargin * H + g.sy * g.vmax;

    const int ax = Pixel(g.x0);
    g.axis = QLine(ax, Pixel(rect.top() + kMargin * H), ax, Pixel(rect.top() + (1 - kMargin) * H));
    g.zeroLine = QLine(ax, Pixel(g.y0), Pixel(rect.left() + (1 - kMargin) * W), Pixel(g.y0));

    // The two extra points are the ends at the right edge and at the axis.
    g.polyline.reserve(static_cast<int>(pts.size()) + 2);
    g.polyline << QPoint(Pixel(rect.left() + (1 - kMargin) * W), g.yOf(pts.back().second));
    for (auto it = pts.rbegin(); it != pts.rend(); ++it)
        g.polyline << QPoint(g.xOf(it->first), g.yOf(it->second));
    g.polyline << QPoint(ax, g.yOf(pts.front().second));

    g.timeTicks = NiceTicks(g.tStart, g.tStart + span, 10);
    // This covers [vmin, vmax] except when the range was replaced above.
    g.valueTicks = NiceTicks(g.vmax - range, g.vmax, 8);
    return g;
}

// Worked example: lo = 0, hi = 2.3, maxTicks = 10 gives raw 0.2556 and power 0.1. Factors 1 and 2
// are too small, so the step is 5 * 0.1 = 0.5 and inverse = 10. k then runs from 0 to 4, giving 0,
// 0.5, 1, 1.5 and 2.
std::vector<double> NiceTicks(double lo, double hi, int maxTicks) {
    std::vector<double> ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo) || maxTicks < 2) return ticks;
    const double raw = (hi - lo) / (maxTicks - 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double factor = 10;
    for (double f : {1.0, 2.0, 5.0, 10.0}) {
        if (f * power >= raw) {
            factor = f;
            break;
        }
    }
    const double step = factor * power;
    // Below 1 the power is divided out rather than multiplied in, so a tick of 0.3 is the double
    // nearest to 0.3 and prints as such.
    const double inverse = power < 1 ? std::round(1 / power) : 0;
    // The 1e-9 tolerance keeps an end that is a multiple of the step, apart from rounding, inside
    // the list.
    const double first = std::ceil(lo / step - 1e-9);
    const double last = std::floor(hi / step + 1e-9);
    for (double k = first; k <= last; ++k) {
        const double tick = inverse > 0 ? k * factor / inverse : k * step;
        ticks.push_back(tick == 0 ? 0.0 : tick);  // no "-0"
    }
    return ticks;
}

void DrawFunctionPlot(QPainter& p, const FunctionPlotGeometry& g, const QRect& rect,
                      const FunctionPlotStyle& style) {
    p.save();
    p.fillRect(rect, style.background);
    if (!g.empty) {
        // Pen width 0 is Qt's one-pixel cosmetic pen; with anti-aliasing off, axis and ticks stay
        // one crisp pixel wide.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(style.axis, 0));
        p.drawLine(g.axis);
        p.setPen(QPen(style.zero, 0));
        p.drawLine(g.zeroLine);
        if (style.ticks) {
            constexpr int kTick = 4;
            const QFontMetrics fm(p.font());
            p.setPen(QPen(style.axis, 0));
            for (double t : g.timeTicks) {
                const int x = g.xOf(t);
                p.drawLine(x, g.zeroLine.y1() - kTick, x, g.zeroLine.y1() + kTick);
                // The label for t = 0 is left out; when tStart is 0 that tick lies where the axis
                // meets the zero line.
                if (t != 0)
                    p.drawText(x + 2, g.zeroLine.y1() + kTick + fm.ascent(), QString::number(t));
            }
            for (double v : g.valueTicks) {
                const int y = g.yOf(v);
                p.drawLine(g.axis.x1() - kTick, y, g.axis.x1() + kTick, y);
                p.drawText(g.axis.x1() + kTick + 2, y + fm.ascent() / 2, QString::number(v));
            }
        }
        p.setPen(QPen(style.curve, 0));
        p.drawPolyline(g.polyline);
    }
    p.restore();
}

}  // namespace vamora
