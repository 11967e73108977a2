/*
 * Carries out the main window's project operations on the model, settings, messages and file
 * chooser bundled in a ProjectLifecycle. Any operation that replaces the project first runs
 * SaveChangesPrompt, which may save and then resets the model to the default project. Reading goes
 * through ReadInto: it calls OpenProject, and on success it sets Path and clears the changed flag.
 * Writing goes through WriteTo: it adds the file to the recent list and clears the changed flag.
 * The "LastDir" setting supplies each dialog's start folder, and it is rewritten only after a
 * successful open through the dialog or a Save As.
 */
#include "files/project_lifecycle.h"

#include <filesystem>

#include "files/project_open.h"
#include "files/project_writer.h"
#include "files/recent_files.h"

namespace vamora {

namespace {

using Outcome = LifecycleResult::Outcome;

// The folder of a path with its trailing separator, as "LastDir" keeps it.
std::string FolderOf(const std::string& path) {
    // Either separator counts, so "C:\a\b.vmr" gives "C:\a\"; a bare name with no separator gives
    // "", which clears "LastDir".
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A name typed without an extension gets the default one, as the save dialog would add it.
std::string WithDefaultExtension(const std::string& path, const std::string& ext) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    // A dot counts only after the last separator: "proj.v2/plan" gets ".vmr", while "plan.txt"
    // keeps its own extension.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return path;
    return path + ext;
}

// The filter and the default extension keep the struct's defaults; only the start folder and the
// two flags depend on the kind.
FileDialogRequest Request(const ProjectLifecycle& lc, FileDialogRequest::Kind kind) {
    FileDialogRequest r;
    r.kind = kind;
    r.startDir = lc.settings.readString("LastDir").value_or("");
    r.mustExist = kind == FileDialogRequest::Kind::Open;
    r.confirmOverwrite = kind == FileDialogRequest::Kind::Save;
    return r;
}

std::optional<std::string> AskSaveName(ProjectLifecycle& lc) {
    if (!lc.chooseFile) return std::nullopt;
    const FileDialogRequest r = Request(lc, FileDialogRequest::Kind::Save);
    auto name = lc.chooseFile(r);
    // An empty name is treated like a cancelled dialog.
    if (!name || name->empty()) return std::nullopt;
    return WithDefaultExtension(*name, r.defaultExtension);
}

// Writes the project; on failure reports the platform's text and changes nothing.
bool WriteTo(ProjectLifecycle& lc, const std::string& path) {
    if (auto error = WriteProject(lc.model, path)) {
        lc.messages.error(*error);
        return false;
    }
    AddRecentFile(lc.settings, path);
    // The flag is cleared only after the write succeeded; Path is left for the caller to set.
    lc.model.Sistem.Promjenjen = false;
    return true;
}

LifecycleResult ReadInto(ProjectLifecycle& lc, const std::string& path) {
    const OpenResult r = OpenProject(lc.model, path, lc.settings, lc.messages);
    // gridOff follows the accepted signature even when parsing then failed, so a damaged project
    // gives Failed with gridOff true.
    LifecycleResult out{r.ok ? Outcome::Done : Outcome::Failed, r.signatureAccepted};
    if (r.ok) {
        // OpenProject keeps the previous Path, so the new one is set here.
        lc.model.Sistem.Path = path;
        lc.model.Sistem.Promjenjen = false;
    }
    return out;
}

}  // namespace

std::string WindowTitle(const std::string& path) {
    if (path.empty()) return "Vamora";
    return FileNameWithoutExtension(path) + " - Vamora";
}

// Cancel, or a failed or cancelled save, returns false before the reset, leaving the model and its
// changes as they were.
bool SaveChangesPrompt(ProjectLifecycle& lc) {
    TSistem& s = lc.model.Sistem;
    if (s.Promjenjen) {
        const std::string prefix = s.Path.empty() ? "" : s.Path + "\n";
        switch (
            lc.messages.askYesNoCancel(prefix + "File is changed! Do you want to save changes?")) {
            case Answer::Cancel:
                return false;
            case Answer::Yes: {
                // A save chosen here does not update Path or "LastDir", because the model is reset
                // right afterwards.
                std::string path = s.Path;
                if (path.empty()) {
                    auto name = AskSaveName(lc);
                    if (!name) return false;
                    path = *name;
                }
                // A failed save keeps the changes: the operation is abandoned.
                if (!WriteTo(lc, path)) return false;
                break;
            }
            case Answer::No:
                break;
        }
    }
    // Reached by every path that returns true, whether or not the model had changes.
    ResetToDefaultProject(lc.model);
    return true;
}

LifecycleResult NewProject(ProjectLifecycle& lc) {
    return {SaveChangesPrompt(lc) ? Outcome::Done : Outcome::Cancelled, false};
}

LifecycleResult OpenProjectWithDialog(ProjectLifecycle& lc) {
    if (!SaveChangesPrompt(lc)) return {Outcome::Cancelled, false};
    // From here on the model is already the default project, so cancelling the dialog leaves it
    // empty.
    if (!lc.chooseFile) return {Outcome::Cancelled, false};
    auto name = lc.chooseFile(Request(lc, FileDialogRequest::Kind::Open));
    if (!name || name->empty()) return {Outcome::Cancelled, false};
    LifecycleResult r = ReadInto(lc, *name);
    if (r.done()) lc.settings.writeString("LastDir", FolderOf(*name));
    return r;
}

LifecycleResult OpenRecentFile(ProjectLifecycle& lc, const std::string& path) {
    std::error_code ec;
    // Existence is checked before the prompt, so a vanished entry leaves the current project
    // alone; the error_code overload turns a failing check into "does not exist" rather than an
    // exception.
    if (!std::filesystem::exists(path, ec)) {
        lc.messages.error("File does not exist!\n'" + path + "'");
        return {Outcome::Failed, false};
    }
    if (!SaveChangesPrompt(lc)) return {Outcome::Cancelled, false};
    return ReadInto(lc, path);
}

LifecycleResult OpenStartupFile(ProjectLifecycle& lc, const std::string& path) {
    return ReadInto(lc, path);
}

LifecycleResult SaveProject(ProjectLifecycle& lc) {
    if (lc.model.Sistem.Path.empty()) return SaveProjectAs(lc);
    return {WriteTo(lc, lc.model.Sistem.Path) ? Outcome::Done : Outcome::Failed, false};
}

LifecycleResult SaveProjectAs(ProjectLifecycle& lc) {
    auto name = AskSaveName(lc);
    if (!name) return {Outcome::Cancelled, false};
    if (!WriteTo(lc, *name)) return {Outcome::Failed, false};
    // Path is updated only after a successful write, so a failed Save As keeps the old name.
    lc.model.Sistem.Path = *name;
    lc.settings.writeString("LastDir", FolderOf(*name));
    return {Outcome::Done, false};
}

// The prompt also resets the model when it returns true.
bool ConfirmClose(ProjectLifecycle& lc) {
    return SaveChangesPrompt(lc);
}

}  // namespace vamora
