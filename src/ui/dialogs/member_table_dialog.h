#pragma once
// "Members": one row per member ("Joint I", "Joint J", and the type for reference) and an empty
// row after the last one. A row is applied when a joint cell of it is committed (one undo
// step): the empty row appends a member of type 0 without releases, an existing row changes
// the member's joints; a row naming the same joint twice, a missing joint or a pair that a
// member already joins is ignored. "&Delete" removes the selected members.

#include <QDialog>

#include "ui/window_parts.h"

class QTableWidget;
class QPushButton;
class QHBoxLayout;

namespace vamora::ui {

class MemberTableDialog : public QDialog {
    Q_OBJECT
public:
    MemberTableDialog(WindowParts& parts, QWidget* parent);

    enum Column { Member, JointI, JointJ, Type, ColumnCount };

    QTableWidget* table() const { return table_; }
    QPushButton* deleteButton() const { return delete_; }
    /// The row of buttons under the table; further commands (such as a paste) go here.
    QHBoxLayout* buttonRow() const { return buttons_; }

public slots:
    /// Shows the model's members again; to be called after anything outside the table changed
    /// them (a paste, an undo). The table follows the document's changes by itself as well.
    void refill();
    /// Deletes the members of the selected rows.
    void deleteSelected();

private:
    void cellChanged(int row, int column);

    WindowParts& parts_;
    QTableWidget* table_;
    QPushButton* delete_;
    QHBoxLayout* buttons_;
    bool filling_ = false;
};

}  // namespace vamora::ui
