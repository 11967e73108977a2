#pragma once
// The "File" family: New, Open, Save, Save As, the recent files, Copy Screen To ClipBoard,
// Export Picture and Exit.

#include <QObject>
#include <array>

#include "ui/window_parts.h"

class QMenu;

namespace vamora::ui {

class FileActions : public QObject {
    Q_OBJECT
public:
    FileActions(WindowParts& parts, QObject* parent);

    QAction *fileNew, *open, *save, *saveAs, *copyScreen, *exportPicture, *exit;
    std::array<QAction*, 4> recent{};

    /// Recent-file entries from the settings (hidden when empty).
    void refreshRecent();
    void updateState();
    /// The export dialog (window-modal, no nested event loop); returned for tests.
    QDialog* openExportPicture();

signals:
    /// Another project is in memory (refresh everything); `gridOff`: a file was read.
    void projectReplaced(bool gridOff);

private:
    WindowParts& parts_;
};

}  // namespace vamora::ui
