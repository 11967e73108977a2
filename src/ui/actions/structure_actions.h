#pragma once
// The "Structure" menu's dialogs: the joint table, the member table and the member types. Each
// opener returns the dialog it showed (window-modal, deleted on close) so tests can drive it.

#include <QObject>

#include "ui/window_parts.h"

class QAction;
class QDialog;

namespace vamora::ui {

class JointTableDialog;
class MemberTableDialog;
class MemberTypeDialog;

class StructureActions : public QObject {
    Q_OBJECT
public:
    StructureActions(WindowParts& parts, QObject* parent);

    QAction *coordinates, *members, *crossSections;

    JointTableDialog* openJointTable();
    MemberTableDialog* openMemberTable();
    MemberTypeDialog* openMemberTypes();
    /// Disables the editing items while an analysis runs.
    void updateState();

private:
    WindowParts& parts_;
};

}  // namespace vamora::ui
