/*
 * Adds "Run in Study Mode" to the end of the Analysis menu and of the standard toolbar. When
 * triggered, it runs the static pre-check and opens the study window on the document's model. The
 * document generation is recorded when the window opens. When the window finishes, closed hands
 * the session's model back to adoptResults with that generation, then triggers a picture action
 * found by object name.
 */
#include "ui/actions/study_actions.h"

#include <QToolBar>

#include "analysis/precheck.h"
#include "ui/actions/action_factory.h"
#include "ui/document/project_document.h"
#include "ui/study/study_mode_window.h"

namespace vamora::ui {

StudyActions::StudyActions(WindowParts& parts, QObject* parent) : QObject(parent), parts_(parts) {
    runStudy = MakeAction(this, "actAnalysisRunStudy", tr("Run in Study Mode"),
                          tr("Run the static analysis step by step"), "study");
    connect(runStudy, &QAction::triggered, this, [this] { openStudy(); });
    if (QMenu* m = parts_.menus.analysis) {
        m->addSeparator();
        m->addAction(runStudy);
    }
    if (parts_.window)
        if (auto* bar = parts_.window->findChild<QToolBar*>(QStringLiteral("toolbarStandard"))) {
            bar->addSeparator();
            bar->addAction(runStudy);
        }
    connect(parts_.document, &ProjectDocument::editingLockChanged, this,
            &StudyActions::updateState);
    // Sets the initial state, since a lock may already be held when these actions are built.
    updateState();
}

StudyModeWindow* StudyActions::openStudy() {
    ProjectDocument& doc = *parts_.document;
    // Returns nullptr silently while locked; the pre-check failing also gives nullptr.
    if (doc.editingLocked()) return nullptr;
    if (!AnalysisPrecheck(doc.model(), kNeedStaticLoads, doc.messages())) return nullptr;
    // Read before the window opens, so adoptResults can refuse the results if the document has
    // moved to another generation.
    const quint64 generation = doc.generation();
    auto* w = new StudyModeWindow(doc.model(), doc.messages(), *parts_.view, parts_.window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    connect(w, &QDialog::finished, this, [this, w, generation] { closed(w, generation); });
    w->open();
    w->showMaximized();
    return w;
}

void StudyActions::closed(StudyModeWindow* window, quint64 generation) {
    ProjectDocument& doc = *parts_.document;
    // Read before the session's model is moved out below.
    const bool ok = window->resultsFormed();
    // The window is modal, so the model cannot have changed; adoptResults checks it anyway.
    if (!doc.adoptResults(std::move(window->session().model()), generation)) return;
    // Shows the deformed-shape picture only when results were formed; otherwise it shows the
    // structure. If no action has that name, nothing is triggered.
    const char* picture = ok ? "actDrawDef" : "actDrawStructure";
    if (auto* a = parts_.window->findChild<QAction*>(QString::fromLatin1(picture))) a->trigger();
}

void StudyActions::updateState() {
    runStudy->setEnabled(!parts_.document->editingLocked());
}

}  // namespace vamora::ui
