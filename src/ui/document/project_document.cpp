/*
 * Holds the single in-memory model and routes every change through it. Edits run on a copy and are
 * committed with an undo command. Undo, redo and adopted analysis results replace the model but
 * carry over session data through CarrySession: path, units, points per member, the modified flag
 * and the selection. A generation counter rises with every edit and replacement, so results
 * computed on an older model are refused. New and open run the core's routines on a copy, after
 * this file's own save prompt, and replace the model only when they succeed.
 */
#include "ui/document/project_document.h"

#include <filesystem>

#include "files/recent_files.h"
#include "ui/document/model_edit_command.h"

namespace vamora::ui {

namespace {

// Keeps what belongs to the session rather than to the saved project when another model of the
// same project replaces the one in memory (undo, redo, adopted results).
void CarrySession(const TModel& from, TModel& to) {
    const TSistem& s = from.Sistem;
    TSistem& t = to.Sistem;
    t.Path = s.Path;
    t.Jedinice = s.Jedinice;
    t.BrTacNaSt = s.BrTacNaSt;
    t.Promjenjen = s.Promjenjen;
    // Selections are filtered against the new model's sizes; for example, selected joint 7 is
    // dropped when the restored model has 5 joints.
    const int joints = static_cast<int>(to.Konstrukcija.Cvor.size());
    const int members = static_cast<int>(to.Konstrukcija.Stap.size());
    t.OznacenCvor.clear();
    for (int i : s.OznacenCvor)
        if (i >= 0 && i < joints) t.OznacenCvor.push_back(i);
    t.OznacenStap.clear();
    for (int i : s.OznacenStap)
        if (i >= 0 && i < members) t.OznacenStap.push_back(i);
    // Only the upper bound is checked, so a negative current index is copied as it is.
    t.iCurrentCvor = s.iCurrentCvor < joints ? s.iCurrentCvor : -1;
    t.iCurrentStap = s.iCurrentStap < members ? s.iCurrentStap : -1;
}

}  // namespace

ProjectDocument::ProjectDocument(Messages& messages, SettingsStore& settings, FileChooser chooser,
                                 QObject* parent)
    : QObject(parent), messages_(messages), settings_(settings), chooser_(std::move(chooser)) {
    undoStack_.setUndoLimit(kUndoLimit);
    // A new document starts with the user's stored units and points per member.
    const UserSettings user = ReadUserSettings(settings_);
    model_.Sistem.Jedinice = user.Jedinice;
    model_.Sistem.BrTacNaSt = user.BrTacNaSt;
    // cleanChanged fires when undo, redo or save move the stack onto or off its clean index; the
    // modified flag and the title follow it.
    connect(&undoStack_, &QUndoStack::cleanChanged, this, [this] {
        syncModifiedFlag();
        emit titleChanged();
    });
}

void ProjectDocument::syncModifiedFlag() {
    model_.Sistem.Promjenjen = modified();
}

bool ProjectDocument::apply(const QString& text, std::optional<EditKind> kind, const Edit& edit,
                            int mergeId) {
    // Refused while an analysis holds the lock, or when the edit returns false; either way the
    // model and the stack are untouched.
    if (editingLocked_) return false;
    TModel next = model_;
    if (!edit(next, messages_)) return false;
    // Clears the results that the edit's kind makes stale on the new model.
    if (kind) MarkEdited(next, *kind, false);
    TModel before = std::move(model_);
    model_ = next;
    // Brings back the path, units, points and modified flag from before; the selection that
    // CarrySession copies is overwritten next.
    CarrySession(before, model_);
    // The edit's own selection changes (a deleted joint leaves the selection) are kept.
    model_.Sistem.OznacenCvor = next.Sistem.OznacenCvor;
    model_.Sistem.OznacenStap = next.Sistem.OznacenStap;
    model_.Sistem.iCurrentCvor = next.Sistem.iCurrentCvor;
    model_.Sistem.iCurrentStap = next.Sistem.iCurrentStap;
    // The bump makes the results of any run started earlier unadoptable.
    ++generation_;
    undoStack_.push(
        new ModelEditCommand(*this, text, std::move(before), std::move(next), kind, mergeId));
    // Set here because cleanChanged does not fire when the stack was already off its clean index.
    syncModifiedFlag();
    emit modelChanged();
    emit resultsChanged();
    emit titleChanged();
    return true;
}

void ProjectDocument::restoreSnapshot(const TModel& snapshot, std::optional<EditKind> kind) {
    TModel next = snapshot;
    CarrySession(model_, next);
    // Stale results are cleared on the snapshot just as the original edit cleared them.
    if (kind) MarkEdited(next, *kind, false);
    model_ = std::move(next);
    ++generation_;
    // The stack's index moves after undo()/redo() return; the modified flag follows in
    // cleanChanged, and here from the index it is about to take is not known, so leave it.
    emit modelChanged();
    emit resultsChanged();
    emit selectionChanged();
}

void ProjectDocument::changeSelection(const std::function<void(TSistem&)>& change) {
    // Selection changes bypass undo and the generation, so they neither make results stale nor
    // mark the project modified.
    change(model_.Sistem);
    emit selectionChanged();
}

void ProjectDocument::setUnits(int jedinice) {
    model_.Sistem.Jedinice = jedinice;
    // Display values are not undone and do not change the generation.
    emit displayChanged();
}

void ProjectDocument::setPointsPerMember(int points) {
    model_.Sistem.BrTacNaSt = points;
    emit displayChanged();
}

void ProjectDocument::changeDisplayState(const std::function<void(TModel&)>& change) {
    change(model_);
    emit displayChanged();
}

void ProjectDocument::setEditingLocked(bool locked) {
    // Setting the same value emits nothing.
    if (editingLocked_ == locked) return;
    editingLocked_ = locked;
    emit editingLockChanged(locked);
}

bool ProjectDocument::adoptResults(TModel computed, quint64 generation) {
    // A model edited since the run started has another generation and the computed model is
    // dropped; for example, a run started at 4 is refused after one edit makes it 5.
    if (generation != generation_) return false;
    // Adopting adds no undo entry and leaves the generation and the modified state as they were.
    CarrySession(model_, computed);
    model_ = std::move(computed);
    emit resultsChanged();
    emit modelChanged();
    return true;
}

QString ProjectDocument::title() const {
    QString t = QString::fromStdString(WindowTitle(model_.Sistem.Path));
    // The " *" suffix marks unsaved changes.
    if (modified()) t += QStringLiteral(" *");
    return t;
}

ProjectLifecycle ProjectDocument::lifecycle() {
    // Works on model_ itself, whereas the opening routines below work on a copy.
    return ProjectLifecycle{model_, settings_, messages_, chooser_};
}

void ProjectDocument::replaceKeepingSession(TModel next) {
    // The copy was made from model_, so any session values the operation did not change come along
    // with it.
    model_ = std::move(next);
    ++generation_;
}

void ProjectDocument::afterLifecycle(const LifecycleResult& r, bool projectChanged) {
    if (projectChanged) {
        undoStack_.clear();  // a cleared stack is clean
        syncModifiedFlag();
        emit projectReplaced(r.gridOff);
        emit modelChanged();
        emit resultsChanged();
        emit selectionChanged();
    }
    emit titleChanged();
}

// The save-changes prompt. Unlike the core's prompt it does not reset the model: the caller
// replaces the project only once the replacement is at hand, so a cancelled file dialog or an
// unreadable file keeps the work in memory.
static bool PromptSave(ProjectDocument& doc) {
    if (!doc.modified()) return true;
    const std::string path = doc.model().Sistem.Path;
    // The path appears on its own line above the question when the project has one.
    const std::string prefix = path.empty() ? "" : path + "\n";
    switch (
        doc.messages().askYesNoCancel(prefix + "File is changed! Do you want to save changes?")) {
        case Answer::Cancel:
            return false;
        case Answer::No:
            return true;
        case Answer::Yes:
            // Yes counts as settled only when the save completes; a cancelled or failed save stops
            // the caller.
            return doc.save().done();
    }
    return false;
}

// Runs a lifecycle operation on a copy of the model whose changes are settled (saved or
// declined), so the core's own prompt passes straight to its reset.
template <typename Op>
static LifecycleResult OnCopy(TModel& copy, SettingsStore& settings, Messages& messages,
                              const FileChooser& chooser, Op op) {
    // The caller has already settled the changes, so the flag is cleared to keep the core's prompt
    // from asking a second time.
    copy.Sistem.Promjenjen = false;
    ProjectLifecycle lc{copy, settings, messages, chooser};
    return op(lc);
}

bool ProjectDocument::promptSave() {
    return PromptSave(*this);
}

LifecycleResult ProjectDocument::newProject(bool askToSave) {
    // With askToSave false, unsaved changes are discarded without asking.
    if (askToSave && !PromptSave(*this)) return {LifecycleResult::Outcome::Cancelled, false};
    TModel copy = model_;
    const LifecycleResult r = OnCopy(copy, settings_, messages_, chooser_, NewProject);
    // On cancel or failure model_ stays as it was and the copy is dropped.
    if (r.done()) replaceKeepingSession(std::move(copy));
    afterLifecycle(r, r.done());
    return r;
}

LifecycleResult ProjectDocument::openWithDialog() {
    if (!PromptSave(*this)) return {LifecycleResult::Outcome::Cancelled, false};
    TModel copy = model_;
    const LifecycleResult r = OnCopy(copy, settings_, messages_, chooser_, OpenProjectWithDialog);
    if (r.done()) replaceKeepingSession(std::move(copy));
    afterLifecycle(r, r.done());
    return r;
}

LifecycleResult ProjectDocument::openRecent(const QString& path) {
    const std::string p = path.toStdString();
    std::error_code ec;
    // Checked before prompting, so a missing recent file does not first ask to save; the
    // error_code overload does not throw.
    if (!std::filesystem::exists(p, ec)) {
        messages_.error("File does not exist!\n'" + p + "'");
        return {LifecycleResult::Outcome::Failed, false};
    }
    if (!PromptSave(*this)) return {LifecycleResult::Outcome::Cancelled, false};
    TModel copy = model_;
    const LifecycleResult r = OnCopy(copy, settings_, messages_, chooser_,
                                     [&](ProjectLifecycle& lc) { return OpenRecentFile(lc, p); });
    if (r.done()) replaceKeepingSession(std::move(copy));
    afterLifecycle(r, r.done());
    return r;
}

LifecycleResult ProjectDocument::openStartupFile(const QString& path) {
    // Startup opening has no save prompt.
    TModel copy = model_;
    const LifecycleResult r =
        OnCopy(copy, settings_, messages_, chooser_,
               [&](ProjectLifecycle& lc) { return OpenStartupFile(lc, path.toStdString()); });
    if (r.done()) replaceKeepingSession(std::move(copy));
    afterLifecycle(r, r.done());
    return r;
}

LifecycleResult ProjectDocument::save() {
    ProjectLifecycle lc = lifecycle();
    const LifecycleResult r = SaveProject(lc);
    // Only a completed save marks the stack clean; the flag and the title are refreshed either
    // way.
    if (r.done()) undoStack_.setClean();
    syncModifiedFlag();
    emit titleChanged();
    return r;
}

LifecycleResult ProjectDocument::saveAs() {
    ProjectLifecycle lc = lifecycle();
    const LifecycleResult r = SaveProjectAs(lc);
    if (r.done()) undoStack_.setClean();
    syncModifiedFlag();
    emit titleChanged();
    return r;
}

bool ProjectDocument::confirmClose() {
    return PromptSave(*this);
}

}  // namespace vamora::ui
