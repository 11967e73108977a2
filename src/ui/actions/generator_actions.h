#pragma once
// Commands that make or transform many joints and members at once: "New From Template" in the
// File menu, "Move Joints" and "Replicate" in the Structure menu. Each opener returns the
// dialog it showed (window-modal, deleted on close) so tests can drive it.

#include <QObject>

#include "ui/window_parts.h"

class QAction;

namespace vamora::ui {

class MoveReplicateDialog;
class NewSystemDialog;

class GeneratorActions : public QObject {
    Q_OBJECT
public:
    GeneratorActions(WindowParts& parts, QObject* parent);

    QAction *newFromTemplate, *moveJoints, *replicate;

    /// The save-changes prompt (which empties the project when it lets the command go on),
    /// then "New System"; nullptr when the prompt was cancelled.
    NewSystemDialog* openNewFromTemplate();
    /// "Move Joints" (tag 0) or "Replicate" (tag 1) on the current selection.
    MoveReplicateDialog* openMoveReplicate(bool replicating);
    /// Enables the items: editing not locked; Move and Replicate need a selected joint.
    void updateState();

signals:
    /// Another project is in memory; `gridOff` after a template was generated into it.
    void projectReplaced(bool gridOff);

private:
    WindowParts& parts_;
};

}  // namespace vamora::ui
