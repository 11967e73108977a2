#pragma once
// The "Structure" toolbar: the tools (Pointer, Joint, Member, Move Joint; one radio group),
// snapping to the grid, Select All, Clear Selection and the Delete key, and what a left click
// on the drawing area does under each tool.

#include <QActionGroup>
#include <QObject>

#include "ui/window_parts.h"

namespace vamora::ui {

class ToolActions : public QObject {
    Q_OBJECT
public:
    ToolActions(WindowParts& parts, QObject* parent);

    QAction *pointer, *joint, *member, *moveJoint, *snap, *selectAll, *clearSelection,
        *deleteSelection;

    /// A left click on the drawing area at `pos` (drawing-area pixels).
    void click(QPoint pos, Qt::KeyboardModifiers modifiers);
    bool snapping() const { return snap->isChecked(); }
    /// Joint picked first by the Member or Move Joint tool (-1: none).
    int firstJoint() const { return firstJoint_; }
    void updateState();

private:
    void toolChosen();

    WindowParts& parts_;
    QActionGroup* tools_;
    int firstJoint_ = -1;
};

}  // namespace vamora::ui
