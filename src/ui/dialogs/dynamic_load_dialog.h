#pragma once
// "Dynamic Loads": the time functions of the project. A working table of (time, value) points
// is typed, opened from a file (through the text preview, or directly from a PEER record),
// scaled and plotted; "Define", "Change" and "Delete" turn it into the project's dynamic loads,
// each one undo step. The load type ("Load": a factor on a load case; "Acceleration": a ground
// acceleration) is fixed by the first dynamic load and locked while any exists; raising the
// lock deletes them all.

#include <QDialog>
#include <vector>

#include "model/basic_types.h"

class QComboBox;
class QInputDialog;
class QListWidget;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace vamora::ui {

class FunctionPlotWidget;
class ProjectDocument;

class DynamicLoadDialog : public QDialog {
    Q_OBJECT
public:
    DynamicLoadDialog(ProjectDocument& document, QWidget* parent);

    QComboBox* cboLoadType;
    QToolButton* btnLock;  // checked: the lock is down
    QComboBox* cboSlucaj;
    QTableWidget* stgFunc;
    QPushButton *btnOpen, *btnScale, *btnDel, *btnClear;
    QMenu* popup;
    FunctionPlotWidget* pb;
    QListWidget* lstDinOpt;
    QPushButton *btnDefine, *btnChange, *btnDelete, *btnOK;

    /// The working table (full precision).
    const std::vector<TTimeValue>& table() const { return table_; }

    /// "Open": asks for a file and reads it. A PEER record (".AT2" with its header) is read at
    /// its own interval and the scale to m/s2 is asked (returned: the scale question); any
    /// other text opens the text preview (returned). nullptr when nothing was opened.
    QDialog* openFile();
    /// Reads the file at `path` as "Open" does after the file was chosen.
    QDialog* openPath(const QString& path);
    /// "Scale": asks for the factor (returned, window-modal); a number multiplies every value.
    QInputDialog* askScale();
    /// Multiplies every value by the number in `answer`; false (nothing changes) when it is not
    /// a finite number.
    bool scaleBy(const QString& answer);
    /// "Del": the point of the current row. "Clear": every point.
    void deleteRow();
    void clearTable();
    /// Commits row `row` from its two cells (the commit rule of model/time_function_rows.h).
    void commitRow(int row);

    /// "Define", "Change", "Delete" and raising the lock.
    void define();
    void change();
    void deleteLoad();
    void setLockDown(bool down);

private:
    void setTable(std::vector<TTimeValue> table);
    void fillTable();
    void fillCases();
    void loadTypeChosen(int index);
    void showLoad(int index);
    void refreshFromModel(int selectLoad);
    int slucaj() const;

    ProjectDocument& document_;
    std::vector<TTimeValue> table_;
    bool filling_ = false;
};

}  // namespace vamora::ui
