#pragma once
// The project's lifecycle as the main window uses it: New, Open, Save, Save As, opening a
// recent file or the command-line file, the save-changes prompt, closing, and the window title.
// The window supplies the model, the settings, a message sink and a file-name chooser, and only
// refreshes its views afterwards.

#include <functional>
#include <optional>
#include <string>

#include "model/messages.h"
#include "model/model.h"
#include "model/settings.h"

namespace vamora {

/// What the open or save dialog is asked to show.
struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    std::string filter = "Vamora Files (*.VMR)|*.vmr";
    std::string defaultExtension = ".vmr";
    std::string startDir;           // the setting "LastDir" ("" when unset)
    bool mustExist = false;         // open: only existing files
    bool confirmOverwrite = false;  // save: ask before replacing a file
};

/// Shows a file dialog; nothing when the user cancels.
using FileChooser = std::function<std::optional<std::string>(const FileDialogRequest&)>;

/// Everything a lifecycle operation works with.
struct ProjectLifecycle {
    TModel& model;
    SettingsStore& settings;
    Messages& messages;
    FileChooser chooseFile;
};

/// How an operation ended. `Cancelled`: the user stopped it (nothing was lost); `Failed`: an
/// error was reported. `gridOff`: a project file was read, so the window hides the grid.
struct LifecycleResult {
    enum class Outcome { Done, Cancelled, Failed };
    Outcome outcome = Outcome::Done;
    bool gridOff = false;
    bool done() const { return outcome == Outcome::Done; }
};

/// "Vamora" without a file, else the file name without its extension + " - Vamora".
std::string WindowTitle(const std::string& path);

/// The save-changes prompt before New, Open, a recent file and closing. Returns whether the
/// operation may go on; when it does, the model has been reset to the default project.
bool SaveChangesPrompt(ProjectLifecycle& lc);

/// "New": the prompt (which resets the model).
LifecycleResult NewProject(ProjectLifecycle& lc);
/// "Open": the prompt, the open dialog in "LastDir", then the file; on success Path and
/// "LastDir" are set.
LifecycleResult OpenProjectWithDialog(ProjectLifecycle& lc);
/// A recent-file entry: the file must still exist; then the prompt and the file.
LifecycleResult OpenRecentFile(ProjectLifecycle& lc, const std::string& path);
/// The file named on the command line at start-up (no prompt: the project is new).
LifecycleResult OpenStartupFile(ProjectLifecycle& lc, const std::string& path);
/// "Save": to Path, or as "Save As" without one.
LifecycleResult SaveProject(ProjectLifecycle& lc);
/// "Save As": the save dialog in "LastDir", then the file; Path and "LastDir" follow.
LifecycleResult SaveProjectAs(ProjectLifecycle& lc);
/// Closing: the prompt; false keeps the program running.
bool ConfirmClose(ProjectLifecycle& lc);

}  // namespace vamora
