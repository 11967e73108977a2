#pragma once
// The "Load/Mass" family: the load dialog (also in its element mode, for "Add Load" on the
// drawing), the load-case, combination and masses dialogs.

#include <QAction>
#include <QObject>

#include "ui/window_parts.h"

namespace vamora::ui {

class LoadDialog;
class LoadCaseDialog;
class CombinationDialog;
class MassDialog;

class LoadActions : public QObject {
    Q_OBJECT
public:
    /// Puts its items into the "Load/Mass" menu and fills the element-load hook of `parts`.
    LoadActions(WindowParts& parts, QObject* parent);

    QAction *load, *loadCase, *loadCombo, *masses;

    /// Each dialog is window-modal without a nested event loop; returned for tests.
    LoadDialog* openLoad();
    /// The element mode for the joints (true) or members (false) selected in the drawing.
    LoadDialog* openLoadOnElement(bool jointMode);
    LoadCaseDialog* openLoadCases();
    CombinationDialog* openCombinations();
    MassDialog* openMasses();

    /// Disabled while an analysis holds the model.
    void updateState();

private:
    template <typename Dialog>
    Dialog* show(Dialog* dialog);

    WindowParts& parts_;
};

}  // namespace vamora::ui
