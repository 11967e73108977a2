#pragma once
// The plot of a time function (a dynamic load's table, a response history) scaled into a
// rectangle: a vertical axis at the left, a zero line, the polyline of the points, and optional
// ticks along both. Geometry and drawing are apart so that the numbers can be checked without
// pixels. Within a rectangle of width W and height H and margin m = 0.05:
//
//   x0 = left + m W                     the vertical axis, from top + m H to top + (1 - m) H
//   sx = (1 - 3m) W / (tEnd - tStart)   tStart = min(0, first time), tEnd = last time
//   sy = (1 - 2m) H / (vmax - vmin)     vmax = max(largest value, 0), vmin = smallest value
//   y0 = top + m H + sy vmax            the zero line, from x0 to left + (1 - m) W
//   x(t) = x0 + (t - tStart) sx,  y(v) = y0 - v sy, rounded to whole pixels
//
// A value range of zero becomes V[0] when V[0] > 1, else 1; a time span of zero (one point, or
// all points at one time) becomes 1 s, so no table gives an infinite or undefined coordinate.
// The polyline runs from the right end of the zero line's level at the last value, through the
// points from last to first, to the axis at the first value.

#include <QColor>
#include <QLine>
#include <QPolygon>
#include <QRect>
#include <vector>

class QPainter;

namespace vamora {

struct FunctionPlotGeometry {
    bool empty = true;  // no points: only the background is drawn
    double x0 = 0, y0 = 0, sx = 0, sy = 0;
    double tStart = 0, tEnd = 0, vmin = 0, vmax = 0;
    QLine axis, zeroLine;
    QPolygon polyline;
    std::vector<double> timeTicks, valueTicks;  // tick values inside the plotted ranges

    int xOf(double t) const;
    int yOf(double v) const;
};

/// The geometry of the table (time[i], value[i]) in `rect`; the shorter of the two arrays sets
/// the number of points. Non-finite points are left out.
FunctionPlotGeometry PlotGeometry(const std::vector<double>& time, const std::vector<double>& value,
                                  const QRect& rect);

/// Round tick values covering [lo, hi] with a step of 1, 2 or 5 times a power of ten, so that
/// at most `maxTicks` fall inside; none for an empty or non-finite range.
std::vector<double> NiceTicks(double lo, double hi, int maxTicks);

struct FunctionPlotStyle {
    QColor background = Qt::black;
    QColor axis = QColor(192, 192, 192);
    QColor zero = QColor(128, 128, 128);
    QColor curve = Qt::red;
    bool ticks = false;  // tick marks and their numbers along the axis and the zero line
};

/// Fills `rect` with the background and draws the plot of `g` in it.
void DrawFunctionPlot(QPainter& p, const FunctionPlotGeometry& g, const QRect& rect,
                      const FunctionPlotStyle& style = {});

}  // namespace vamora
