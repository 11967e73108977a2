#pragma once
// The drawing area: shows the picture of the model from a cached image. The picture is drawn
// through the drawing adapter on a worker thread, from copies of the model and the view, so a
// large frame never stalls the window; until it is ready the last picture is shown, scaled to
// the area. While a zoom gesture lasts the cached image is scaled; when it ends the picture is
// drawn sharply at the new size. A change of the selection repaints only the rectangle of the
// joints and members whose selection changed.

#include <QCursor>
#include <QFutureWatcher>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "ui/view/draw_adapter.h"

namespace vamora::ui {

class ProjectDocument;

class StructureView : public QWidget {
    Q_OBJECT
public:
    StructureView(ProjectDocument& document, const TCrtez& view, QWidget* parent = nullptr);

    /// The picture must be drawn anew (model, view options or size changed).
    void invalidate();
    /// Only the selection changed: repaint the affected rectangle of the cached picture.
    void selectionChanged();
    /// A zoom gesture step: show the cached picture scaled, draw sharply once it ends.
    void gestureStep();
    /// Ends a gesture at once (tests, and before a grab of the final picture).
    void finishGesture();

    ~StructureView() override;

    const DrawFrame& frame() const { return frame_; }
    /// The picture of the current model and view at the current size, waiting for its drawing
    /// when it is not ready yet.
    const QImage& picture();
    /// Whether the shown picture is that of the current model, view and size.
    bool pictureCurrent() const;
    /// Milliseconds of quiet after which a gesture counts as ended.
    void setGestureDelay(int ms) { gestureEnd_.setInterval(ms); }
    /// "HandMove": the left button drags the drawing as the middle button does.
    void setLeftPans(bool on) { leftPans_ = on; }
    /// Whether a drag of the drawing is under way.
    bool isPanning() const { return panning_; }
    /// Counts the pictures taken over, so that geometry derived from frame() can be cached.
    quint64 frameSerial() const { return frameSerial_; }

    /// What the mouse gestures draw over the cached picture: the selection window, the member
    /// tool's line from its first joint, the Move Joint preview. Setting it repaints only the
    /// rectangles the old and the new overlay cover; the picture is not drawn again.
    struct Overlay {
        QRect box;                 // the selection window (none when null)
        std::vector<QLine> lines;  // rubber lines
        QRect marker;              // a joint's new place (none when null)
        bool empty() const { return box.isNull() && lines.empty() && marker.isNull(); }
    };
    void setOverlay(Overlay overlay);
    const Overlay& overlay() const { return overlay_; }

signals:
    void pointerMoved(QPoint pos);
    /// A left or right press that is not the start of a drag.
    void pressed(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void leftReleased(QPoint pos);
    void rightReleased(QPoint pos);
    /// The mouse left the drawing area.
    void pointerLeft();
    void wheelZoom(int direction, QPoint pos);
    void panBy(QPoint delta);
    void zoomAllRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct RenderJob;
    void scheduleRender();
    void startJob(QRect clip);
    void jobFinished();

    ProjectDocument& document_;
    const TCrtez& view_;
    QImage cache_;
    bool cacheValid_ = false;  // cache_ shows the current model, view and size
    bool dirty_ = true;        // a full drawing is due
    QFutureWatcher<std::shared_ptr<RenderJob>> watcher_;
    bool gesture_ = false;
    QTimer gestureEnd_;
    DrawFrame frame_;
    std::vector<int> paintedJoints_, paintedMembers_;  // selection in the cached picture
    bool panning_ = false;
    bool leftPans_ = false;
    QPoint panLast_;
    QCursor cursorBeforePan_;
    int wheelRemainder_ = 0;
    quint64 frameSerial_ = 0;
    Overlay overlay_;
};

}  // namespace vamora::ui
