/*
 * Creates the F1 help action and the About action. The help window is made once and raised on each
 * later request. Each About request creates a new dialog that deletes itself when closed.
 */
#include "ui/actions/help_actions.h"

#include "ui/actions/action_factory.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/help_window.h"

namespace vamora::ui {

HelpActions::HelpActions(WindowParts& parts, QObject* parent) : QObject(parent), parts_(parts) {
    quickIntro = MakeAction(this, "actHelpQuickIntro", tr("Quick Introduction"),
                            tr("Quick Introduction"), "help", QStringLiteral("F1"));
    about = MakeAction(this, "actHelpAbout", tr("About..."), tr("About Vamora"), "about");
    connect(quickIntro, &QAction::triggered, this, [this] { openHelp(); });
    connect(about, &QAction::triggered, this, [this] { openAbout(); });
}

HelpWindow* HelpActions::openHelp() {
    // help_ is a QPointer, so it becomes null once the window has closed and deleted itself. The
    // next request then builds a fresh window; until then the existing one is shown and raised.
    if (!help_) {
        help_ = new HelpWindow(parts_.window);
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    help_->show();
    help_->raise();
    return help_;
}

QDialog* HelpActions::openAbout() {
    auto* dialog = new AboutDialog(parts_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

}  // namespace vamora::ui
