#include "ui/view/draw_adapter.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "analysis/member_results.h"
#include "analysis/scale_factors.h"
#include "draw/diagrams.h"
#include "draw/draw_structure.h"
#include "draw/picture_export.h"

namespace vamora::ui {

namespace {

// Today's drawing writes the screen positions of joints and members (their hit-test geometry)
// into the model while it paints, and the fit into the view it is given. The window treats
// both as read-only: it draws a copy of the view, and the positions are no part of the saved
// project or of the results. This is the only place that relies on that.
TModel& Drawable(const TModel& model) {
    return const_cast<TModel&>(model);
}

DrawParams ScreenParams(QSize size) {
    DrawParams p;
    p.W = size.width();
    p.H = size.height();
    p.print = false;
    p.s = 1;
    p.f = 1;
    return p;
}

void CollectGeometry(const TModel& model, DrawFrame& frame) {
    frame.jointBoxes.clear();
    frame.memberEnds.clear();
    for (const TCvor& c : model.Konstrukcija.Cvor)
        frame.jointBoxes.emplace_back(QPoint(c.Poz.Left, c.Poz.Top),
                                      QPoint(c.Poz.Right, c.Poz.Bottom));
    for (const TStap& s : model.Konstrukcija.Stap)
        frame.memberEnds.emplace_back(QPoint(s.Poz.XA, s.Poz.YA), QPoint(s.Poz.XB, s.Poz.YB));
}

}  // namespace

DrawFrame PaintScreen(QImage& image, const TModel& model, const TCrtez& view, QRect clip) {
    DrawFrame frame;
    const double dpr = image.devicePixelRatio();
    frame.size = QSize(qRound(image.width() / dpr), qRound(image.height() / dpr));
    frame.fitted = view;
    QPainter painter(&image);
    if (clip.isEmpty()) {
        painter.fillRect(QRect(QPoint(0, 0), frame.size), kPanelColour);
    } else {
        painter.setClipRect(clip);
        painter.fillRect(clip, kPanelColour);
    }
    frame.title = QString::fromStdString(
        DrawStructure(painter, Drawable(model), frame.fitted, ScreenParams(frame.size)));
    painter.end();
    frame.valid = frame.fitted.HasTransform || frame.fitted.Mreza;
    CollectGeometry(model, frame);
    return frame;
}

QImage RenderScreen(const TModel& model, const TCrtez& view, QSize size, double dpr,
                    DrawFrame* frame) {
    if (!(dpr > 0)) dpr = 1;
    QImage image(qRound(size.width() * dpr), qRound(size.height() * dpr),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    DrawFrame f = PaintScreen(image, model, view);
    if (frame) *frame = std::move(f);
    return image;
}

void PaintPicture(QPainter& painter, const TModel& model, const TCrtez& view, int W, int H) {
    TCrtez c = view;
    DrawParams p;
    p.W = W;
    p.H = H;
    p.print = true;
    p.s = 1;
    p.f = 1;
    painter.fillRect(QRect(0, 0, W, H), Qt::white);
    DrawStructure(painter, Drawable(model), c, p);
}

QImage RenderPicture(const TModel& model, const TCrtez& view, int W, int H) {
    TCrtez c = view;
    return RenderImage(Drawable(model), c, W, H);
}

bool WritePictureFile(const QString& path, const TModel& model, const TCrtez& view, int W, int H,
                      QString& error) {
    TCrtez c = view;
    std::string e;
    const bool ok = WritePicture(path.toStdString(), Drawable(model), c, W, H, e);
    error = QString::fromStdString(e);
    return ok;
}

std::optional<QPointF> WorldAt(const DrawFrame& frame, const TModel& model, QPoint px, bool snap) {
    if (!frame.valid) return std::nullopt;
    auto p = ScreenToWorld(frame.fitted, model, frame.size.width(), frame.size.height(), px.x(),
                           px.y(), snap);
    if (!p) return std::nullopt;
    return QPointF(p->first, p->second);
}

QString CoordinateText(const DrawFrame& frame, const TModel& model, QPoint px, bool snap) {
    if (!frame.valid) return {};
    return QString::fromStdString(CoordinateStatusText(frame.fitted, model, frame.size.width(),
                                                       frame.size.height(), px.x(), px.y(), snap));
}

int JointAt(const DrawFrame& frame, QPoint px) {
    for (int i = static_cast<int>(frame.jointBoxes.size()) - 1; i >= 0; --i)
        if (frame.jointBoxes[i].contains(px)) return i;
    return -1;
}

int MemberAt(const DrawFrame& frame, QPoint px, int tolerance) {
    int best = -1;
    double bestDistance = tolerance + 0.5;
    for (int i = 0; i < static_cast<int>(frame.memberEnds.size()); ++i) {
        const QPointF a = frame.memberEnds[i].first, b = frame.memberEnds[i].second;
        const QPointF ab = b - a, ap = QPointF(px) - a;
        const double len2 = ab.x() * ab.x() + ab.y() * ab.y();
        const double t =
            len2 > 0 ? std::clamp((ap.x() * ab.x() + ap.y() * ab.y()) / len2, 0.0, 1.0) : 0.0;
        const QPointF d = QPointF(px) - (a + t * ab);
        const double dist = std::hypot(d.x(), d.y());
        if (dist < bestDistance) {
            bestDistance = dist;
            best = i;
        }
    }
    return best;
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
            area |= QRect(a, b).normalized().adjusted(-kMargin, -kMargin, kMargin, kMargin);
        }
    return area;
}

std::optional<QSize> ZoomStepSize(const TCrtez& view, TSistem& sistem, int direction, QSize area,
                                  QSize panel) {
    auto s = ZoomStep(view, sistem, direction, area.width(), area.height(), panel.width(),
                      panel.height());
    if (!s) return std::nullopt;
    return QSize(s->first, s->second);
}

bool OrdinateStepChangesProject(const TCrtez& view) {
    return view.IndexCrteza == icKonstr;
}

void ApplyOrdinateStep(const TCrtez& view, TSistem& sistem, int direction) {
    OrdinateStep(view, sistem, direction);
}

void ResultScales(TModel& model, const TCrtez& view) {
    if (view.DinamickeTacke)
        DiagramScaleFactors(model, model.DinTacke, 0);
    else
        DiagramScaleFactors(model, model.Tacke, view.Kombinacija);
}

void ModeScale(TModel& model, const TCrtez& view) {
    if (model.ModalResults) model.Sistem.KMod = ModeShapeScale(model, view.Mode);
}

bool DynamicStepPoints(TModel& model, int step, Messages& messages) {
    for (int i = 0; i < static_cast<int>(model.Konstrukcija.Stap.size()); ++i)
        if (DynamicDiagramPoints(model, i, step, messages) != MemberResult::Ok) return false;
    return true;
}

}  // namespace vamora::ui
