/*
 * Draws the structure picture in the background and shows it. startJob copies the model, view and
 * selection into a RenderJob and runs PaintScreen on a one-thread pool that watcher_ watches.
 * jobFinished moves the result into cache_ and frame_, and it starts another job when changes came
 * in meanwhile. dirty_ marks that a full drawing is owed, and cacheValid_ tells whether cache_
 * matches the model and size. Because of these two flags, only one job runs at a time and later
 * requests collapse into one follow-up. Gesture steps only repaint the scaled cache until the
 * timer calls finishGesture. paintEvent copies the cache and draws the overlay on it, and the
 * mouse handlers turn presses, drags and wheel turns into signals.
 */
#include "ui/view/structure_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QThreadPool>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrent>
#include <algorithm>

#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {

// Elements in exactly one of two selections.
std::vector<int> Changed(std::vector<int> a, std::vector<int> b) {
    // set_symmetric_difference needs sorted ranges; for example, {3,1} and {1,4} give {3,4}.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::vector<int> out;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

// Pictures are drawn one at a time on a thread of their own, so a long analysis on the shared
// pool never delays them (nor they it).
QThreadPool& RenderPool() {
    static QThreadPool pool;
    // With one thread, drawings never run side by side and finish in the order started.
    pool.setMaxThreadCount(1);
    return pool;
}

}  // namespace

struct StructureView::RenderJob {
    std::shared_ptr<const TModel> model;
    TCrtez view;
    QImage image;  // the picture (a copy of the cached one for a partial repaint)
    QRect clip;    // empty: a full drawing
    std::shared_ptr<const PaintRecord> reuse;  // record of the cached picture (partial repaint)
    DrawFrame frame;
    std::vector<int> joints, members;  // selection drawn
};

