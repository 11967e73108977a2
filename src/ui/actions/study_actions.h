#pragma once
// The study-mode family: "Run in Study Mode" at the end of the Analysis menu and of the
// standard toolbar. It runs the static pre-check, opens the study window on a copy of the
// model and, when the window closes, takes its results as after a static run: with every
// member post-processed the static results are current and the deformed shape is shown,
// otherwise the static results are gone.

#include <QAction>
#include <QObject>

#include "ui/window_parts.h"

namespace vamora::ui {

class StudyModeWindow;

class StudyActions : public QObject {
    Q_OBJECT
public:
    StudyActions(WindowParts& parts, QObject* parent);

    QAction* runStudy;

    /// The pre-check, then the study window (window-modal, maximised, no nested event loop);
    /// nullptr when the pre-check refused the model or an analysis holds it.
    StudyModeWindow* openStudy();
    /// Disabled while an analysis holds the model.
    void updateState();

private:
    void closed(StudyModeWindow* window, quint64 generation);

    WindowParts& parts_;
};

}  // namespace vamora::ui
