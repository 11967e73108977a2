#pragma once
// The file chooser of the program: the platform's open and save dialogs.

#include <QWidget>

#include "files/project_lifecycle.h"

namespace vamora::ui {

/// Qt's name filter for a filter written as "Description|pattern;pattern".
QString QtNameFilter(const std::string& filter);

/// A chooser showing QFileDialog; `parent` is read when the dialog opens.
FileChooser DialogFileChooser(QWidget** parent);

}  // namespace vamora::ui
