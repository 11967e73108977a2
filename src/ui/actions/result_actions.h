#pragma once
// The results family of the window: "Tabulate Static Analysis Results", "Tabulate Modal
// Analysis Results", "Tabulate Dynamic Analysis Results", "Plot Function" in the Analysis menu
// and "Print..." (the report) in the File menu, each enabled while what it shows exists.

#include <QObject>

#include "ui/window_parts.h"

class QAction;
class QDialog;

namespace vamora::ui {

class ResultActions : public QObject {
    Q_OBJECT
public:
    ResultActions(WindowParts& parts, QObject* parent);

    QAction *tabulate, *tabulateModal, *tabulateDynamic, *plotFunction, *print;

    /// The windows, opened window-modal without a nested loop; returned for tests.
    QDialog* openResults();
    QDialog* openModalResults();
    QDialog* openDynamicResults();
    QDialog* openPlot();
    QDialog* openReport();

    void updateState();

private:
    /// Puts the items into the menus and toolbars beside the items they belong with.
    void place();

    WindowParts& parts_;
};

}  // namespace vamora::ui
