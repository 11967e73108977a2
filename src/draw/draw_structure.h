#pragma once
// DrawStructure: paints the whole model, or one result picture of it, through a QPainter. The
// screen, a printer page, a QImage, a PDF and an SVG all use this one routine.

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
    int W = 800, H = 600;  // canvas size, pixels
    bool print = false;    // print mode: black and white fills, no selection colours
    double s = 1;          // symbol unit
    double f = 1;          // second factor of the fit margin round(100 s f)
    /// Equation numbers (x, y, rotation) per joint for the degree-of-freedom labels (bit 512).
    const std::vector<std::array<int, 3>>* dofNumbers = nullptr;
    /// When given, receives the number of primitives drawn (for measurements).
    std::size_t* primitives = nullptr;
};

/// The drawing font of a view.
QFont DrawingFont(const TCrtez& crtez);

/// Fits the view into the canvas and draws grid, members, loads, joints and, when a result
/// picture is selected, the diagrams. Writes the joints' and members' Poz. Returns the title of
/// the picture for the status bar ("" for the structure).
std::string DrawStructure(QPainter& painter, TModel& model, TCrtez& crtez,
                          const DrawParams& params);

}  // namespace vamora
