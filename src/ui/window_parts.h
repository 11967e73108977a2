#pragma once
// What the action families and dialogs of the main window share: the document, the view state,
// the runner and the widgets they act on. The main window fills it and hands it to each family,
// so a family never reaches into the main window itself.

#include <QMainWindow>
#include <functional>

#include "draw/view.h"
#include "model/settings.h"

namespace vamora::ui {

class ProjectDocument;
class AnalysisRunner;
class DrawingPanel;
class StructureView;
class StatusPanel;
class ResultLists;

struct WindowParts {
    QMainWindow* window = nullptr;
    ProjectDocument* document = nullptr;
    TCrtez* view = nullptr;  // view state of the drawing area (not part of the project)
    AnalysisRunner* runner = nullptr;
    DrawingPanel* panel = nullptr;
    StructureView* area = nullptr;
    StatusPanel* status = nullptr;
    ResultLists* lists = nullptr;
    /// Draws the picture anew and refreshes the lists' colours.
    std::function<void()> repaint;
};

}  // namespace vamora::ui
