#pragma once
// The "Analysis" family of the window: the static analysis (run by the analysis runner, off the
// GUI thread) and stopping a run.

#include <QObject>

#include "ui/window_parts.h"

namespace vamora::ui {

class DrawActions;

class AnalysisActions : public QObject {
    Q_OBJECT
public:
    AnalysisActions(WindowParts& parts, DrawActions& draw, QObject* parent);

    QAction *staticAnalysis, *stop;

    void updateState();

private:
    WindowParts& parts_;
    DrawActions& draw_;
};

}  // namespace vamora::ui
