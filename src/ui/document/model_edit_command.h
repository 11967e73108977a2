#pragma once
// The one undo command of the window: snapshots of the model before and after an edit. Undo
// and redo swap the snapshots in and clear the results the edit made stale, so an undone edit
// invalidates results exactly as the edit itself did. The selection, the file path and the
// per-user display values are not part of a snapshot and survive the swap.

#include <QUndoCommand>
#include <optional>

#include "model/invalidation.h"
#include "model/model.h"

namespace vamora::ui {

class ProjectDocument;

class ModelEditCommand : public QUndoCommand {
public:
    /// `kind` is what the edit touched (nullopt: a value that invalidates no result, such as the
    /// load drawing scale). `mergeId` >= 0 lets consecutive commands of the same id (one mouse
    /// drag) merge into one step.
    ModelEditCommand(ProjectDocument& document, const QString& text, TModel before, TModel after,
                     std::optional<EditKind> kind, int mergeId = -1);

    void undo() override;
    void redo() override;
    int id() const override { return mergeId_; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    ProjectDocument& document_;
    TModel before_, after_;
    std::optional<EditKind> kind_;
    int mergeId_;
    bool firstRedo_ = true;  // push() calls redo(): the document already holds `after`
};

/// Drops what a snapshot need not carry: for an edit that clears every result, the results
/// themselves (they would be cleared on restoring anyway), so a long undo history of a large
/// frame does not hold many copies of its diagram tables.
void TrimSnapshot(TModel& snapshot, std::optional<EditKind> kind);

}  // namespace vamora::ui
