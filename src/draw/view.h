#pragma once
// The view state of the drawing area and the model-to-canvas transform: the fit of the model
// (or of the construction grid) into a canvas, the forward transform, its inverse for the mouse,
// and the zoom and ordinate steps. The view state (TCrtez) says what to show; the fit of one
// drawing (ViewFit) and what the drawing leaves for the mouse and the status bar (DrawFrame)
// are values the caller keeps. Nothing here writes the model.

#include <QColor>
#include <QFont>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/drawing_scales.h"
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
    int r_cvora = 3;                            // joint radius, pixels
    int Kombinacija = 0;                        // result index shown by diagrams
    int SlucajOpt = 0;                          // load case whose loads are drawn
    int Mode = 0;                               // mode shape shown, 0-based
    int TimeStep = 0;                           // time step of dynamic diagrams
    TIndexCrteza IndexCrteza = icKonstr;
    QColor BojaPoz{255, 0, 0};  // fill of positive (tension) diagram parts
    QColor BojaNeg{0, 0, 128};  // fill of negative (compression) diagram parts
    // Drawing font: a family every machine of the project installs, so pictures are the same
    // everywhere; its height in pixels.
    std::string FontFamily = "DejaVu Sans";
    int FontPixelSize = 13;
    bool FontBold = false, FontItalic = false;

    // Rubber band of a member being drawn: the first joint (-1 when none).
    int RubberBandJoint = -1;

    bool operator==(const TCrtez&) const = default;
};

/// The model-to-canvas transform of one fit of a W x H canvas.
struct ViewFit {
    int W = 0, H = 0;        // canvas size of the fit, pixels
    bool grid = false;       // the grid rectangle was fitted (grid mode)
    bool hasJoints = false;  // the model had joints: the structure is drawn
    bool valid = false;      // a transform exists (false for an empty model outside grid mode)
    double XKoord = 0, YKoord = 0;                        // model point at the box's lower left, m
    double SirinaSistema = 0.001, VisinaSistema = 0.001;  // model extent mapped on the box, m
    int CvorL = 0, CvorD = 0;    // extreme joints found by the fit (smallest / largest X)
    int Sirina = 0, Visina = 0;  // drawing box, pixels
    int Pomak = 0;               // centring offset along the axis with spare room, pixels
    bool Wide = true;            // the model is relatively wide: the margin is left and right
    int Margin = 100;            // margin m, pixels
    double Scale = 1;            // pixels per metre
};

/// What a full drawing leaves for a later repaint of part of it (a selection change): the box
/// each member's and joint's drawing reached, and whether each label that may give way was
/// drawn. A repaint of a rectangle then skips the elements that reach none of it and draws the
/// labels of the others as the full drawing did, without measuring the whole picture's labels.
struct PaintRecord {
    std::vector<QRect> memberExtents, jointExtents;
    /// Per element: the index of its first decision in labelDrawn.
    std::vector<std::uint32_t> memberLabels, jointLabels;
    std::vector<std::uint8_t> labelDrawn;  // in drawing order
};

/// What one drawing leaves for the mouse and the status bar: its fit, the title of the
/// picture, and where joints and members were drawn (for hit-testing).
struct DrawFrame {
    ViewFit fit;
    int lengthUnits = 0;  // unit system of the drawn model (coordinate panel)
    std::string title;    // title of the picture for the status bar ("" for the structure)
    /// Per joint: the box 10 pixels each way around the joint where the picture shows it (displaced
    /// in the deformed-shape and mode pictures while they show results).
    std::vector<QRect> jointBoxes;
    /// Per member: its end points (start to end); a null line for a member whose joints do not
    /// exist.
    std::vector<QLine> memberEnds;
    /// Canvas position of the rubber band's first joint, when one is set and exists.
    std::optional<QPoint> rubberBandOrigin;
    /// The record of this drawing for partial repaints (full screen drawings only).
    std::shared_ptr<const PaintRecord> paint;
};

/// Rounds to the nearest integer, ties to even, clamped to a safe pixel range.
int RoundPx(double v);

/// Fits the model (or in grid mode the grid) into a W x H canvas with margin m.
ViewFit FitView(const TCrtez& crtez, const TModel& model, int W, int H, int margin);

/// Canvas point of a model point under a fit.
QPoint WorldToScreen(const ViewFit& fit, double X, double Y);

/// Pixels of the grid points of a grid fit (row-major, interior points only).
struct GridGeometry {
    int left = 0, top = 0, right = 0, bottom = 0;
    int nx = 0, ny = 0;
};
/// The grid rectangle and the point counts of the grid spacing of `crtez`; the fit must have
/// been made in grid mode.
GridGeometry GridRectangle(const TCrtez& crtez, const ViewFit& fit);

/// Model point under a pixel of the drawing area as the fit placed it. nullopt when the fit
/// has no transform. With `snap` the point is rounded to the grid spacing of `crtez`.
std::optional<std::pair<double, double>> ScreenToWorld(const TCrtez& crtez, const ViewFit& fit,
                                                       int px, int py, bool snap);

/// Text of the coordinate panel for a pointer position over the drawing that left `frame`
/// ("" when it has no transform).
std::string CoordinateStatusText(const TCrtez& crtez, const DrawFrame& frame, int px, int py,
                                 bool snap);

/// A zoom step: the new drawing-area size and the diagram scales multiplied by the factor.
struct ZoomResult {
    int width = 0, height = 0;
    DiagramScales scales;
};
/// Zoom step in direction +1 or -1. The drawing area is (clientW, clientH) inside a panel of
/// (panelW, panelH). nullopt when nothing changes.
std::optional<ZoomResult> ZoomStep(const TCrtez& crtez, const TSistem& sistem, int direction,
                                   int clientW, int clientH, int panelW, int panelH);

/// "Zoom All": the diagram scales of the shown result computed afresh (the caller then lets the
/// drawing area fill its panel again). `dynamicPoints` are the points of the shown time step,
/// read while the view shows the time history. nullopt without current results.
std::optional<DiagramScales> ZoomAll(const TModel& model, const TCrtez& crtez,
                                     const TTacke& dynamicPoints);

/// The drawing scales after an ordinate step: the diagram scales and the load drawing scale.
struct DrawingScales {
    DiagramScales diagrams;
    double loads = 1;  // KKontOpt (stored through SetLoadDrawingScale)
};
/// Ordinate step in direction +1 or -1: the factor of the shown picture scaled.
DrawingScales OrdinateStep(const TCrtez& crtez, const TSistem& sistem, int direction);

}  // namespace vamora
