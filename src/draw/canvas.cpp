/*
 * Maps a small set of drawing operations onto a QPainter. Pen, brush and anti-aliasing are kept as
 * a description here and sent to the painter only when a primitive is drawn and the description
 * has changed since it was last sent. Each primitive first tests the cull rectangle, then brings
 * the painter up to date, draws, and adds to the primitive count. Texts are measured and laid out
 * through maps shared by font and device on this thread. Each text's box goes through labels_,
 * which decides whether an overlapping label is drawn.
 */
#include "draw/canvas.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPen>
#include <QPolygon>
#include <QPolygonF>
#include <QRectF>
#include <cmath>
#include <numbers>

namespace vamora {

namespace {

/// Angle in degrees, counter-clockwise as seen on screen, of the ray from c to p.
double ScreenAngle(double cx, double cy, double px, double py) {
    // Screen y grows downward, so the y difference is negated: a point straight above c gives
    // atan2(positive, 0), which is 90 degrees.
    return std::atan2(-(py - cy), px - cx) * 180.0 / std::numbers::pi;
}

QFont Bold(QFont f) {
    f.setBold(true);
    return f;
}

}  // namespace

// Members are built in header order, so the metrics exist before the shifts and digit advances
// that read them. For example, a whole-pixel ascent of 12 with an exact ascent of 11.6 gives a
// baseline shift of 0.4.
Canvas::Canvas(QPainter& painter, const QFont& font)
    : painter_(painter),
      font_(font),
      boldFont_(Bold(font)),
      metrics_(font_, painter.device()),
      boldMetrics_(boldFont_, painter.device()),
      exactMetrics_(font_, painter.device()),
      exactBoldMetrics_(boldFont_, painter.device()),
      runs_(runsFor(font_, painter.device())),
      boldRuns_(runsFor(boldFont_, painter.device())),
      antialiasing_(painter.testRenderHint(QPainter::Antialiasing)),
      painterAa_(antialiasing_),
      baselineShift_(metrics_.ascent() - exactMetrics_.ascent()),
      boldBaselineShift_(boldMetrics_.ascent() - exactBoldMetrics_.ascent()),
      digitAdvance_(exactMetrics_.horizontalAdvance(QLatin1Char('0'))),
      boldDigitAdvance_(exactBoldMetrics_.horizontalAdvance(QLatin1Char('0'))) {
    // Both dirty flags start false, so these calls send the initial black solid pen and the clear
    // brush to the painter.
    painter_.setFont(font_);
    usePen();
    useBrush();
}

void Canvas::usePen() {
    if (penCurrent_) return;
    QPen pen(penColour_);
    pen.setWidth(penWidth_);
    pen.setStyle(penStyle_ == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    // Flat caps and mitred joins keep a line's ends at its given points, so joined segments meet
    // without overhang.
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    penCurrent_ = true;
}

void Canvas::useBrush() {
    if (brushCurrent_) return;
    switch (brushStyle_) {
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
    brushCurrent_ = true;
}

void Canvas::useAntialiasing(bool on) {
    // Anti-aliasing can be switched on only if the caller's painter had it. When antialiasing_ is
    // false, `on` is always false and equals painterAa_, so the painter is never touched.
    on = on && antialiasing_;
    if (on == painterAa_) return;
    painter_.setRenderHint(QPainter::Antialiasing, on);
    painterAa_ = on;
}

void Canvas::setPen(const QColor& colour, int width, PenStyle style) {
    // Setting the same pen again leaves penCurrent_ as it is, so a repeated setPen costs nothing
    // at draw time.
    if (colour == penColour_ && width == penWidth_ && style == penStyle_) return;
    penColour_ = colour;
    penWidth_ = width;
    penStyle_ = style;
    penCurrent_ = false;
}

void Canvas::setPenColour(const QColor& colour) {
    setPen(colour, penWidth_, penStyle_);
}

void Canvas::setPenWidth(int width) {
    setPen(penColour_, width, penStyle_);
}

void Canvas::setInvertingPen(bool on) {
    // A painter with no device gives type 0. Printers, PDF and SVG devices are not raster, so the
    // call returns without changing the composition mode.
    const auto type = painter_.device() ? painter_.device()->devType() : 0;
    const bool raster =
        type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
    if (!raster) return;
    painter_.setCompositionMode(on ? QPainter::RasterOp_NotSourceXorDestination
                                   : QPainter::CompositionMode_SourceOver);
}

void Canvas::setBrush(const QColor& colour, BrushStyle style) {
    if (colour == brushColour_ && style == brushStyle_) return;
    brushColour_ = colour;
    brushStyle_ = style;
    brushCurrent_ = false;
}

void Canvas::setBrushStyle(BrushStyle style) {
    setBrush(brushColour_, style);
}

bool Canvas::culled(const QRectF& box) const {
    if (cull_.isEmpty()) return false;
    // For example, with pen width 2 the pad is 4, and the box (10,10)-(20,20) is tested as
    // (6,6)-(24,24).
    const double pad = penWidth_ + 2.0;
    return !cull_.intersects(box.normalized().adjusted(-pad, -pad, pad, pad));
}

void Canvas::segment(QPoint a, QPoint b) {
    if (culled(QRectF(QPointF(a), QPointF(b)))) return;
    // Horizontal and vertical lines lie on pixel centres, where anti-aliasing adds nothing to
    // a one-pixel line but costs much on long ones.
    const bool straight = (a.x() == b.x() || a.y() == b.y()) && penWidth_ == 1;
    useAntialiasing(!straight);
    usePen();
    painter_.drawLine(a, b);
    ++primitives_;
}

void Canvas::lineTo(int x, int y) {
    // The current point moves even when the segment is culled, so a later lineTo still starts from
    // the right place.
    segment(current_, {x, y});
    current_ = {x, y};
}

void Canvas::line(QPoint a, QPoint b) {
    segment(a, b);
    current_ = b;
}

void Canvas::polygon(const std::vector<QPoint>& points) {
    if (points.empty()) return;
    // The bounding rectangle is built only when culling is active, which avoids copying the points
    // on every full drawing.
    if (!cull_.isEmpty() &&
        culled(QPolygon(QList<QPoint>(points.begin(), points.end())).boundingRect()))
        return;
    useAntialiasing(true);
    usePen();
    useBrush();
    painter_.drawPolygon(points.data(), static_cast<int>(points.size()));
    // The count grows by one per vertex, matching the number of edges of the closed polygon.
    primitives_ += points.size();
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    if (culled(QRectF(QPointF(x1, y1), QPointF(x2, y2)))) return;
    useAntialiasing(true);
    usePen();
    useBrush();
    // A QRect made from two corners includes both, so (0,0)-(10,10) is 11 wide. Shrinking by one
    // makes it 10, the distance between the given corners.
    painter_.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1));
    ++primitives_;
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    if (culled(QRectF(QPointF(x1, y1), QPointF(x2, y2)))) return;
    useAntialiasing(true);
    usePen();
    useBrush();
    painter_.drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized().adjusted(0, 0, -1, -1));
    ++primitives_;
}

