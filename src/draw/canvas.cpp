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

}  // namespace

Canvas::Canvas(QPainter& painter, const QFont& font) : painter_(painter), font_(font) {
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

void Canvas::lineTo(int x, int y) {
    painter_.drawLine(current_, QPoint(x, y));
    current_ = {x, y};
}

void Canvas::line(QPoint a, QPoint b) {
    painter_.drawLine(a, b);
    current_ = b;
}

void Canvas::polygon(const std::vector<QPoint>& points) {
    if (points.empty()) return;
    painter_.drawPolygon(points.data(), static_cast<int>(points.size()));
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    painter_.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1));
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    painter_.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1));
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
}

void Canvas::setPixel(int x, int y, const QColor& colour) {
    painter_.fillRect(QRectF(x - 0.5, y - 0.5, 1, 1), colour);
}

void Canvas::textOut(int x, int y, const QString& text) {
    textOutRotated(x, y, 0, text);
}

void Canvas::textOutRotated(int x, int y, int tenths, const QString& text) {
    QFont f = font_;
    if (tenths % 900 != 0) f.setBold(true);
    const QFontMetrics fm(f, painter_.device());
    painter_.save();
    painter_.setFont(f);
    painter_.setPen(fontColour_);
    painter_.translate(x, y);
    if (tenths != 0) painter_.rotate(-tenths / 10.0);
    painter_.drawText(QPoint(0, fm.ascent()), text);
    painter_.restore();
}

int Canvas::textWidth(const QString& text) const {
    return QFontMetrics(font_, painter_.device()).horizontalAdvance(text);
}

int Canvas::textHeight(const QString& text) const {
    (void)text;  // one line: the height of the font
    return QFontMetrics(font_, painter_.device()).height();
}

}  // namespace vamora
