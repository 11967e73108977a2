#pragma once
// The window's one door into the drawing layer: the screen picture, pictures for the clipboard
// and for files, the inverse transform for the mouse, hit-testing, the zoom and ordinate steps
// and the diagram scales. Everything the window knows about a drawn picture is in DrawFrame,
// returned by the paint; the window keeps that frame for the mouse and the status bar.

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "draw/draw_structure.h"
#include "draw/view.h"
#include "model/messages.h"
#include "model/model.h"

namespace vamora::ui {

/// Background of the drawing area on screen (the panel behind the drawing).
inline const QColor kPanelColour{160, 160, 164};

/// What one screen paint produced.
struct DrawFrame {
    bool valid = false;             // a picture was drawn (the transform below may be used)
    QString title;                  // title of the result picture ("" for the structure)
    TCrtez view;                    // the view this paint showed (grid spacing for snapping)
    vamora::DrawFrame core;         // the drawing's own frame: its fit, for the inverse transform
    QSize size;                     // drawing-area size of the paint, logical pixels
    std::vector<QRect> jointBoxes;  // per joint, canvas pixels
    std::vector<std::pair<QPoint, QPoint>> memberEnds;  // per member, canvas pixels
};

/// Screen picture of `view` into `image` (logical size `size`, device-pixel ratio of the
/// image), over the panel colour. With a non-empty `clip` only that rectangle is painted anew;
/// the pixels inside it are those of a full paint. `reuse`, the record of the full paint the
/// image holds (its frame's core.paint), lets such a repaint skip what lies outside the clip;
/// the returned frame keeps it.
DrawFrame PaintScreen(QImage& image, const TModel& model, const TCrtez& view, QRect clip = {},
                      std::shared_ptr<const PaintRecord> reuse = {});

/// The screen picture as a new image of `size` at `dpr`.
QImage RenderScreen(const TModel& model, const TCrtez& view, QSize size, double dpr,
                    DrawFrame* frame = nullptr);

/// Picture of the clipboard and of files: print mode, symbol unit 1, white background.
void PaintPicture(QPainter& painter, const TModel& model, const TCrtez& view, int W, int H);
QImage RenderPicture(const TModel& model, const TCrtez& view, int W, int H);
/// PNG, SVG or PDF by the file's extension; false with a reason.
bool WritePictureFile(const QString& path, const TModel& model, const TCrtez& view, int W, int H,
                      QString& error);

/// Model point under a pixel of the drawing area (nullopt when the frame has no transform).
std::optional<QPointF> WorldAt(const DrawFrame& frame, const TModel& model, QPoint px, bool snap);
/// Text of the coordinate panel for a pixel ("" when the transform is not valid).
QString CoordinateText(const DrawFrame& frame, const TModel& model, QPoint px, bool snap);

/// Canvas rectangle covering the joints and members given (their selection colour), with a
/// margin for labels and pen widths; empty when none is on the frame.
QRect SelectionArea(const DrawFrame& frame, const std::vector<int>& joints,
                    const std::vector<int>& members);

/// New drawing-area size of a zoom step (nullopt: nothing changes); on a change the diagram
/// scales of `model` are multiplied by the step's factor.
std::optional<QSize> ZoomStepSize(const TCrtez& view, TModel& model, int direction, QSize area,
                                  QSize panel);
/// Ordinate step of the shown picture. Returns true when it changed the load drawing scale,
/// a value of the saved project (the caller makes that an undoable edit).
bool OrdinateStepChangesProject(const TCrtez& view);
void ApplyOrdinateStep(const TCrtez& view, TModel& model, int direction);
/// Diagram scales for the shown result (static or dynamic table, result index of the view).
void ResultScales(TModel& model, const TCrtez& view);
/// Mode-shape scale of the view's mode.
void ModeScale(TModel& model, const TCrtez& view);
/// Fills the dynamic diagram table for one time step; false when it could not be formed.
bool DynamicStepPoints(TModel& model, int step, Messages& messages);

}  // namespace vamora::ui