void Canvas::arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey) {
    if (culled(QRectF(QPointF(x1, y1), QPointF(x2, y2)))) return;
    useAntialiasing(true);
    usePen();
    const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    const QPointF c = box.center();
    const double a0 = ScreenAngle(c.x(), c.y(), sx, sy);
    double span = ScreenAngle(c.x(), c.y(), ex, ey) - a0;
    // Qt measures angles in sixteenths of a degree, counter-clockwise. The span is forced into (0,
    // 360]: a start of 90 and an end of 0 gives -90, which becomes 270, and equal rays give a full
    // circle.
    while (span <= 0)
        span += 360.0;
    painter_.drawArc(box, static_cast<int>(std::lround(a0 * 16)),
                     static_cast<int>(std::lround(span * 16)));
    ++primitives_;
}

void Canvas::setPixel(int x, int y, const QColor& colour) {
    if (culled(QRectF(x - 0.5, y - 0.5, 1, 1))) return;
    useAntialiasing(true);
    // The pixel is a 1x1 square centred on the integer point, filled directly, so the stored pen
    // and brush are untouched.
    painter_.fillRect(QRectF(x - 0.5, y - 0.5, 1, 1), colour);
    ++primitives_;
}

Canvas::TextRuns& Canvas::runsFor(const QFont& font, const QPaintDevice* device) {
    // Bounded: a picture of a large frame has tens of thousands of distinct values; the texts
    // of a font are dropped together once they pass the bound, before a drawing starts.
    constexpr std::size_t kMaxKept = 4096;
    thread_local std::unordered_map<QString, TextRuns> byFont;
    const int dpi = device ? device->logicalDpiY() : 0;
    // The key joins the font key with the vertical DPI, so the same font on a printer page keeps
    // its own widths. References to map elements survive later insertions, so runs_ and boldRuns_
    // stay valid.
    TextRuns& runs = byFont[font.key() + QLatin1Char('@') + QString::number(dpi)];
    // Clearing happens only at lookup, which is when a canvas is built, never while one is
    // drawing.
    if (runs.size() > kMaxKept) runs.clear();
    return runs;
}

