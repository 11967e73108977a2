/*
 * Builds the Undo and Redo actions over the document's QUndoStack and keeps them in step with it.
 * Each trigger reaches the stack only when editing is not locked. The stack's indexChanged and
 * cleanChanged signals run updateState, which sets both the enabled state and the captions.
 */
#include "ui/actions/edit_actions.h"

#include "ui/actions/action_factory.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

EditActions::EditActions(WindowParts& parts, QObject* parent) : QObject(parent), parts_(parts) {
    undo = MakeAction(this, "actEditUndo", tr("Undo"), tr("Undo the last change"), "undo");
    redo = MakeAction(this, "actEditRedo", tr("Redo"), tr("Redo the change undone last"), "redo");
    undo->setShortcut(QKeySequence::Undo);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QUndoStack& stack = parts_.document->undoStack();
    // The lock is checked again at trigger time, so a shortcut that fires while an analysis holds
    // the model leaves the stack untouched, even if the enabled state is stale.
    connect(undo, &QAction::triggered, this, [this] {
        if (!parts_.document->editingLocked()) parts_.document->undoStack().undo();
    });
    connect(redo, &QAction::triggered, this, [this] {
        if (!parts_.document->editingLocked()) parts_.document->undoStack().redo();
    });
    connect(&stack, &QUndoStack::indexChanged, this, &EditActions::updateState);
    connect(&stack, &QUndoStack::cleanChanged, this, &EditActions::updateState);
    updateState();
}

void EditActions::updateState() {
    const QUndoStack& stack = parts_.document->undoStack();
    const bool free = !parts_.document->editingLocked();
    undo->setEnabled(free && stack.canUndo());
    redo->setEnabled(free && stack.canRedo());
    // The caption names the step whether or not editing is locked: with undoText "Move Joints" it
    // reads "Undo Move Joints", and with nothing to undo it reads "Undo".
    undo->setText(stack.canUndo() ? tr("Undo %1").arg(stack.undoText()) : tr("Undo"));
    redo->setText(stack.canRedo() ? tr("Redo %1").arg(stack.redoText()) : tr("Redo"));
}

}  // namespace vamora::ui
