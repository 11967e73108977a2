/*
 * Creates the three Structure menu actions and puts them at the head of the Structure menu, ahead
 * of any items already there. Each action's opener shows its dialog window-modal, lets it delete
 * itself on close and returns it at once. The document's editing-lock signal drives updateState,
 * which enables or disables all three actions together.
 */
#include "ui/actions/structure_actions.h"

#include <QMenu>

#include "ui/actions/action_factory.h"
#include "ui/dialogs/joint_table_dialog.h"
#include "ui/dialogs/member_table_dialog.h"
#include "ui/dialogs/member_type_dialog.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

StructureActions::StructureActions(WindowParts& parts, QObject* parent)
    : QObject(parent), parts_(parts) {
    coordinates = MakeAction(this, "actCoordinates", tr("Coordinates of Joints/Suports"),
                             tr("Coordinates of Joints/Suports"), "joint");
    members = MakeAction(this, "actMembers", tr("Members"), tr("Members"), "member");
    crossSections = MakeAction(this, "actCrossSections", tr("Cross Sections"),
                               tr("Define member types"), "types");
    connect(crossSections, &QAction::triggered, this, [this] { openMemberTypes(); });
    connect(coordinates, &QAction::triggered, this, [this] { openJointTable(); });
    connect(members, &QAction::triggered, this, [this] { openMemberTable(); });
    if (QMenu* menu = parts_.menus.structure) {
        // First is read before anything is inserted, so the actions and the separator both go in
        // front of the old first item. The order becomes: the three actions, a separator, then the
        // old items. On an empty menu first is null and both calls append.
        QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().constFirst();
        menu->insertActions(first, {coordinates, members, crossSections});
        menu->insertSeparator(first);
    }
    connect(parts_.document, &ProjectDocument::editingLockChanged, this,
            &StructureActions::updateState);
}

JointTableDialog* StructureActions::openJointTable() {
    auto* dialog = new JointTableDialog(parts_, parts_.window);
    // With delete-on-close, the returned pointer is only good until the user closes the dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Open shows the dialog window-modal and returns at once, without waiting for the user.
    dialog->open();
    return dialog;
}

MemberTableDialog* StructureActions::openMemberTable() {
    auto* dialog = new MemberTableDialog(parts_, parts_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

MemberTypeDialog* StructureActions::openMemberTypes() {
    auto* dialog = new MemberTypeDialog(*parts_.document, parts_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The picture is repainted whenever the types dialog finishes, whether it was accepted or
    // rejected.
    connect(dialog, &QDialog::finished, this, [this] { parts_.repaint(); });
    dialog->open();
    return dialog;
}

void StructureActions::updateState() {
    // The same flag serves all three actions.
    const bool editable = !parts_.document->editingLocked();
    for (QAction* a : {coordinates, members, crossSections})
        a->setEnabled(editable);
}

}  // namespace vamora::ui
