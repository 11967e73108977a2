/*
 * Builds the File actions: New, Open, Save, Save As, four recent-file slots, Copy Screen, Export
 * Picture and Exit. Most of them hand the work to ProjectDocument. New, Open and the recent slots
 * emit projectReplaced only when the document reports the replacement as done, and forward its
 * gridOff flag. Save and Save As re-read the recent list from the settings afterwards. updateState
 * locks only the commands that would replace the project.
 */
#include "ui/actions/file_actions.h"

#include <QApplication>
#include <QClipboard>

#include "files/recent_files.h"
#include "ui/actions/action_factory.h"
#include "ui/dialogs/export_dialog.h"
#include "ui/document/project_document.h"
#include "ui/services/screen_picture.h"
#include "ui/view/result_lists.h"

namespace vamora::ui {

FileActions::FileActions(WindowParts& parts, QObject* parent) : QObject(parent), parts_(parts) {
    fileNew = MakeAction(this, "actFileNew", tr("New "), tr("New Project"), "new");
    open = MakeAction(this, "actFileOpen", tr("Open..."), tr("Open Project"), "open");
    save = MakeAction(this, "actFileSave", tr("Save"), tr("Save Project"), "save");
    saveAs = MakeAction(this, "actFileSaveAs", tr("Save As..."), tr("Save Project As"), "save_as");
    copyScreen = MakeAction(this, "actFileCopyScreen", tr("Copy Screen To ClipBoard"),
                            tr("Copy Screen To ClipBoard"), "copy", QStringLiteral("Ctrl+C"));
    exportPicture = MakeAction(this, "actFileExportPicture", tr("Export Picture..."),
                               tr("Write the picture to a PNG, SVG or PDF file"), "export");
    exit = MakeAction(this, "actFileExit", tr("Exit"), tr("Exit"), "exit");
    // There are four fixed slots, named mnuFileLast1 to mnuFileLast4. Their captions and paths
    // come later from refreshRecent.
    for (int k = 0; k < 4; ++k) {
        const QByteArray name = "mnuFileLast" + QByteArray::number(k + 1);
        recent[k] = MakeAction(this, name.constData(), QString(), tr("Open Recent Project"));
        connect(recent[k], &QAction::triggered, this, [this, k] {
            // The path comes from the action's data, which refreshRecent sets, so a slot opens
            // whatever file it was last filled with.
            const auto r = parts_.document->openRecent(recent[k]->data().toString());
            if (r.done()) emit projectReplaced(r.gridOff);
        });
    }

    connect(fileNew, &QAction::triggered, this, [this] {
        if (parts_.document->newProject().done()) emit projectReplaced(false);
    });
    connect(open, &QAction::triggered, this, [this] {
        const auto r = parts_.document->openWithDialog();
        if (r.done()) emit projectReplaced(r.gridOff);
        // The repaint runs even when the dialog was cancelled or the open failed.
        parts_.repaint();
    });
    connect(save, &QAction::triggered, this, [this] {
        parts_.document->save();
        // Saving can put a new path at the head of the recent list in the settings, so the slots
        // are rebuilt from them.
        refreshRecent();
    });
    connect(saveAs, &QAction::triggered, this, [this] {
        parts_.document->saveAs();
        refreshRecent();
    });
    connect(copyScreen, &QAction::triggered, this, [this] {
        const ResultLists& l = *parts_.lists;
        // The caption is built from the current texts of the result lists, so the copied picture
        // is labelled with the load case, result, time step and mode on screen.
        const QString caption = PictureCaption(
            *parts_.view, parts_.document->model().Sistem.Jedinice, l.loadCases()->currentText(),
            l.results()->currentText(), l.dynamicShown(), l.timeSteps()->currentText(),
            l.modes()->currentText());
        QApplication::clipboard()->setMimeData(
            ScreenPictureMimeData(parts_.document->model(), *parts_.view, caption));
    });
    connect(exportPicture, &QAction::triggered, this, [this] { openExportPicture(); });
    connect(exit, &QAction::triggered, this, [this] { parts_.window->close(); });
    refreshRecent();
}

void FileActions::refreshRecent() {
    // A slot is hidden when its entry is missing or holds an empty path. The caption is numbered
    // from 1, so slot k = 0 is passed the number 1.
    const auto files = ReadRecentFiles(parts_.document->settings());
    for (int k = 0; k < 4; ++k) {
        const bool has = files[k] && !files[k]->empty();
        recent[k]->setVisible(has);
        if (!has) continue;
        recent[k]->setText(QString::fromStdString(RecentFileCaption(k + 1, *files[k])));
        recent[k]->setData(QString::fromStdString(*files[k]));
        recent[k]->setToolTip(QString::fromStdString(*files[k]));
    }
}

// Only New, Open and the recent slots depend on the lock. Save, Save As, Copy Screen, Export and
// Exit stay enabled during an analysis.
void FileActions::updateState() {
    const bool idle = !parts_.document->editingLocked();
    for (QAction* a : {fileNew, open})
        a->setEnabled(idle);
    for (QAction* a : recent)
        a->setEnabled(idle);
}

QDialog* FileActions::openExportPicture() {
    auto* dialog = new ExportDialog(parts_, parts_.window);
    // open() shows the dialog without blocking, so the pointer is returned while the dialog is
    // still up. WA_DeleteOnClose frees it when it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

}  // namespace vamora::ui
