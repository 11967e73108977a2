#pragma once
// "Open": a project file read into the program's model with the program's messages, and the
// catalogue files it carries extracted for the section dialogs.

#include <string>

#include "model/messages.h"
#include "model/model.h"
#include "model/settings.h"

namespace vamora {

/// Result of opening a file.
struct OpenResult {
    bool ok = false;
    /// The signature was accepted, so the file was read (the window then hides the grid).
    bool signatureAccepted = false;
};

/// Opens a project file into `model`, reporting through `messages` with the program's texts.
/// On success the model is replaced (its Path and Promjenjen are kept) and the catalogue files
/// are extracted into the folder "ProgramDataDir"; a file with a foreign signature leaves the
/// model untouched; any other failure leaves the default project.
OpenResult OpenProject(TModel& model, const std::string& path, const SettingsStore& settings,
                       Messages& messages);

}  // namespace vamora
