#pragma once
// The drawing area: shows the picture of the model from a cached image, drawn once through the
// drawing adapter. While a zoom gesture lasts the cached image is scaled; when it ends the
// picture is drawn sharply at the new size. A change of the selection repaints only the
// rectangle of the joints and members whose selection changed.

#include <QImage>
#include <QTimer>
#include <QWidget>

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

    const DrawFrame& frame() const { return frame_; }
    /// The cached picture, drawn at the current size if needed.
    const QImage& picture();
    /// Milliseconds of quiet after which a gesture counts as ended.
    void setGestureDelay(int ms) { gestureEnd_.setInterval(ms); }
    /// "HandMove": the left button drags the drawing as the middle button does.
    void setLeftPans(bool on) { leftPans_ = on; }

signals:
    void pointerMoved(QPoint pos);
    void leftPressed(QPoint pos, Qt::KeyboardModifiers modifiers);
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

private:
    void ensurePicture();

    ProjectDocument& document_;
    const TCrtez& view_;
    QImage cache_;
    bool cacheValid_ = false;
    bool gesture_ = false;
    QTimer gestureEnd_;
    DrawFrame frame_;
    std::vector<int> paintedJoints_, paintedMembers_;  // selection in the cached picture
    bool panning_ = false;
    bool leftPans_ = false;
    QPoint panLast_;
    int wheelRemainder_ = 0;
};

}  // namespace vamora::ui
