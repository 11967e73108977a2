#include "draw/symbols.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace vamora {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kDeg = 180.0 / kPi;

/// Angle in degrees of a label along direction alpha (radians), turned by 180 degrees when it
/// would read upside down; `turned` tells whether it was.
double UprightLabelAngle(double alpha, bool& turned) {
    double delta = std::fmod(alpha, 2 * kPi) * kDeg;
    turned = !((delta >= -90 && delta <= 90) || delta <= -270 || delta >= 270);
    if (turned) delta += delta < -90 ? 180 : -180;
    return delta;
}

}  // namespace

double CanvasAngle(QPoint p0, QPoint p1) {
    const int dx = p1.x() - p0.x(), dy = p1.y() - p0.y();
    if (dx == 0) return dy < 0 ? -kPi / 2 : (dy > 0 ? kPi / 2 : 0.0);
    return std::atan2(static_cast<double>(dy), static_cast<double>(dx));
}

QPoint FramePoint(QPoint p0, QPoint p1, double along, double across) {
    // Direction cosines straight from the pixel difference: every diagram ordinate and symbol
    // corner comes through here, and an angle and its sine and cosine cost far more.
    const int dx = p1.x() - p0.x(), dy = p1.y() - p0.y();
    double c = 1, s = 0;
    if (dx != 0 || dy != 0) {
        const double len = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
        c = dx / len;
        s = dy / len;
    }
    return p0 + QPoint(RoundPx(along * c - across * s), RoundPx(along * s + across * c));
}

QPoint RotateAbout(QPoint c, double x, double y, double psi) {
    // Most supports and symbols are not turned; their corners need no sine and cosine.
    const double cs = psi == 0 ? 1.0 : std::cos(psi), sn = psi == 0 ? 0.0 : std::sin(psi);
    return c + QPoint(RoundPx(x * cs - y * sn), RoundPx(x * sn + y * cs));
}

QString FixedText(double value, int precision, int digits) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    char buf[64];
    if (std::fabs(value) >= std::pow(10.0, precision)) {
        std::snprintf(buf, sizeof buf, "%.*E", digits, value);
    } else {
        std::snprintf(buf, sizeof buf, "%.*f", digits, value);
        // A value that rounds to zero is written without a sign.
        bool zero = true;
        for (const char* p = buf; *p; ++p)
            if (*p >= '1' && *p <= '9') zero = false;
        if (zero && buf[0] == '-') return QString::fromLatin1(buf + 1);
    }
    return QString::fromLatin1(buf);
}

void ForceArrow(DrawContext& dc, QPoint p, double alpha, const QString& label, const QColor& colour,
                double size) {
    Canvas& cv = dc.cv;
    const double k = size;
    cv.setPen(colour);
    cv.setBrush(colour, BrushStyle::Solid);
    cv.line(RotateAbout(p, -dc.S(60 * k), 0, alpha), p);
    cv.polygon({p, RotateAbout(p, -dc.S(12 * k), -dc.S(5 * k), alpha),
                RotateAbout(p, -dc.S(12 * k), dc.S(5 * k), alpha)});
    // The label reads along the shaft and never upside down.
    bool turned = false;
    const double delta = UprightLabelAngle(alpha, turned);
    const double x = turned ? dc.S(30 * k) : -dc.S(30 * k) - cv.textWidth(label);
    const QPoint at = RotateAbout(p, x, 0, delta / kDeg);
    cv.setBrushStyle(BrushStyle::Clear);
    cv.setFontColour(colour);
    cv.textOutRotated(at.x(), at.y(), RoundPx(-delta * 10), label);
}

void DisplacementArrow(DrawContext& dc, QPoint p, double alpha, const QString& label,
                       const QColor& colour) {
    Canvas& cv = dc.cv;
    cv.setPen(colour);
    cv.setBrush(colour, BrushStyle::Solid);
    cv.line(p, RotateAbout(p, dc.S(72), 0, alpha));
    cv.polygon({RotateAbout(p, dc.S(72), 0, alpha), RotateAbout(p, dc.S(60), -dc.S(5), alpha),
                RotateAbout(p, dc.S(60), dc.S(5), alpha)});
    bool turned = false;
    const double delta = UprightLabelAngle(alpha, turned);
    const double x = turned ? -dc.S(72) : dc.S(72) - cv.textWidth(label);
    const QPoint at = RotateAbout(p, x, 5, delta / kDeg);
    cv.setBrushStyle(BrushStyle::Clear);
    cv.setFontColour(colour);
    cv.textOutRotated(at.x(), at.y(), RoundPx(-delta * 10), label);
}

void MomentSymbol(DrawContext& dc, QPoint p, const QString& label, const QColor& colour,
                  double size) {
    Canvas& cv = dc.cv;
    const int g = label.trimmed().startsWith(QLatin1Char('-')) ? -1 : 1;
    const int x = p.x(), y = p.y();
    const double k = size;
    cv.setPen(colour);
    cv.setBrush(colour, BrushStyle::Solid);
    cv.line(p, {x + dc.S(23 * k * g), y - dc.S(23 * k)});
    const int r = dc.S(33 * k);
    cv.arc(x - r, y - r, x + r, y + r, x + r, y - r, x - r, y - r);
    cv.polygon({{x - dc.S(24 * k * g), y - dc.S(24 * k)},
                {x - dc.S(19 * k * g), y - dc.S(33 * k)},
                {x - dc.S(13 * k * g), y - dc.S(24 * k)}});
    int tx = x + dc.S(24 * k * g);
    if (g < 0) tx -= cv.textWidth(label);
    cv.setBrushStyle(BrushStyle::Clear);
    cv.setFontColour(colour);
    cv.textOut(tx, y - dc.S(24 * k), label);
}

void TextInside(DrawContext& dc, int x, int y, const QString& text) {
    // Values at the ends of diagrams near the canvas edge would be cut off; keep them readable.
    const int tw = dc.cv.textWidth(text), th = dc.cv.textHeight(text);
    if (dc.W > 0) x = std::max(0, std::min(x, dc.W - tw));
    if (dc.H > 0) y = std::max(0, std::min(y, dc.H - th));
    dc.cv.textOut(x, y, text);
}

void TextAlongMember(DrawContext& dc, QPoint a, QPoint b, const QString& text, TextAlong where,
                     bool onLine, const QColor& colour, TextFit fit) {
    Canvas& cv = dc.cv;
    const double theta = CanvasAngle(a, b);
    const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
    const int tw = cv.textWidth(text), th = cv.textHeight(text);
    double along = 0;
    switch (where) {
        case TextAlong::Centre:
            along = (len - tw) / 2;
            break;
        case TextAlong::Start:
            along = th;
            break;
        case TextAlong::End:
            along = len - tw - th;
            break;
    }
    const double across = onLine ? -th / 2.0 : -th;
    double deg = theta * kDeg;
    QPoint at;
    if (std::fabs(deg) <= 90) {
        at = FramePoint(a, b, along, across);
    } else {
        // Turned by 180 degrees: the text box stays where it was, so its top-left corner is
        // the far corner of the unturned box.
        at = FramePoint(a, b, along + tw, across + th);
        deg += deg > 0 ? -180 : 180;
    }
    cv.setBrushStyle(BrushStyle::Clear);
    cv.setFontColour(colour);
    cv.textOutRotated(at.x(), at.y(), RoundPx(-deg * 10), text, fit);
}

}  // namespace vamora
