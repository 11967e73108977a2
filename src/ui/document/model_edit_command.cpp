/*
 * Undo command that swaps whole-model snapshots in through ProjectDocument::restoreSnapshot, which
 * clears stale results again for the edit's kind. Consecutive commands that share a non-negative
 * id merge into one step, keeping the first before-snapshot and the last after-snapshot.
 */
#include "ui/document/model_edit_command.h"

#include "ui/document/project_document.h"

namespace vamora::ui {

void TrimSnapshot(TModel& snapshot, std::optional<EditKind> kind) {
    // Only Structure snapshots are trimmed; for other kinds and nullopt the snapshot is kept
    // whole.
    if (kind == EditKind::Structure) PostaviPromjenjeno(snapshot, false, true);
}

ModelEditCommand::ModelEditCommand(ProjectDocument& document, const QString& text, TModel before,
                                   TModel after, std::optional<EditKind> kind, int mergeId)
    : document_(document),
      before_(std::move(before)),
      after_(std::move(after)),
      kind_(kind),
      mergeId_(mergeId) {
    setText(text);
    TrimSnapshot(before_, kind_);
    TrimSnapshot(after_, kind_);
}

void ModelEditCommand::undo() {
    document_.restoreSnapshot(before_, kind_);
}

void ModelEditCommand::redo() {
    // Skips the redo that QUndoStack::push performs, because apply has already installed `after`.
    if (firstRedo_) {
        firstRedo_ = false;
        return;
    }
    document_.restoreSnapshot(after_, kind_);
}

bool ModelEditCommand::mergeWith(const QUndoCommand* other) {
    const auto* o = dynamic_cast<const ModelEditCommand*>(other);
    if (!o || o->mergeId_ != mergeId_ || mergeId_ < 0) return false;
    after_ = o->after_;
    // Two kinds in one step: the union of what they clear is at most "everything".
    if (o->kind_ != kind_)
        kind_ = (kind_ && o->kind_) ? EditKind::Structure : (kind_ ? kind_ : o->kind_);
    return true;
}

}  // namespace vamora::ui
