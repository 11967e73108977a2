#pragma once
// What one drawing call shares (canvas, model, view, symbol unit, print mode) and the symbols
// built from canvas operations: points in a member frame, rotations about a centre, force and
// displacement arrows, the moment symbol, and text written along a member.

#include <QColor>
#include <QPoint>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "draw/view.h"
#include "model/model.h"

namespace vamora {

/// Colours of the drawing.
namespace colours {
inline const QColor kPanel{160, 160, 164};      // background behind the drawing; hinge joints
inline const QColor kSelected{0, 255, 0};       // selected member or joint (screen)
inline const QColor kLoad{0, 0, 255};           // loads
inline const QColor kProjection{28, 141, 255};  // frame of a projected distributed load
inline const QColor kSettlement{0, 64, 64};     // imposed displacements
inline const QColor kReaction{204, 0, 0};       // reactions
inline const QColor kTooltip{255, 255, 225};    // stable joints and point-load markers (screen)
inline const QColor kGridFrame{192, 192, 192};  // grid rectangle
inline const QColor kGrey{128, 128, 128};       // member axis under displaced shapes
}  // namespace colours

/// Everything one DrawStructure call shares. The drawing reads the model and the view; what it
/// leaves for the caller goes into the frame.
struct DrawContext {
    DrawContext(Canvas& canvas, const TModel& m, const TCrtez& c, DrawFrame& f)
        : cv(canvas), model(m), crtez(c), fit(f.fit), frame(f) {}

    Canvas& cv;
    const TModel& model;
    const TCrtez& crtez;
    const ViewFit& fit;     // the transform of this drawing
    DrawFrame& frame;       // title, joint boxes and member ends for the caller
    double symbolUnit = 1;  // every symbol size is a multiple of it
    int W = 0, H = 0;       // canvas size, pixels
    bool print = false;     // print mode: no selection colours, black and white fills
    /// The diagram points of the shown time step ([member][0]) while the view shows the time
    /// history; null otherwise.
    const TTacke* dynamicPoints = nullptr;
    /// Equation numbers (x, y, rotation) per joint for the degree-of-freedom labels; may be null.
    const std::vector<std::array<int, 3>>* dofNumbers = nullptr;

    /// Joint stability class per joint (1 stable, 0 hinge, -1 unstable), counted once a draw.
    std::vector<int> jointClass;

    /// Stability class of joint j (unstable outside the joints).
    int JointClass(int j) const {
        return (j >= 0 && static_cast<std::size_t>(j) < jointClass.size())
                   ? jointClass[static_cast<std::size_t>(j)]
                   : -1;
    }
    /// A symbol size in pixels: v symbol units, rounded on its own.
    int S(double v) const { return RoundPx(v * symbolUnit); }
};

/// Entry k of a per-result or per-step array of results, 0 when the array has no such entry.
inline double ResultAt(const TNiz& v, int k) {
    return (k >= 0 && static_cast<std::size_t>(k) < v.size()) ? v[static_cast<std::size_t>(k)]
                                                              : 0.0;
}

/// Canvas angle (radians, y down) of the segment p0 -> p1; +-90 degrees when vertical.
double CanvasAngle(QPoint p0, QPoint p1);
/// The point `along` pixels from p0 towards p1 and `across` pixels to the right of it.
QPoint FramePoint(QPoint p0, QPoint p1, double along, double across);
/// The point (x, y) relative to c, turned by psi (canvas sense: clockwise on screen).
QPoint RotateAbout(QPoint c, double x, double y, double psi);

/// Number text with `digits` decimals (precision p significant digits before exponent form).
QString FixedText(double value, int precision, int digits);

/// Force arrow whose head touches p, pointing in direction alpha (radians, canvas sense).
void ForceArrow(DrawContext& dc, QPoint p, double alpha, const QString& label, const QColor& colour,
                double size = 1);
/// Displacement arrow starting at p and pointing away from it in direction alpha.
void DisplacementArrow(DrawContext& dc, QPoint p, double alpha, const QString& label,
                       const QColor& colour);
/// Curved moment arrow at p; counter-clockwise unless the label text is negative.
void MomentSymbol(DrawContext& dc, QPoint p, const QString& label, const QColor& colour,
                  double size = 1);

/// Unrotated text at (x, y), moved inwards as far as needed to stay on the canvas.
void TextInside(DrawContext& dc, int x, int y, const QString& text);

/// Where a text sits along a member.
enum class TextAlong { Centre, Start, End };
/// Text written along the segment a -> b, above it (local +y side) or centred on the line,
/// never upside down.
void TextAlongMember(DrawContext& dc, QPoint a, QPoint b, const QString& text, TextAlong where,
                     bool onLine, const QColor& colour, TextFit fit = TextFit::IfFree);

}  // namespace vamora
