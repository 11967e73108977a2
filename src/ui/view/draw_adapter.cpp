/*
 * Connects the window to the drawing layer. It paints the screen picture into a QImage and copies
 * what DrawStructure returns into the window's DrawFrame. It renders and encodes print-mode
 * pictures, maps mouse pixels back to model points through the frame's fit, and turns zoom,
 * ordinate, result and mode steps into diagram scales written to the model. Screen and picture
 * paints both go through DrawStructure and differ in DrawParams.print and the background colour.
 * The scale helpers compute new scales from the view and store them with SetDiagramScales.
 */
#include "ui/view/draw_adapter.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "analysis/dynamic_step_points.h"
#include "draw/diagram_scales.h"
#include "draw/picture_export.h"
#include "files/file_io.h"
#include "model/drawing_scales.h"

namespace vamora::ui {

namespace {

// W and H are logical pixels of the drawing area, and print is off for the screen.
DrawParams ScreenParams(QSize size) {
    DrawParams p;
    p.W = size.width();
    p.H = size.height();
    p.print = false;
    return p;
}

// The window's frame from the drawing's: hit-test geometry in the window's own types.
void AdoptFrame(vamora::DrawFrame core, DrawFrame& frame) {
    // core arrives by value, so its joint boxes and member ends are copied first and it is moved
    // into frame.core last. Moving earlier would leave those reads on a moved-from object.
    frame.title = QString::fromStdString(core.title);
    frame.valid = core.fit.valid;
    frame.jointBoxes = core.jointBoxes;
    frame.memberEnds.clear();
    frame.memberEnds.reserve(core.memberEnds.size());
    // Member ends are turned from QLine into point pairs for hit-testing in the window.
    for (const QLine& l : core.memberEnds)
        frame.memberEnds.emplace_back(l.p1(), l.p2());
    frame.core = std::move(core);
}

}  // namespace

DrawFrame PaintScreen(QImage& image, const TModel& model, const TCrtez& view, QRect clip,
                      std::shared_ptr<const PaintRecord> reuse) {
    DrawFrame frame;
    const double dpr = image.devicePixelRatio();
    // The logical size is the image size divided by its ratio. For example, a 2000x1200 image at
    // ratio 2 gives 1000x600.
    frame.size = QSize(qRound(image.width() / dpr), qRound(image.height() / dpr));
    frame.view = view;
    QPainter painter(&image);
    // With an empty clip the whole area is refilled; otherwise both the fill and the drawing stay
    // inside the clip.
    if (clip.isEmpty()) {
        painter.fillRect(QRect(QPoint(0, 0), frame.size), kPanelColour);
    } else {
        painter.setClipRect(clip);
        painter.fillRect(clip, kPanelColour);
    }
    DrawParams params = ScreenParams(frame.size);
    // Only a clipped repaint hands the previous paint record to the drawing, so it can skip work
    // outside the clip.
    if (!clip.isEmpty()) params.reuse = reuse.get();
    AdoptFrame(DrawStructure(painter, model, view, params), frame);
    // A clipped repaint keeps the full paint's record for the next one. A full paint keeps
    // whatever record DrawStructure placed in its frame.
    if (!clip.isEmpty()) frame.core.paint = std::move(reuse);
    painter.end();
    return frame;
}

QImage RenderScreen(const TModel& model, const TCrtez& view, QSize size, double dpr,
                    DrawFrame* frame) {
    // Written as !(dpr > 0) so that zero, negative and NaN ratios all fall back to 1.
    if (!(dpr > 0)) dpr = 1;
    // The physical size is the logical size times the ratio, rounded. For example, 800x600 at 1.5
    // gives 1200x900.
    QImage image(qRound(size.width() * dpr), qRound(size.height() * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    DrawFrame f = PaintScreen(image, model, view);
    if (frame) *frame = std::move(f);
    return image;
}

void PaintPicture(QPainter& painter, const TModel& model, const TCrtez& view, int W, int H) {
    DrawParams p;
    p.W = W;
    p.H = H;
    p.print = true;
    // Pictures always get a white background, unlike the panel-coloured screen.
    painter.fillRect(QRect(0, 0, W, H), Qt::white);
    DrawStructure(painter, model, view, p);
}

QImage RenderPicture(const TModel& model, const TCrtez& view, int W, int H) {
    return RenderImage(model, view, W, H);
}

bool WritePictureFile(const QString& path, const TModel& model, const TCrtez& view, int W, int H,
                      QString& error) {
    std::string e;
    std::vector<std::uint8_t> bytes;
    const std::string file = path.toStdString();
    bool ok = EncodePicture(file, model, view, W, H, bytes, e);
    // The file is written only after encoding succeeded, and a write failure replaces the message.
    if (ok)
        if (auto failed = WriteFileAtomically(file, bytes)) {
            e = *failed;
            ok = false;
        }
    // error is always assigned from e, including when ok is true.
    error = QString::fromStdString(e);
    return ok;
}

std::optional<QPointF> WorldAt(const DrawFrame& frame, const TModel& /*model*/, QPoint px,
                               bool snap) {
    if (!frame.valid) return std::nullopt;
    // The inverse transform uses the view and fit of the paint the frame came from, not the
    // current view.
    auto p = ScreenToWorld(frame.view, frame.core.fit, px.x(), px.y(), snap);
    if (!p) return std::nullopt;
    return QPointF(p->first, p->second);
}

QString CoordinateText(const DrawFrame& frame, const TModel& model, QPoint px, bool snap) {
    if (!frame.valid) return {};
    // The coordinates are shown in the units chosen now, which may have changed since the
    // picture was drawn (the unit popup changes them before the next repaint).
    // Only the fit and the units are needed: the hit-test geometry is not copied.
    vamora::DrawFrame now;
    // Only the fit comes from the old frame, while the units are read from the model as they are
    // now.
    now.fit = frame.core.fit;
    now.lengthUnits = model.Sistem.Jedinice;
    return QString::fromStdString(CoordinateStatusText(frame.view, now, px.x(), px.y(), snap));
}

QRect SelectionArea(const DrawFrame& frame, const std::vector<int>& joints,
                    const std::vector<int>& members) {
    // Joint numbers, support symbols and pens reach beyond the joint box and the member line.
    constexpr int kMargin = 48;
    QRect area;
    for (int j : joints)
        if (j >= 0 && j < static_cast<int>(frame.jointBoxes.size()))
            area |= frame.jointBoxes[j].adjusted(-kMargin, -kMargin, kMargin, kMargin);
    for (int m : members)
        if (m >= 0 && m < static_cast<int>(frame.memberEnds.size())) {
            const auto& [a, b] = frame.memberEnds[m];
            // normalized() is needed because the two ends can come in any order.
            area |= QRect(a, b).normalized().adjusted(-kMargin, -kMargin, kMargin, kMargin);
        }
    return area;
}

std::optional<QSize> ZoomStepSize(const TCrtez& view, TModel& model, int direction, QSize area,
                                  QSize panel) {
    const auto step = ZoomStep(view, model.Sistem, direction, area.width(), area.height(),
                               panel.width(), panel.height());
    // When there is no step, the model's scales stay untouched.
    if (!step) return std::nullopt;
    SetDiagramScales(model, step->scales);
    return QSize(step->width, step->height);
}

bool OrdinateStepChangesProject(const TCrtez& view) {
    return view.IndexCrteza == icKonstr;
}

void ApplyOrdinateStep(const TCrtez& view, TModel& model, int direction) {
    const DrawingScales scales = OrdinateStep(view, model.Sistem, direction);
    SetDiagramScales(model, scales.diagrams);
    // The load scale is written only when it differs, so an unchanged scale does not alter the
    // project.
    if (scales.loads != model.Sistem.KKontOpt) SetLoadDrawingScale(model, scales.loads);
}

void ResultScales(TModel& model, const TCrtez& view) {
    // The dynamic table is always read at index 0, and the static table at the view's Kombinacija.
    const auto scales = view.DinamickeTacke
                            ? ResultDiagramScales(model, model.DinTacke, 0)
                            : ResultDiagramScales(model, model.Tacke, view.Kombinacija);
    if (scales) SetDiagramScales(model, *scales);
}

void ModeScale(TModel& model, const TCrtez& view) {
    // Without modal results the scales are left as they are.
    if (!model.ModalResults) return;
    // The current scales are the starting point, and only the mode scale is replaced.
    DiagramScales scales = DiagramScalesOf(model.Sistem);
    scales.mode = ModeShapeScale(model, view.Mode);
    SetDiagramScales(model, scales);
}

bool DynamicStepPoints(TModel& model, int step, Messages& messages) {
    // The table is stored even when it is incomplete, and the return value reports that.
    auto points = DynamicPointsAt(model, step, messages);
    model.DinTacke = std::move(points.table);
    return points.complete;
}

}  // namespace vamora::ui
