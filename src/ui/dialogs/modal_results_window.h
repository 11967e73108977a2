#pragma once
// The modal results (TfrmModalRezultati): the mode shape of the chosen mode on the page
// "Eigenvector", and on "Eigenvalues and Misc." the periods table with a summary of the run
// (the E key adds the largest error of the iteration). "Copy", a right click on a grid, Ctrl+C
// or Ctrl+X open the modal copy dialog; the printer button opens it in print mode.

#include <QDialog>
#include <QPointer>

#include "ui/dialogs/copy_results_dialog.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vamora::ui {

class ProjectDocument;

class ModalResultsWindow : public QDialog {
    Q_OBJECT
public:
    explicit ModalResultsWindow(ProjectDocument& document, QWidget* parent = nullptr);

    CopyResultsDialog* openCopyDialog(bool printMode);
    CopyResultsDialog* copyDialog() const { return copy_.data(); }

    QTabWidget* pgcModal = nullptr;
    QTableWidget* stgModPomjeranja = nullptr;
    QTableWidget* stgResults = nullptr;
    QPlainTextEdit* memo = nullptr;
    QComboBox* cboPeriod = nullptr;
    QPushButton *btnPrint = nullptr, *btnCopy = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillModeShape();
    bool copyKey(QEvent* event);

    ProjectDocument& document_;
    QPointer<CopyResultsDialog> copy_;
};

}  // namespace vamora::ui
