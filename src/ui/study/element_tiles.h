#pragma once
// The element list of the study window (pbElements): one tile per member, 150 pixels high,
// between a scroll-up and a scroll-down strip of 40 pixels. A tile shows "Element i", the
// member with its supports and the equation numbers of its joints drawn by DrawStructure, and
// the labels "JI= 1; DOF[0,1,2]" of its ends. The selected member is light green; before the
// solution members already added are grey, after it members already post-processed. A click
// on a strip scrolls by one member, a click on a tile selects it; dragging, the arrow keys and
// the wheel scroll too; Page Up and Page Down select the previous and the next member.

#include <QWidget>

#include "draw/view.h"

namespace vamora {
class StudySession;
}

namespace vamora::ui {

class ElementTiles : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStrip = 40, kTile = 150, kDragStep = 105;

    ElementTiles(const StudySession& session, const TCrtez& view, QWidget* parent);

    int firstToDraw() const { return first_; }
    /// Tiles that fit: (height - 80) / 150, at least one.
    int numOfMembToDraw() const;
    /// Scrolls by `members` (negative: up), kept within the list.
    void scrollBy(int members);
    void scrollToTop();
    /// Scrolls so that member i is visible.
    void ensureVisible(int member);
    /// The tile rectangle of member i (empty when it is not visible).
    QRect tileRect(int member) const;

signals:
    void memberClicked(int member);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintTile(QPainter& p, int member, const QRect& r);
    void paintStrip(QPainter& p, const QRect& r, bool up, bool enabled);
    int lastFirst() const;

    const StudySession& session_;
    TCrtez view_;  // font and joint size of the main drawing; the tiles show the structure only
    int first_ = 0;
    int startMovingPos_ = 0;
    bool moving_ = false, moved_ = false;
};

}  // namespace vamora::ui