StructureView::StructureView(ProjectDocument& document, const TCrtez& view, QWidget* parent)
    : QWidget(parent), document_(document), view_(view) {
    setObjectName(QStringLiteral("pb"));
    setAccessibleName(tr("Drawing area"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    gestureEnd_.setSingleShot(true);
    // Each gestureStep restarts this single-shot timer, so a gesture ends 180 ms after its last
    // step.
    gestureEnd_.setInterval(180);
    connect(&gestureEnd_, &QTimer::timeout, this, &StructureView::finishGesture);
    connect(&watcher_, &QFutureWatcher<std::shared_ptr<RenderJob>>::finished, this,
            &StructureView::jobFinished);
}

StructureView::~StructureView() {
    // Waits for a running drawing, so it cannot finish after the watcher it reports to is gone.
    watcher_.waitForFinished();
}

void StructureView::invalidate() {
    cacheValid_ = false;
    dirty_ = true;
    scheduleRender();
}

void StructureView::gestureStep() {
    gesture_ = true;
    gestureEnd_.start();
    // Only a repaint: paintEvent scales the old cache, and no job starts.
    update();
}

void StructureView::finishGesture() {
    gestureEnd_.stop();
    // Without a gesture this does nothing, so calls from picture() do not force a redraw.
    if (!gesture_) return;
    gesture_ = false;
    invalidate();
}

bool StructureView::pictureCurrent() const {
    // The size test catches a resize that happened after the job started.
    return cacheValid_ && !dirty_ && !watcher_.isRunning() && frame_.size == size();
}

void StructureView::scheduleRender() {
    // A gesture or a running job defers the drawing; dirty_ stays set, and finishGesture or
    // jobFinished tries again.
    if (gesture_ || watcher_.isRunning() || !dirty_) return;
    dirty_ = false;
    startJob(QRect());
}

void StructureView::startJob(QRect clip) {
    auto job = std::make_shared<RenderJob>();
    // The worker draws from its own copy, never from the document that the window goes on editing.
    job->model = std::make_shared<const TModel>(document_.model());
    job->view = view_;
    job->clip = clip;
    job->joints = document_.model().Sistem.OznacenCvor;
    job->members = document_.model().Sistem.OznacenStap;
    if (clip.isEmpty()) {
        const double dpr = devicePixelRatioF();
        // A full drawing is sized in device pixels: a 400x300 widget at ratio 1.5 gives a 600x450
        // image.
        job->image = QImage(qRound(width() * dpr), qRound(height() * dpr),
                            QImage::Format_ARGB32_Premultiplied);
        job->image.setDevicePixelRatio(dpr);
    } else {
        job->image = cache_;
        // detach gives the job its own pixels, so drawing the clip leaves the cache_ that
        // paintEvent shows untouched.
        job->image.detach();
        job->reuse = frame_.core.paint;
    }
    watcher_.setFuture(QtConcurrent::run(&RenderPool(), [job] {
        job->frame = PaintScreen(job->image, *job->model, job->view, job->clip, job->reuse);
        // The model copy is released on the worker as soon as the drawing is done.
        job->model.reset();
        return job;
    }));
}

void StructureView::jobFinished() {
    // Returns at once when the result has already been taken, whether through the signal or
    // through picture().
    if (!watcher_.future().isValid() || watcher_.future().resultCount() == 0) return;
    std::shared_ptr<RenderJob> job = watcher_.result();
    // An empty future has no results, so the guard above and the loop in picture() skip it next
    // time.
    watcher_.setFuture(QFuture<std::shared_ptr<RenderJob>>());  // delivered once
    cache_ = std::move(job->image);
    frame_ = std::move(job->frame);
    ++frameSerial_;
    paintedJoints_ = std::move(job->joints);
    paintedMembers_ = std::move(job->members);
    // A change made during the drawing leaves dirty_ set; the picture is still shown but does not
    // count as current.
    cacheValid_ = !dirty_ && frame_.size == size();
    if (dirty_) scheduleRender();
    update();
}

void StructureView::selectionChanged() {
    // A partial repaint needs a current picture; otherwise a full drawing shows the new selection
    // anyway.
    if (!pictureCurrent() || gesture_) {
        invalidate();
        return;
    }
    const TSistem& s = document_.model().Sistem;
    const QRect area = SelectionArea(frame_, Changed(paintedJoints_, s.OznacenCvor),
                                     Changed(paintedMembers_, s.OznacenStap));
    // Elements outside the area give an empty clip.
    const QRect clip = area & QRect(QPoint(0, 0), frame_.size);
    if (clip.isEmpty()) {
        // Nothing visible changed, so only the record of the painted selection is updated, without
        // a job.
        paintedJoints_ = s.OznacenCvor;
        paintedMembers_ = s.OznacenStap;
        return;
    }
    // pictureCurrent above ensured no job is running, so this one can take over watcher_.
    startJob(clip);
}

const QImage& StructureView::picture() {
    // Ending the gesture first makes the loop draw at the final size.
    finishGesture();
    for (;;) {
        // A pending result is taken in first; it may leave dirty_ set and start another job, so
        // the loop checks again.
        if (watcher_.isRunning() || watcher_.future().resultCount() > 0) {
            watcher_.waitForFinished();
            jobFinished();
            continue;
        }
        if (pictureCurrent()) break;
        // Not current and nothing running: force a full drawing and wait for it on the next pass.
        dirty_ = true;
        scheduleRender();
    }
    return cache_;
}

void StructureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (cache_.isNull()) {
        painter.fillRect(event->rect(), kPanelColour);
        return;
    }
    // The cache size in logical pixels, to compare with the widget's size.
    const QSizeF cached = QSizeF(cache_.size()) / cache_.devicePixelRatio();
    if (cached != QSizeF(size())) {
        // A gesture, or a picture still being drawn: the last one, scaled to the area.
        painter.fillRect(event->rect(), kPanelColour);
        painter.drawImage(rect(), cache_);
        return;
    }
    // The source rectangle is in device pixels: an update of (10,10,20,20) at ratio 2 reads
    // (20,20,40,40) of the cache.
    painter.drawImage(event->rect(), cache_,
                      QRectF(QPointF(event->rect().topLeft()) * cache_.devicePixelRatio(),
                             QSizeF(event->rect().size()) * cache_.devicePixelRatio()));
    if (overlay_.empty()) return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    QPen pen(Qt::black, 1);
    painter.setPen(pen);
    for (const QLine& l : overlay_.lines)
        painter.drawLine(l);
    if (!overlay_.marker.isNull()) painter.drawRect(overlay_.marker);
    if (!overlay_.box.isNull()) {
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.drawRect(overlay_.box);
    }
}

namespace {

// The pixels an overlay covers, with a pixel to spare for the pen.
QRect OverlayArea(const StructureView::Overlay& o) {
    // The box, the marker and each line's bounding rectangle are united; null parts add nothing.
    QRect r = o.box.normalized() | o.marker.normalized();
    for (const QLine& l : o.lines)
        r |= QRect(l.p1(), l.p2()).normalized();
    // Two pixels are added on each side, and a null area stays null, so setOverlay skips it.
    return r.isNull() ? r : r.adjusted(-2, -2, 2, 2);
}

}  // namespace

void StructureView::setOverlay(Overlay overlay) {
    // Both areas are repainted: the old one to erase, the new one to draw.
    const QRect before = OverlayArea(overlay_);
    overlay_ = std::move(overlay);
    const QRect after = OverlayArea(overlay_);
    // A long line's rectangle is large; two rectangles are still far less than the picture.
    if (!before.isNull()) update(before);
    if (!after.isNull()) update(after);
}

void StructureView::resizeEvent(QResizeEvent*) {
    // The cache counts as stale even during a gesture, but the redraw waits for finishGesture.
    cacheValid_ = false;
    if (!gesture_) invalidate();
}

void StructureView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (panning_) {
        const QPoint global = event->globalPosition().toPoint();
        // The delta is in global coordinates: moving from (100,50) to (104,47) emits (4,-3).
        emit panBy(global - panLast_);
        panLast_ = global;
    }
    emit pointerMoved(pos);
}

