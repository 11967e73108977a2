#include "ui/view/drawing_panel.h"

#include <algorithm>

#include <QResizeEvent>

#include "ui/view/draw_adapter.h"
#include "ui/view/structure_view.h"

namespace vamora::ui {

DrawingPanel::DrawingPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlMain"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kPanelColour);
    setPalette(p);
    setMinimumSize(100, 100);
}

void DrawingPanel::setArea(StructureView* area) {
    area_ = area;
    area_->setParent(this);
    fillArea();
}

void DrawingPanel::fillArea() {
    fill_ = true;
    if (area_) {
        area_->setGeometry(rect());
        area_->invalidate();
    }
}

void DrawingPanel::resizeArea(QSize size, QPoint anchor) {
    if (!area_) return;
    fill_ = false;
    const QSize old = area_->size();
    // The model point under the anchor stays under it: scale its offset from the area's corner.
    const double fx = old.width() > 0 ? double(size.width()) / old.width() : 1;
    const double fy = old.height() > 0 ? double(size.height()) / old.height() : 1;
    const QPoint inPanel = area_->pos() + anchor;
    const QPoint topLeft(inPanel.x() - qRound(anchor.x() * fx),
                         inPanel.y() - qRound(anchor.y() * fy));
    area_->setGeometry(QRect(topLeft, size));
}

void DrawingPanel::moveArea(QPoint delta) {
    if (!area_) return;
    fill_ = false;
    area_->move(area_->pos() + delta);
}

void DrawingPanel::dragArea(QPoint delta) {
    if (!area_) return;
    // Moving left (or not at all) the left edge stays at or right of (panel - area); moving
    // right it stays at or left of 0. The same for the top edge.
    auto limited = [](int edge, int step, int panel, int area) {
        if (area <= panel) return edge;
        const int next = edge + step;
        return step <= 0 ? std::max(next, panel - area) : std::min(next, 0);
    };
    const QPoint p = area_->pos();
    const QPoint next(limited(p.x(), delta.x(), width(), area_->width()),
                      limited(p.y(), delta.y(), height(), area_->height()));
    if (next == p) return;
    fill_ = false;
    area_->move(next);
}

void DrawingPanel::resizeEvent(QResizeEvent*) {
    if (!area_) return;
    if (fill_) {
        area_->setGeometry(rect());
        return;
    }
    // An edge of the area that lies inside the panel follows the panel's edge.
    QRect g = area_->geometry();
    if (g.right() < width() - 1) g.setRight(width() - 1);
    if (g.bottom() < height() - 1) g.setBottom(height() - 1);
    area_->setGeometry(g);
}

}  // namespace vamora::ui
