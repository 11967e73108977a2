#include "ui/view/structure_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {

// Elements in exactly one of two selections.
std::vector<int> Changed(std::vector<int> a, std::vector<int> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::vector<int> out;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

}  // namespace

StructureView::StructureView(ProjectDocument& document, const TCrtez& view, QWidget* parent)
    : QWidget(parent), document_(document), view_(view) {
    setObjectName(QStringLiteral("pb"));
    setAccessibleName(tr("Drawing area"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    gestureEnd_.setSingleShot(true);
    gestureEnd_.setInterval(180);
    connect(&gestureEnd_, &QTimer::timeout, this, &StructureView::finishGesture);
}

void StructureView::invalidate() {
    cacheValid_ = false;
    update();
}

void StructureView::gestureStep() {
    gesture_ = true;
    gestureEnd_.start();
    update();
}

void StructureView::finishGesture() {
    gestureEnd_.stop();
    if (!gesture_) return;
    gesture_ = false;
    invalidate();
}

void StructureView::selectionChanged() {
    if (!cacheValid_ || gesture_) {
        update();
        return;
    }
    const TSistem& s = document_.model().Sistem;
    const QRect area = SelectionArea(frame_, Changed(paintedJoints_, s.OznacenCvor),
                                     Changed(paintedMembers_, s.OznacenStap));
    paintedJoints_ = s.OznacenCvor;
    paintedMembers_ = s.OznacenStap;
    if (area.isEmpty()) return;
    const QRect clip = area & QRect(QPoint(0, 0), frame_.size);
    if (clip.isEmpty()) return;
    frame_ = PaintScreen(cache_, document_.model(), view_, clip);
    update(clip);
}

void StructureView::ensurePicture() {
    if (cacheValid_ && frame_.size == size()) return;
    const double dpr = devicePixelRatioF();
    cache_ = RenderScreen(document_.model(), view_, size(), dpr, &frame_);
    paintedJoints_ = document_.model().Sistem.OznacenCvor;
    paintedMembers_ = document_.model().Sistem.OznacenStap;
    cacheValid_ = true;
}

const QImage& StructureView::picture() {
    ensurePicture();
    return cache_;
}

void StructureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (gesture_ && cacheValid_) {
        // Scaling the last sharp picture keeps a gesture step cheap on a large model.
        painter.fillRect(event->rect(), kPanelColour);
        painter.drawImage(rect(), cache_);
        return;
    }
    ensurePicture();
    painter.drawImage(event->rect(), cache_,
                      QRectF(QPointF(event->rect().topLeft()) * cache_.devicePixelRatio(),
                             QSizeF(event->rect().size()) * cache_.devicePixelRatio()));
}

void StructureView::resizeEvent(QResizeEvent*) {
    if (!gesture_) cacheValid_ = false;
}

void StructureView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (panning_) {
        const QPoint global = event->globalPosition().toPoint();
        emit panBy(global - panLast_);
        panLast_ = global;
    }
    emit pointerMoved(pos);
}

void StructureView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && leftPans_)) {
        panning_ = true;
        panLast_ = event->globalPosition().toPoint();
        setCursor(Qt::ClosedHandCursor);
    } else if (event->button() == Qt::LeftButton) {
        emit leftPressed(event->position().toPoint(), event->modifiers());
    }
}

void StructureView::mouseReleaseEvent(QMouseEvent* event) {
    if ((event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton) && panning_) {
        panning_ = false;
        unsetCursor();
        setCursor(Qt::CrossCursor);
    }
}

void StructureView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        emit zoomAllRequested();
    } else {
        mousePressEvent(event);
    }
}

void StructureView::wheelEvent(QWheelEvent* event) {
    wheelRemainder_ += event->angleDelta().y();
    while (std::abs(wheelRemainder_) >= 120) {
        const int direction = wheelRemainder_ > 0 ? 1 : -1;
        wheelRemainder_ -= direction * 120;
        emit wheelZoom(direction, event->position().toPoint());
    }
    event->accept();
}

}  // namespace vamora::ui
