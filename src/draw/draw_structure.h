#pragma once
// DrawStructure: paints the whole model, or one result picture of it, through a QPainter. The
// screen, a printer page, a QImage, a PDF and an SVG all use this one routine. It only reads
// the model and the view; the fit and what the mouse and status bar need come back in a
// DrawFrame, so each device keeps its own (an export never disturbs the screen's transform).

#include <QFont>
#include <QPainter>
#include <array>
#include <string>
#include <vector>

#include "draw/view.h"
#include "model/model.h"

namespace vamora {

/// Parameters of one drawing besides the model and the view.
struct DrawParams {
    int W = 800, H = 600;     // canvas size, pixels
    bool print = false;       // print mode: black and white fills, no selection colours
    double symbolUnit = 1;    // pixels of one symbol unit (every symbol size is a multiple)
    double marginFactor = 1;  // the fit margin is round(100 symbolUnit marginFactor) pixels
    /// The diagram points of the shown time step ([member][0], as DynamicPointsAt returns
    /// them), drawn while the view shows the time history. When null the drawing computes them
    /// for the view's time step.
    const TTacke* dynamicPoints = nullptr;
    /// Equation numbers (x, y, rotation) per joint for the degree-of-freedom labels (bit 512).
    const std::vector<std::array<int, 3>>* dofNumbers = nullptr;
    /// When given, receives the number of primitives drawn (for measurements).
    std::size_t* primitives = nullptr;
    /// The record of the full drawing that this one patches through the painter's clip (see
    /// PaintRecord); ignored when it does not fit the model.
    const PaintRecord* reuse = nullptr;
};

/// The drawing font of a view.
QFont DrawingFont(const TCrtez& crtez);

/// Fits the view into the canvas and draws grid, members, loads, joints and, when a result
/// picture is selected, the diagrams. Returns the fit, the title of the picture for the status
/// bar ("" for the structure) and where joints and members were drawn.
DrawFrame DrawStructure(QPainter& painter, const TModel& model, const TCrtez& crtez,
                        const DrawParams& params);

}  // namespace vamora
