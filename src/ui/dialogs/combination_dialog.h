#pragma once
// The combination dialog: one row per combination with its name and a "Safety Factor" for
// every load case. Adds combinations (proposed "COMB" + the new count), renames them in the
// name column, deletes them. Like the load-case dialog it works on a copy: OK is one undo step,
// Cancel changes nothing.

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "model/model.h"
#include "ui/window_parts.h"

namespace vamora::ui {

class CombinationDialog : public QDialog {
    Q_OBJECT
public:
    CombinationDialog(WindowParts& parts, QWidget* parent);

    QTableWidget* grid;  // stgKombinacije: column 0 the name, then one factor per case
    QLineEdit* name;     // edtNaziv
    QPushButton *add, *remove, *ok, *cancel;

    const TModel& working() const { return working_; }

    bool addCombination();
    bool deleteCombination();

public slots:
    void accept() override;

private:
    void fill(int currentRow);
    void cellEdited(QTableWidgetItem* item);

    WindowParts& parts_;
    TModel working_;
};

}  // namespace vamora::ui
