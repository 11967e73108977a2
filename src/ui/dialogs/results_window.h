#pragma once
// The tabulated results of one static result set (TfrmRezultati) or of one time point of the
// time history (TfrmDinRezultati): four tabbed grids (joint displacements, reactions, member
// ends, along a member), the result-set or time list, the member and the kind of the member
// tables, a hint per page, and for a static result set the equilibrium line. "Copy", a right
// click on a grid, Ctrl+C or Ctrl+X open the copy dialog; the printer button opens it in
// print mode; "Copy Table" puts the grids of the page on the clipboard as tab-separated values.

#include <QDialog>
#include <QPointer>

#include "draw/view.h"
#include "report/result_grids.h"
#include "ui/dialogs/copy_results_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vamora::ui {

class ProjectDocument;

class ResultsWindow : public QDialog {
    Q_OBJECT
public:
    /// `dynamic`: the time history at the view's time point (the window changes that time
    /// point and the dynamic diagram points with its list); otherwise the static results.
    ResultsWindow(bool dynamic, ProjectDocument& document, TCrtez& view, QWidget* parent = nullptr);

    bool dynamic() const { return dynamic_; }
    /// The copy dialog opened last (nullptr when none is open).
    CopyResultsDialog* copyDialog() const { return copy_.data(); }
    /// Opens the copy dialog in clipboard or print mode.
    CopyResultsDialog* openCopyDialog(bool printMode);
    /// The grids of the current page as tab-separated values (both grids of page 2).
    QString pageAsTsv() const;

    QTabWidget* pgcRezultati = nullptr;
    QTableWidget *stgPomjeranja = nullptr, *stgReakcije = nullptr, *stgSile = nullptr,
                 *stgPom = nullptr, *stgPomjeranjaDuzStapa = nullptr;
    QComboBox* cboKombinacije = nullptr;  // the result sets, or the time points
    QComboBox* cboStap = nullptr;
    QComboBox* cboUticaji = nullptr;
    QPushButton *btnPrint = nullptr, *btnCopyToClip = nullptr, *btnCopyTable = nullptr;
    QLabel* lblHint = nullptr;
    QLabel* lblEquilibrium = nullptr;  // static results only

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillJointPages();
    void fillMemberPages();
    void pageChanged(int page);
    void timeChosen(int index);
    GridSource source() const;

    bool dynamic_;
    ProjectDocument& document_;
    TCrtez& view_;
    TextGrid grids_[5];  // the contents shown: the five grids in their order
    QPointer<CopyResultsDialog> copy_;
};

/// Puts a grid's texts into a table widget (title row as the horizontal header).
void ShowGrid(QTableWidget* table, const TextGrid& grid);
/// A read-only results grid without headers whose selected row keeps the window's colours;
/// `keyFilter` sees its keys (Ctrl+C) and mouse events first.
QTableWidget* MakeResultGrid(QWidget* parent, const char* name, QObject* keyFilter);

}  // namespace vamora::ui
