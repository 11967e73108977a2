#pragma once
// The "Structure" toolbar: the tools (Pointer, Joint, Member, Move Joint; one radio group),
// snapping to the grid, Select All, Clear Selection and the Delete key, and what the mouse does
// on the drawing area under each tool: selecting by click and by selection window, adding
// joints and members, moving a joint, with the rubber bands and the Move Joint preview drawn
// over the picture. The Member tool brings the "Type" window with it.

#include <QActionGroup>
#include <QObject>
#include <QPointer>
#include <vector>

#include "model/hit_tests.h"
#include "ui/dialogs/select_type_window.h"
#include "ui/window_parts.h"

namespace vamora::ui {

class ToolActions : public QObject {
    Q_OBJECT
public:
    ToolActions(WindowParts& parts, QObject* parent);

    QAction *pointer, *joint, *member, *moveJoint, *snap, *selectAll, *clearSelection,
        *deleteSelection;

    /// A left or right press on the drawing area at `pos` (drawing-area pixels).
    void press(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    /// The pointer moved over the drawing area: rubber bands, preview, hover text.
    void moved(QPoint pos);
    /// A left release: completes a selection window that was dragged open.
    void released(QPoint pos);
    bool snapping() const { return snap->isChecked(); }
    /// Joint picked first by the Member or Move Joint tool (-1: none).
    int firstJoint() const { return firstJoint_; }
    /// The joint and the member under a pixel of the picture as a click finds them.
    int jointUnder(QPoint pos);
    int memberUnder(QPoint pos);
    void updateState();

private:
    void toolChosen();
    void endGestures();
    void setPrompt(const QString& text);
    void refreshGeometry();
    void updateOverlay(QPoint pos);
    void completeWindow(QPoint corner, Qt::KeyboardModifiers modifiers);
    void chooseType(int iTip);
    QString hoverText(int joint, int member) const;

    WindowParts& parts_;
    QActionGroup* tools_;
    int firstJoint_ = -1;
    bool selWindow_ = false;
    QPoint origin_;
    QPointer<SelectTypeWindow> typeWindow_;
    // Hit-test geometry of the picture shown, rebuilt when another picture is taken over.
    quint64 geometrySerial_ = ~quint64{0};
    std::vector<PixelBox> boxes_;
    std::vector<MemberPixels> ends_;
    int hoverJoint_ = -2, hoverMember_ = -2;
};

}  // namespace vamora::ui
