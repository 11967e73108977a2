#pragma once
// The small set of canvas operations the drawing is written against (one current pen, brush and
// font; move-to / line-to; polygons, ellipses, rectangles, arcs, text with extents; single
// pixels; an inverting pen for rubber bands), mapped onto QPainter. Every device the program
// draws on (screen, printer page, QImage, PDF, SVG) goes through this one adapter.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <vector>

namespace vamora {

enum class PenStyle { Solid, Dotted };
enum class BrushStyle { Solid, Clear, BackDiagonal };

class Canvas {
public:
    /// Draws on `painter`; `font` is the drawing font (its pixel size is the text size).
    Canvas(QPainter& painter, const QFont& font);

    void setPen(const QColor& colour, int width = 1, PenStyle style = PenStyle::Solid);
    void setPenColour(const QColor& colour);
    void setPenWidth(int width);
    QColor penColour() const { return penColour_; }
    /// Inverting pen (NOT-XOR): drawing the same line twice restores the picture. Raster
    /// devices only; elsewhere the pen draws normally.
    void setInvertingPen(bool on);

    void setBrush(const QColor& colour, BrushStyle style = BrushStyle::Solid);
    void setBrushStyle(BrushStyle style);

    void setFontColour(const QColor& colour) { fontColour_ = colour; }
    QColor fontColour() const { return fontColour_; }

    void moveTo(int x, int y) { current_ = {x, y}; }
    void moveTo(QPoint p) { current_ = p; }
    void lineTo(int x, int y);
    void lineTo(QPoint p) { lineTo(p.x(), p.y()); }
    QPoint currentPoint() const { return current_; }
    void line(QPoint a, QPoint b);

    /// Closed polygon, outlined with the pen and filled with the brush.
    void polygon(const std::vector<QPoint>& points);
    void ellipse(int x1, int y1, int x2, int y2);
    void rectangle(int x1, int y1, int x2, int y2);
    /// Arc of the ellipse in the box, counter-clockwise from the ray through (sx, sy) to the
    /// ray through (ex, ey).
    void arc(int x1, int y1, int x2, int y2, int sx, int sy, int ex, int ey);
    void setPixel(int x, int y, const QColor& colour);

    /// Text with its top-left corner at (x, y), in the font colour, transparent background.
    void textOut(int x, int y, const QString& text);
    /// Text turned counter-clockwise by `tenths` tenths of a degree about its top-left corner.
    /// Bold when the angle is not a multiple of 90 degrees.
    void textOutRotated(int x, int y, int tenths, const QString& text);
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;

    QPainter& painter() { return painter_; }
    /// Primitives drawn so far: line segments, polygon edges, and one per ellipse, rectangle,
    /// arc, pixel and text.
    std::size_t primitives() const { return primitives_; }

private:
    void applyPen();
    void segment(QPoint a, QPoint b);

    QPainter& painter_;
    QFont font_, boldFont_;
    QFontMetrics metrics_, boldMetrics_;  // measured once per canvas: text is frequent
    QColor penColour_{Qt::black};
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QColor brushColour_{Qt::white};
    BrushStyle brushStyle_ = BrushStyle::Clear;
    QColor fontColour_{Qt::black};
    QPoint current_{0, 0};
    std::size_t primitives_ = 0;
};

}  // namespace vamora
