#pragma once
// The view state of the drawing area and the model-to-canvas transform: the fit of the model
// (or of the construction grid) into a canvas, the forward transform, its inverse for the mouse,
// and the zoom and ordinate steps.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <cstdint>
#include <optional>
#include <string>

#include "model/model.h"

namespace vamora {

/// What the drawing shows.
enum TIndexCrteza : std::uint8_t {
    icKonstr = 0,     // structure and loads
    icMomenat = 1,    // bending moments
    icTransSila = 2,  // shear forces
    icNormSila = 3,   // axial forces
    icDefLinija = 4,  // deformed shape
    icMod = 5,        // mode shape
    icReakcije = 6,   // reactions
    icArmatura = 7,   // reinforcement (never selected, draws as the structure)
    icVilice = 8,     // stirrups (never selected)
    icPrsline = 9,    // cracks (never selected)
};

/// Display option bits of TCrtez::crtPrikaz.
inline constexpr std::uint32_t kShowLoads = 1;
inline constexpr std::uint32_t kShowValues = 2;
inline constexpr std::uint32_t kShowMasses = 4;
inline constexpr std::uint32_t kShowJointNumbers = 16;
inline constexpr std::uint32_t kShowJoints = 32;
inline constexpr std::uint32_t kShowMemberNumbers = 64;
inline constexpr std::uint32_t kShowMemberTypes = 128;
inline constexpr std::uint32_t kShowLocalAxes = 256;
inline constexpr std::uint32_t kShowDofNumbers = 512;

/// View state of the drawing: options, grid, the last fit and the shown result.
struct TCrtez {
    bool OperacijaUToku = false;  // an editing operation is in progress
    bool Mreza = true;            // grid mode: fit the grid rectangle instead of the model
    std::uint32_t crtPrikaz = 119;
    bool DinamickeTacke = false;                // crtT: false = static table Tacke, true = DinTacke
    double procSkaliranja = 10;                 // zoom step, percent (5..50)
    double SirinaMreze = 15, VisinaMreze = 10;  // grid rectangle, m
    double RasterX = 1, RasterY = 1;            // grid spacing, m
    double KoordPocX = 0, KoordPocY = 0;        // lower-left corner of the grid, m
    double XKoord = 0, YKoord = 0;              // model point at the box's lower-left corner, m
    double SirinaSistema = 0.001, VisinaSistema = 0.001;  // model extent mapped on the box, m
    int r_cvora = 3;                                      // joint radius, pixels
    int CvorL = 0, CvorD = 0;    // extreme joints found by the fit (smallest / largest X)
    int Sirina = 0, Visina = 0;  // drawing box, pixels
    int Pomak = 0;               // centring offset along the axis with spare room, pixels
    int Kombinacija = 0;         // result index shown by diagrams
    int SlucajOpt = 0;           // load case whose loads are drawn
    int Mode = 0;                // mode shape shown, 0-based
    int TimeStep = 0;            // time step of dynamic diagrams
    TIndexCrteza IndexCrteza = icKonstr;
    QColor BojaPoz{255, 0, 0};  // fill of positive (tension) diagram parts
    QColor BojaNeg{0, 0, 128};  // fill of negative (compression) diagram parts
    // Drawing font: a family every machine of the project installs, so pictures are the same
    // everywhere; its height in pixels.
    std::string FontFamily = "DejaVu Sans";
    int FontPixelSize = 13;
    bool FontBold = false, FontItalic = false;

    // Rubber band of a member being drawn: the first joint (-1 when none), and its canvas
    // position as the last drawing placed it.
    int RubberBandJoint = -1;
    QPoint RubberBandOrigin{0, 0};

    // Transform of the last fit (not part of the stored view state).
    bool Wide = true;           // the model is relatively wide: the margin is left and right
    int Margin = 100;           // margin m of the last fit, pixels
    double Scale = 1;           // pixels per metre of the last fit
    bool HasTransform = false;  // false after a fit of an empty model outside grid mode
};

/// Rounds to the nearest integer, ties to even, clamped to a safe pixel range.
int RoundPx(double v);

/// Fits the model (or in grid mode the grid) into a W x H canvas with margin m.
/// Returns false when nothing can be drawn (no joints, not in grid mode).
bool FitView(TCrtez& crtez, TModel& model, int W, int H, int margin);

/// Canvas point of a model point under the last fit.
QPoint WorldToScreen(const TCrtez& crtez, double X, double Y);

/// Pixels of the grid points of the last grid fit (row-major, interior points only).
struct GridGeometry {
    int left = 0, top = 0, right = 0, bottom = 0;
    int nx = 0, ny = 0;
};
/// The grid rectangle and the point counts; the fit must have been made in grid mode.
GridGeometry GridRectangle(const TCrtez& crtez);

/// Model point under a pixel of a W x H drawing area as the screen last drew it.
/// nullopt when the transform is not valid. With `snap` the point is rounded to the grid.
std::optional<std::pair<double, double>> ScreenToWorld(const TCrtez& crtez, const TModel& model,
                                                       int W, int H, int px, int py, bool snap);

/// Text of the coordinate panel for a pointer position ("" when the transform is not valid).
std::string CoordinateStatusText(const TCrtez& crtez, const TModel& model, int W, int H, int px,
                                 int py, bool snap);

/// Zoom step in direction +1 or -1. The drawing area is (clientW, clientH) inside a panel of
/// (panelW, panelH). Returns the new drawing-area size, or nullopt when nothing changes; on a
/// change the diagram scales are multiplied by the factor.
std::optional<std::pair<int, int>> ZoomStep(const TCrtez& crtez, TSistem& sistem, int direction,
                                            int clientW, int clientH, int panelW, int panelH);

/// "Zoom All": the diagram scales of the shown result computed afresh (the caller then lets the
/// drawing area fill its panel again).
void ZoomAll(TModel& model, const TCrtez& crtez);

/// Ordinate step in direction +1 or -1: scales the factor of the shown picture.
void OrdinateStep(const TCrtez& crtez, TSistem& sistem, int direction);

}  // namespace vamora
