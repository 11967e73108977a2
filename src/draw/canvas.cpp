#include "draw/canvas.h"

#include <QFontMetrics>
#include <QPen>
#include <QPolygon>
#include <QRectF>
#include <cmath>
#include <numbers>

namespace vamora {

namespace {

/// Angle in degrees, counter-clockwise as seen on screen, of the ray from c to p.
double ScreenAngle(double cx, double cy, double px, double py) {
    return std::atan2(-(py - cy), px - cx) * 180.0 / std::numbers::pi;
}

QFont Bold(QFont f) {
    f.setBold(true);
    return f;
}

}  // namespace

Canvas::Canvas(QPainter& painter, const QFont& font)
    : painter_(painter),
      font_(font),
      boldFont_(Bold(font)),
      metrics_(font_, painter.device()),
      boldMetrics_(boldFont_, painter.device()) {
    painter_.setFont(font_);
    applyPen();
    painter_.setBrush(Qt::NoBrush);
}

void Canvas::applyPen() {
    QPen pen(penColour_);
    pen.setWidth(penWidth_);
    pen.setStyle(penStyle_ == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
}

void Canvas::setPen(const QColor& colour, int width, PenStyle style) {
    penColour_ = colour;
    penWidth_ = width;
    penStyle_ = style;
    applyPen();
}

void Canvas::setPenColour(const QColor& colour) {
    penColour_ = colour;
    applyPen();
}

void Canvas::setPenWidth(int width) {
    penWidth_ = width;
    applyPen();
}

void Canvas::setInvertingPen(bool on) {
    const auto type = painter_.device() ? painter_.device()->devType() : 0;
    const bool raster =
        type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
    if (!raster) return;
    painter_.setCompositionMode(on ? QPainter::RasterOp_NotSourceXorDestination
                                   : QPainter::CompositionMode_SourceOver);
}

void Canvas::setBrush(const QColor& colour, BrushStyle style) {
    brushColour_ = colour;
    setBrushStyle(style);
}

void Canvas::setBrushStyle(BrushStyle style) {
    brushStyle_ = style;
    switch (style) {
        case BrushStyle::Clear:
            painter_.setBrush(Qt::NoBrush);
            break;
        case BrushStyle::Solid:
            painter_.setBrush(QBrush(brushColour_, Qt::SolidPattern));
            break;
        case BrushStyle::BackDiagonal:
            painter_.setBrush(QBrush(brushColour_, Qt::BDiagPattern));
            break;
    }
}

void Canvas::segment(QPoint a, QPoint b) {
    // Horizontal and vertical lines lie on pixel centres, where anti-aliasing adds nothing to
    // a one-pixel line but costs much on long ones.
    const bool straight = (a.x() == b.x() || a.y() == b.y()) && penWidth_ == 1;
    const bool aa = straight && painter_.testRenderHint(QPainter::Antialiasing);
    if (aa) painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.drawLine(a, b);
    if (aa) painter_.setRenderHint(QPainter::Antialiasing, true);
    ++primitives_;
}

void Canvas::lineTo(int x, int y) {
    segment(current_, {x, y});
    current_ = {x, y};
}

void Canvas::line(QPoint a, QPoint b) {
    segment(a, b);
    current_ = b;
}

void Canvas::polygon(const std::vector<QPoint>& points) {
    if (points.empty()) return;
    painter_.drawPolygon(points.data(), static_cast<int>(points.size()));
    primitives_ += points.size();
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    painter_.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1));
    ++primitives_;
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    painter_.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1));
    ++primitives_;
}

void Canvas::arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
    const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    const QPointF c = box.center();
    const double a0 = ScreenAngle(c.x(), c.y(), sx, sy);
    double span = ScreenAngle(c.x(), c.y(), ex, ey) - a0;
    while (span <= 0)
        span += 360.0;
    painter_.drawArc(box, static_cast<int>(std::lround(a0 * 16)),
                     static_cast<int>(std::lround(span * 16)));
    ++primitives_;
}

void Canvas::setPixel(int x, int y, const QColor& colour) {
    painter_.fillRect(QRectF(x - 0.5, y - 0.5, 1, 1), colour);
    ++primitives_;
}

void Canvas::textOut(int x, int y, const QString& text) {
    textOutRotated(x, y, 0, text);
}

void Canvas::textOutRotated(int x, int y, int tenths, const QString& text) {
    // Rotated text is bold unless it is turned by a multiple of 90 degrees.
    const bool bold = tenths % 900 != 0;
    const QTransform saved = painter_.transform();
    if (bold) painter_.setFont(boldFont_);
    painter_.setPen(fontColour_);
    painter_.translate(x, y);
    if (tenths != 0) painter_.rotate(-tenths / 10.0);
    painter_.drawText(QPoint(0, (bold ? boldMetrics_ : metrics_).ascent()), text);
    painter_.setTransform(saved);
    if (bold) painter_.setFont(font_);
    applyPen();
    ++primitives_;
}

int Canvas::textWidth(const QString& text) const {
    return metrics_.horizontalAdvance(text);
}

int Canvas::textHeight(const QString& text) const {
    (void)text;  // one line: the height of the font
    return metrics_.height();
}

}  // namespace vamora