bool Canvas::isDigits(const QString& text) {
    if (text.isEmpty()) return false;
    // Only ASCII digits count, so "-12" or "1.5" are measured by the font.
    for (const QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    return true;
}

int Canvas::width(const QString& text, bool bold) const {
    // For example, "123" with a digit advance of 6.4 gives 19.2, rounded to 19. Digit strings
    // never enter the map here.
    if (isDigits(text)) return qRound(text.size() * (bold ? boldDigitAdvance_ : digitAdvance_));
    // runs_ is a reference, so this const method can still add measured widths to the shared map.
    auto& runs = bold ? boldRuns_ : runs_;
    auto it = runs.find(text);
    if (it == runs.end()) {
        TextRun r;
        r.width = (bold ? boldMetrics_ : metrics_).horizontalAdvance(text);
        it = runs.emplace(text, std::move(r)).first;
    }
    return it->second.width;
}

QStaticText& Canvas::glyphs(const QString& text, bool bold) {
    auto& runs = bold ? boldRuns_ : runs_;
    TextRun& r = runs[text];
    // Glyphs are laid out only on first drawing, with no transform and the matching font. A text
    // that is only measured never gets laid out.
    if (!r.prepared) {
        r.glyphs.setText(text);
        r.glyphs.setTextFormat(Qt::PlainText);
        r.glyphs.setPerformanceHint(QStaticText::AggressiveCaching);
        r.glyphs.prepare(QTransform(), bold ? boldFont_ : font_);
        r.prepared = true;
    }
    return r.glyphs;
}

bool Canvas::textOut(int x, int y, const QString& text, TextFit fit) {
    return textOutRotated(x, y, 0, text, fit);
}

bool Canvas::textOutRotated(int x, int y, int tenths, const QString& text, TextFit fit) {
    // Rotated text is bold unless it is turned by a multiple of 90 degrees.
    const bool bold = tenths % 900 != 0;
    const double w = width(text, bold), h = (bold ? boldMetrics_ : metrics_).height();
    QTransform place;
    place.translate(x, y);
    // Qt turns positive angles clockwise on a y-down device, so the angle is negated to turn
    // counter-clockwise.
    if (tenths != 0) place.rotate(-tenths / 10.0);
    const LabelBox box = {place.map(QPointF(0, 0)), place.map(QPointF(w, 0)),
                          place.map(QPointF(w, h)), place.map(QPointF(0, h))};
    // With Always the box is recorded whatever it overlaps. With IfFree a refused Claim leaves the
    // text out.
    if (fit == TextFit::Always)
        labels_.Take(box);
    else if (!labels_.Claim(box))
        return false;
    // Culling comes after the box is claimed, so a culled text still keeps later labels away and
    // reports true.
    if (culled(QPolygonF({box[0], box[1], box[2], box[3]}).boundingRect())) return true;
    useAntialiasing(true);
    if (bold) painter_.setFont(boldFont_);
    // The text colour is set as the painter's pen directly, and clearing penCurrent_ makes the
    // next line send the stored pen again.
    painter_.setPen(fontColour_);
    penCurrent_ = false;
    const QTransform saved = painter_.transform();
    // The placement is combined with the caller's transform and then undone, so the later geometry
    // is unaffected.
    painter_.setTransform(place, true);
    // A laid-out text hangs from its top at the font's exact ascent; the baseline stays on the
    // whole-pixel ascent that the text's box was measured with.
    painter_.drawStaticText(QPointF(0, bold ? boldBaselineShift_ : baselineShift_),
                            glyphs(text, bold));
    painter_.setTransform(saved);
    if (bold) painter_.setFont(font_);
    ++primitives_;
    return true;
}

int Canvas::textWidth(const QString& text) const {
    return width(text, false);
}

int Canvas::textHeight(const QString& text) const {
    (void)text;  // one line: the height of the font
    // The text is ignored: every text is one line in the regular font.
    return metrics_.height();
}

}  // namespace vamora
