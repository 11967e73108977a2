#pragma once
// The main window: assembles the document, the analysis runner, the drawing area, the lists,
// the status panel, the action families, menus and toolbars, and routes the keys. The work
// itself lives in the families and the document.

#include <QElapsedTimer>
#include <QMainWindow>
#include <memory>

#include "files/project_lifecycle.h"
#include "model/messages.h"
#include "model/settings.h"
#include "ui/window_parts.h"

class QToolBar;

namespace vamora::ui {

class AnalysisActions;
class DrawActions;
class EditActions;
class FileActions;
class HelpActions;
class ToolActions;
class StructureActions;
class ProjectDocument;

/// What the window is given instead of reaching for global services.
struct WindowServices {
    Messages* messages = nullptr;
    SettingsStore* settings = nullptr;
    FileChooser chooseFile;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const WindowServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    ProjectDocument& document() { return *document_; }
    AnalysisRunner& runner() { return *runner_; }
    TCrtez& view() { return view_; }
    const WindowParts& parts() const { return parts_; }
    DrawActions& drawActions() { return *draw_; }
    FileActions& fileActions() { return *file_; }
    ToolActions& toolActions() { return *tools_; }
    StructureActions& structureActions() { return *structure_; }
    HelpActions& helpActions() { return *help_; }

    /// Opens the file named on the command line (no prompt: nothing is in memory yet).
    bool openStartupFile(const QString& path);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbars();
    bool handleKey(QKeyEvent* key);
    void repaint();
    void resultsChanged();
    void projectReplaced(bool gridOff);
    void resetView();
    void updateStates();
    void readPlacement();
    void writeSettings();

    WindowServices services_;
    std::unique_ptr<ProjectDocument> document_;
    AnalysisRunner* runner_ = nullptr;
    TCrtez view_;
    WindowParts parts_;
    DrawActions* draw_ = nullptr;
    ToolActions* tools_ = nullptr;
    StructureActions* structure_ = nullptr;
    FileActions* file_ = nullptr;
    EditActions* edit_ = nullptr;
    AnalysisActions* analysis_ = nullptr;
    HelpActions* help_ = nullptr;
    QAction *showStandard_ = nullptr, *showView_ = nullptr, *showStructure_ = nullptr,
            *showStatus_ = nullptr;
    QToolBar *standardBar_ = nullptr, *viewBar_ = nullptr, *structureBar_ = nullptr;
    QElapsedTimer keyE_;  // time of the last key E (E then S opens the about box)
    bool lastStatic_ = false, lastModal_ = false, lastDynamic_ = false;
};

}  // namespace vamora::ui
