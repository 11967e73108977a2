#pragma once
// The grey panel that holds the drawing area. The drawing area fills it until a zoom step or a
// drag gives it its own size and position; the panel then shows the part that lies inside.

#include <QWidget>

namespace vamora::ui {

class StructureView;

class DrawingPanel : public QWidget {
    Q_OBJECT
public:
    explicit DrawingPanel(QWidget* parent = nullptr);

    void setArea(StructureView* area);
    StructureView* area() const { return area_; }
    /// Whether the drawing area fills the panel.
    bool fills() const { return fill_; }
    /// The drawing area fills the panel again ("Zoom All").
    void fillArea();
    /// Gives the drawing area a new size, keeping the point under `anchor` (area pixels) still.
    void resizeArea(QSize size, QPoint anchor);
    /// Moves the drawing area by `delta` pixels.
    void moveArea(QPoint delta);
    /// Moves it as a drag does: never so far that the panel shows past an edge of an area
    /// larger than itself, and an area that fits does not move.
    void dragArea(QPoint delta);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    StructureView* area_ = nullptr;
    bool fill_ = true;
};

}  // namespace vamora::ui
