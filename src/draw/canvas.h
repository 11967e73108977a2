#pragma once
// The small set of canvas operations the drawing is written against (one current pen, brush and
// font; move-to / line-to; polygons, ellipses, rectangles, arcs, text with extents; single
// pixels; an inverting pen for rubber bands), mapped onto QPainter. Every device the program
// draws on (screen, printer page, QImage, PDF, SVG) goes through this one adapter.
//
// A drawing sets pens and brushes far more often than it changes them (every arrow, every
// diagram ordinate), so the painter's pen, brush and anti-aliasing are brought up to date
// only when something is drawn and only when they differ. Texts are measured and laid out
// once per distinct string and font, and kept for the next drawing, and a text whose box would
// overlap a text drawn before on this canvas is left out (see textOutRotated).

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPoint>
#include <QStaticText>
#include <QString>
#include <unordered_map>
#include <vector>

#include "draw/label_space.h"

namespace vamora {

enum class PenStyle { Solid, Dotted };
enum class BrushStyle { Solid, Clear, BackDiagonal };
/// Whether a text may be left out where it would overlap a text drawn before (numbers and
/// values, IfFree), or is always drawn (statements that say more than a number, Always).
enum class TextFit { IfFree, Always };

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
    /// Returns whether it was drawn (see textOutRotated).
    bool textOut(int x, int y, const QString& text, TextFit fit = TextFit::IfFree);
    /// Text turned counter-clockwise by `tenths` tenths of a degree about its top-left corner.
    /// Bold when the angle is not a multiple of 90 degrees. With TextFit::IfFree the text is
    /// left out, and false returned, when its box (the turned text rectangle) overlaps the box
    /// of a text drawn before on this canvas: where labels would overlap at the current scale
    /// (dense frames, values meeting at a joint) none of them could be read, and the first one
    /// drawn stays legible.
    bool textOutRotated(int x, int y, int tenths, const QString& text,
                        TextFit fit = TextFit::IfFree);
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;

    /// Leaves out every primitive whose box lies wholly outside `area` (logical coordinates;
    /// an empty rectangle draws everything). A repaint of a small part of a large picture then
    /// costs little, and its pixels stay those of the whole drawing: texts left out still
    /// claim their space, so the same labels give way to each other as in the full picture.
    void setCullRect(const QRectF& area) { cull_ = area; }

    QPainter& painter() { return painter_; }
    /// Primitives drawn so far: line segments, polygon edges, and one per ellipse, rectangle,
    /// arc, pixel and text.
    std::size_t primitives() const { return primitives_; }

private:
    /// A string measured, and laid out when first drawn, once per font.
    struct TextRun {
        QStaticText glyphs;
        int width = -1;
        bool prepared = false;  // glyphs laid out (only when the text is drawn)
    };

    /// Advance width of a text in the regular or bold font.
    int width(const QString& text, bool bold) const;
    /// The laid-out glyphs of a text, to be drawn.
    QStaticText& glyphs(const QString& text, bool bold);
    /// Whether the text is a whole number written in digits only (joint and member numbers).
    static bool isDigits(const QString& text);
    void usePen();
    void useBrush();
    void useAntialiasing(bool on);
    void segment(QPoint a, QPoint b);
    /// Whether a primitive with this box is left out (see setCullRect). The box is widened by
    /// the pen and the anti-aliasing fringe.
    bool culled(const QRectF& box) const;

    QPainter& painter_;
    QFont font_, boldFont_;
    QFontMetrics metrics_, boldMetrics_;  // measured once per canvas: text is frequent
    QFontMetricsF exactMetrics_, exactBoldMetrics_;
    using TextRuns = std::unordered_map<QString, TextRun>;
    /// The texts measured and laid out in a font on a device, kept from one drawing to the
    /// next on this thread (a picture is drawn again on every repaint).
    static TextRuns& runsFor(const QFont& font, const QPaintDevice* device);
    TextRuns &runs_, &boldRuns_;  // per distinct text
    LabelSpace labels_;
    QRectF cull_;                               // empty: no culling
    bool antialiasing_;                         // what the caller's painter asked for
    bool painterAa_;                            // what the painter is set to now
    double baselineShift_, boldBaselineShift_;  // whole-pixel minus exact ascent
    // Advance of one digit. The drawing fonts set digits in equal widths without kerning
    // between them, so a number's width is a multiple of it and needs no shaping; there are
    // as many distinct numbers as joints and members.
    double digitAdvance_, boldDigitAdvance_;
    bool penCurrent_ = false;  // the painter holds the pen described below
    bool brushCurrent_ = false;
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
