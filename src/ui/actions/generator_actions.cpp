/*
 * Adds "New From Template" to the File menu, and "Move Joints" and "Replicate" to the Structure
 * menu. Each of these opens a window-modal dialog that is deleted on close. updateState runs on
 * the document's lock, selection and model signals and each time the Structure menu is about to
 * show. It enables Move and Replicate only when at least one selected joint index names an
 * existing joint.
 */
#include "ui/actions/generator_actions.h"

#include <QMenu>

#include "ui/actions/action_factory.h"
#include "ui/dialogs/move_replicate_dialog.h"
#include "ui/dialogs/new_system_dialog.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

namespace {

// Only selection entries that index into Cvor count. With 5 joints, a selection of {-1, 7} gives
// false, and {-1, 3} gives true.
bool AnyJointSelected(const TModel& m) {
    for (const int i : m.Sistem.OznacenCvor)
        if (i >= 0 && static_cast<std::size_t>(i) < m.Konstrukcija.Cvor.size()) return true;
    return false;
}

}  // namespace

GeneratorActions::GeneratorActions(WindowParts& parts, QObject* parent)
    : QObject(parent), parts_(parts) {
    newFromTemplate = MakeAction(this, "actFileNewFromT", tr("New From Template"),
                                 tr("New Project From a Template"));
    moveJoints = MakeAction(this, "actMoveJoints", tr("Move Joints"), tr("Move Selected Joints"));
    replicate =
        MakeAction(this, "actReplicateJoints", tr("Replicate"), tr("Replicate Selected Joints"));
    connect(newFromTemplate, &QAction::triggered, this, [this] { openNewFromTemplate(); });
    connect(moveJoints, &QAction::triggered, this, [this] { openMoveReplicate(false); });
    connect(replicate, &QAction::triggered, this, [this] { openMoveReplicate(true); });

    // Either menu may be absent from the parts. In that case the items are created and connected
    // but placed in neither menu.
    if (QMenu* file = parts_.menus.file) InsertAfter(file, "actFileNew", {newFromTemplate});
    if (QMenu* structure = parts_.menus.structure) {
        // After the tables and the other dialogs of the menu, before the mouse tools.
        const QList<QAction*> items = structure->actions();
        // The first separator marks the place for the items. When the menu has none, insertActions
        // with a null position appends them at the end.
        QAction* separator = nullptr;
        for (QAction* a : items)
            if (a->isSeparator()) {
                separator = a;
                break;
            }
        structure->insertActions(separator, {moveJoints, replicate});
        // Refreshing just before the menu opens keeps the enabled state correct even for selection
        // changes that emit no document signal.
        connect(structure, &QMenu::aboutToShow, this, &GeneratorActions::updateState);
    }
    ProjectDocument* doc = parts_.document;
    connect(doc, &ProjectDocument::editingLockChanged, this, &GeneratorActions::updateState);
    connect(doc, &ProjectDocument::selectionChanged, this, &GeneratorActions::updateState);
    connect(doc, &ProjectDocument::modelChanged, this, &GeneratorActions::updateState);
    updateState();
}

NewSystemDialog* GeneratorActions::openNewFromTemplate() {
    ProjectDocument& doc = *parts_.document;
    // The prompt first; the project in memory is replaced only when a template is accepted,
    // so Cancel in the dialog keeps the user's work (also when the prompt was answered No).
    if (!doc.promptSave()) return nullptr;
    auto* dialog = new NewSystemDialog(parts_, parts_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The new structure is seen whole, without the grid.
    connect(dialog, &QDialog::accepted, this, [this] { emit projectReplaced(true); });
    dialog->open();
    return dialog;
}

// The same dialog class serves both commands; the flag chooses between its Replicate mode and its
// Move mode.
MoveReplicateDialog* GeneratorActions::openMoveReplicate(bool replicating) {
    auto* dialog = new MoveReplicateDialog(
        parts_,
        replicating ? MoveReplicateDialog::Mode::Replicate : MoveReplicateDialog::Mode::Move,
        parts_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

void GeneratorActions::updateState() {
    const ProjectDocument& doc = *parts_.document;
    const bool editable = !doc.editingLocked();
    newFromTemplate->setEnabled(editable);
    // Move and Replicate need both: editing not locked and a selected joint that exists.
    const bool joints = editable && AnyJointSelected(doc.model());
    moveJoints->setEnabled(joints);
    replicate->setEnabled(joints);
}

}  // namespace vamora::ui
