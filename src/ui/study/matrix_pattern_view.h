#pragma once
// The pattern of the system matrix as a picture a student can zoom: every coefficient added
// so far as a dark square (blue in the free block), the rest of each row's profile - what the
// profile store keeps although it is zero - pale, the upper triangle as the mirror of the
// lower, the border of the free block, and the selected member's placement in the placement
// colour. Ctrl + wheel or the zoom functions change the size of one equation in pixels.

#include <QWidget>

namespace vamora {
class StudySession;
}

namespace vamora::ui {

class MatrixPatternView : public QWidget {
    Q_OBJECT
public:
    MatrixPatternView(const StudySession& session, QWidget* parent);

    /// Pixels per equation.
    double zoom() const { return zoom_; }
    void setZoom(double pixelsPerEquation);
    void zoomIn();
    void zoomOut();
    /// The zoom at which the whole matrix fits a square of `side` pixels.
    void fitTo(int side);
    /// Call after the session changed.
    void refresh();

    /// The colour drawn for cell (r, c) (for tests; invalid outside the matrix).
    QColor cellColour(int r, int c) const;

signals:
    void zoomChanged(double pixelsPerEquation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    const StudySession& session_;
    double zoom_ = 12;
};

}  // namespace vamora::ui
