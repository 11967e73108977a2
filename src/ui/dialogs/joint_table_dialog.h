#pragma once
// "Coordinates of Joints/Suports": one row per joint and an empty row after the last one.
// A row is applied to the model when a cell of it is committed (one undo step); the RX, RY and
// RM cells toggle their restraint on a click or the space bar, and the spring of a restrained
// direction cannot be edited. "&Delete" removes the selected joints that have no members.

#include <QDialog>

#include "ui/window_parts.h"

class QTableWidget;
class QPushButton;
class QHBoxLayout;

namespace vamora::ui {

class JointTableDialog : public QDialog {
    Q_OBJECT
public:
    JointTableDialog(WindowParts& parts, QWidget* parent);

    /// Columns of the table.
    enum Column { Node, X, Y, RX, SpringX, RY, SpringY, RM, SpringM, Rotation, ColumnCount };

    QTableWidget* table() const { return table_; }
    QPushButton* deleteButton() const { return delete_; }
    /// The row of buttons under the table; further commands (such as a paste) go here.
    QHBoxLayout* buttonRow() const { return buttons_; }

public slots:
    /// Shows the model's joints again; to be called after anything outside the table changed
    /// them (a paste, an undo). The table follows the document's changes by itself as well.
    void refill();
    /// Deletes the joints of the selected rows that have no members.
    void deleteSelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cellChanged(int row, int column);
    void cellClicked(int row, int column);
    void toggleRestraint(int row, int column);

    WindowParts& parts_;
    QTableWidget* table_;
    QPushButton* delete_;
    QHBoxLayout* buttons_;
    bool filling_ = false;
};

}  // namespace vamora::ui
