#pragma once
// The open project as the window sees it: the model, its undo stack and the services the core
// reports through. Every change of the model's input goes through apply(): the core's edit runs
// on a copy, and only when it succeeds does the copy become the model and one undo step get
// pushed. "Modified" is the undo stack's clean state. The lifecycle operations (New, Open,
// Save, ...) are wrapped here so that the stack follows the file.

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>

#include "files/project_lifecycle.h"
#include "model/invalidation.h"
#include "model/messages.h"
#include "model/model.h"
#include "model/settings.h"

namespace vamora::ui {

class ProjectDocument : public QObject {
    Q_OBJECT
public:
    /// At least this many edits can be undone.
    static constexpr int kUndoLimit = 200;

    ProjectDocument(Messages& messages, SettingsStore& settings, FileChooser chooser,
                    QObject* parent = nullptr);

    const TModel& model() const { return model_; }
    Messages& messages() { return messages_; }
    SettingsStore& settings() { return settings_; }
    QUndoStack& undoStack() { return undoStack_; }
    const FileChooser& chooser() const { return chooser_; }

    /// A core edit: runs on a copy; true = accepted (the copy becomes the model, one undo step
    /// named `text` is pushed). A refused edit (its message shown by the edit) changes nothing.
    /// `kind` names the results the edit makes stale; nullopt for a saved value that stales no
    /// result. Edits of the same `mergeId` (>= 0) in a row merge into one step.
    using Edit = std::function<bool(TModel&, Messages&)>;
    bool apply(const QString& text, std::optional<EditKind> kind, const Edit& edit,
               int mergeId = -1);

    /// Changes that are not part of the saved project and so no undo step: the selection, the
    /// display units, the points per member, the diagram scales of the view.
    void changeSelection(const std::function<void(TSistem&)>& change);
    void setUnits(int jedinice);
    void setPointsPerMember(int points);
    /// Display state kept in the model but not in the file (diagram scales, the dynamic diagram
    /// table of the shown time step).
    void changeDisplayState(const std::function<void(TModel&)>& change);

    /// Whether editing is refused (an analysis runs on a copy of the model).
    void setEditingLocked(bool locked);
    bool editingLocked() const { return editingLocked_; }

    /// Counts every change of the model's input; an analysis adopts its results only when the
    /// count is the one it started from.
    quint64 generation() const { return generation_; }
    /// Takes the results of an analysis run on a copy made at `generation`. Returns false (and
    /// changes nothing) when the model changed meanwhile.
    bool adoptResults(TModel computed, quint64 generation);

    bool modified() const { return !undoStack_.isClean(); }
    /// "Vamora" or "name - Vamora", with " *" when modified.
    QString title() const;
    QString path() const { return QString::fromStdString(model_.Sistem.Path); }

    // Lifecycle: each ends with the stack cleared (or marked clean after a save).
    /// "New"; `askToSave` false when the caller has already asked (New From Template asks
    /// first and replaces the project only when its dialog is accepted).
    LifecycleResult newProject(bool askToSave = true);
    /// The save-changes prompt alone (Yes saves); false when the user cancelled or the save
    /// failed. The model stays in memory either way.
    bool promptSave();
    LifecycleResult openWithDialog();
    LifecycleResult openRecent(const QString& path);
    LifecycleResult openStartupFile(const QString& path);
    LifecycleResult save();
    LifecycleResult saveAs();
    /// The save-changes prompt of closing; false keeps the program running.
    bool confirmClose();

    /// Used by the undo command: puts a snapshot in and clears what `kind` makes stale.
    void restoreSnapshot(const TModel& snapshot, std::optional<EditKind> kind);

signals:
    /// The model's input (and maybe its results) changed: repaint, refresh lists.
    void modelChanged();
    /// Results became current or stale.
    void resultsChanged();
    void selectionChanged();
    /// Units, points per member or view scales changed.
    void displayChanged();
    /// Title or modified state changed.
    void titleChanged();
    /// Another project is in memory (New, Open); `gridOff`: a file was read.
    void projectReplaced(bool gridOff);
    void editingLockChanged(bool locked);

private:
    ProjectLifecycle lifecycle();
    void afterLifecycle(const LifecycleResult& r, bool projectChanged);
    void replaceKeepingSession(TModel next);
    void syncModifiedFlag();

    TModel model_;
    Messages& messages_;
    SettingsStore& settings_;
    FileChooser chooser_;
    QUndoStack undoStack_;
    bool editingLocked_ = false;
    quint64 generation_ = 0;
};

}  // namespace vamora::ui