void StructureView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && leftPans_)) {
        panning_ = true;
        panLast_ = event->globalPosition().toPoint();
        // Restored on release.
        cursorBeforePan_ = cursor();
        setCursor(Qt::ClosedHandCursor);
    } else if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        emit pressed(event->position().toPoint(), event->button(), event->modifiers());
    }
}

void StructureView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit rightReleased(event->position().toPoint());
        return;
    }
    // A release of either the middle or the left button ends a drag.
    if ((event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton) && panning_) {
        panning_ = false;
        setCursor(cursorBeforePan_);  // the tool's cursor, or the open hand of HandMove
        return;
    }
    // A left release that ends a drag returns above, so leftReleased follows only presses that
    // were not drags.
    if (event->button() == Qt::LeftButton) emit leftReleased(event->position().toPoint());
}

void StructureView::leaveEvent(QEvent* event) {
    emit pointerLeft();
    QWidget::leaveEvent(event);
}

void StructureView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        emit zoomAllRequested();
    } else {
        // Other double clicks count as a second press, so tools see both presses.
        mousePressEvent(event);
    }
}

void StructureView::wheelEvent(QWheelEvent* event) {
    wheelRemainder_ += event->angleDelta().y();
    // The remainder adds up small wheel steps: three events of 40 give one step on the third, and
    // one event of 240 gives two steps.
    while (std::abs(wheelRemainder_) >= 120) {
        const int direction = wheelRemainder_ > 0 ? 1 : -1;
        wheelRemainder_ -= direction * 120;
        emit wheelZoom(direction, event->position().toPoint());
    }
    event->accept();
}

}  // namespace vamora::ui
