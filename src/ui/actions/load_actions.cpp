/*
 * Builds the Load/Mass actions and opens their dialogs through one helper. The helper makes each
 * dialog window-modal, deletes it on close and repaints the drawing when it finishes. The
 * constructor also sets parts_.addLoadOnElement, through which the drawing's popup opens the load
 * dialog in its joint or member mode. All four actions are disabled while editing is locked.
 */
#include "ui/actions/load_actions.h"

#include "ui/actions/action_factory.h"
#include "ui/dialogs/combination_dialog.h"
#include "ui/dialogs/load_case_dialog.h"
#include "ui/dialogs/load_dialog.h"
#include "ui/dialogs/mass_dialog.h"
#include "ui/document/project_document.h"

namespace vamora::ui {

LoadActions::LoadActions(WindowParts& parts, QObject* parent) : QObject(parent), parts_(parts) {
    load = MakeAction(this, "actLoad", tr("Load on Joint/Member"),
                      tr("Define and assign loads on joints and members"), "load");
    loadCase = MakeAction(this, "actLoadCase", tr("Load Case"), tr("Define load cases"));
    loadCombo =
        MakeAction(this, "actLoadCombo", tr("Load Combinations"), tr("Define load combinations"));
    masses = MakeAction(this, "actMasses", tr("Mass"), tr("Define and assign masses"), "mass");
    connect(load, &QAction::triggered, this, [this] { openLoad(); });
    connect(loadCase, &QAction::triggered, this, [this] { openLoadCases(); });
    connect(loadCombo, &QAction::triggered, this, [this] { openCombinations(); });
    connect(masses, &QAction::triggered, this, [this] { openMasses(); });
    if (parts_.menus.loadMass)
        parts_.menus.loadMass->addActions({load, loadCase, loadCombo, masses});
    // The hook captures this, so it stays valid only while this object lives.
    parts_.addLoadOnElement = [this](bool jointMode) { openLoadOnElement(jointMode); };
    connect(parts_.document, &ProjectDocument::editingLockChanged, this, &LoadActions::updateState);
    updateState();
}

// Every dialog repaints the drawing when it finishes, whether it was accepted or cancelled.
template <typename Dialog>
Dialog* LoadActions::show(Dialog* dialog) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this] { parts_.repaint(); });
    dialog->open();
    return dialog;
}

LoadDialog* LoadActions::openLoad() {
    // No lock check here: the method is reached through the load action, which updateState
    // disables while editing is locked.
    return show(new LoadDialog(parts_, LoadDialog::Mode::Full, parts_.window));
}

LoadDialog* LoadActions::openLoadOnElement(bool jointMode) {
    // This path is reached through the parts_ hook rather than through these actions, so it checks
    // the lock itself and returns nullptr when locked.
    if (parts_.document->editingLocked()) return nullptr;
    return show(new LoadDialog(parts_,
                               jointMode ? LoadDialog::Mode::OnJoints : LoadDialog::Mode::OnMembers,
                               parts_.window));
}

LoadCaseDialog* LoadActions::openLoadCases() {
    return show(new LoadCaseDialog(parts_, parts_.window));
}

CombinationDialog* LoadActions::openCombinations() {
    return show(new CombinationDialog(parts_, parts_.window));
}

MassDialog* LoadActions::openMasses() {
    return show(new MassDialog(parts_, parts_.window));
}

void LoadActions::updateState() {
    // Runs at construction and on each editingLockChanged signal.
    const bool free = !parts_.document->editingLocked();
    for (QAction* a : {load, loadCase, loadCombo, masses})
        a->setEnabled(free);
}

}  // namespace vamora::ui
