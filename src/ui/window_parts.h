#pragma once
// What the action families and dialogs of the main window share: the document, the view state,
// the runner and the widgets they act on. The main window fills it and hands it to each family,
// so a family never reaches into the main window itself.

#include <QMainWindow>
#include <QMenu>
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

/// The menus of the menu bar, in their order; an action family puts its items into them.
struct WindowMenus {
    QMenu* file = nullptr;
    QMenu* edit = nullptr;
    QMenu* view = nullptr;
    QMenu* draw = nullptr;
    QMenu* structure = nullptr;
    QMenu* loadMass = nullptr;
    QMenu* analysis = nullptr;
    QMenu* help = nullptr;
};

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
    /// The menus, filled before the families that add items to them are made.
    WindowMenus menus;
    /// Opens the load dialog for the joints (true) or members (false) selected in the drawing
    /// and assigns the load it defines at once; set by the family that owns the load dialog.
    std::function<void(bool jointMode)> addLoadOnElement;
};

}  // namespace vamora::ui
