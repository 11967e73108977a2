#pragma once
// The load-case dialog: adds cases (proposed "CASE" + the new count), renames and deletes
// them. It works on a copy of the project: OK takes every change back as one undo step (and
// clears the static results), Cancel leaves the project exactly as it was.

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "model/model.h"
#include "ui/window_parts.h"

namespace vamora::ui {

class LoadCaseDialog : public QDialog {
    Q_OBJECT
public:
    LoadCaseDialog(WindowParts& parts, QWidget* parent);

    QListWidget* cases;  // lstSlucajevi
    QLineEdit* name;     // edtNaziv
    QPushButton *add, *rename, *remove, *ok, *cancel;

    /// The cases as edited so far.
    const TModel& working() const { return working_; }

    bool addCase();
    bool renameCase();
    bool deleteCase();

public slots:
    void accept() override;

private:
    void fill(int current);

    WindowParts& parts_;
    TModel working_;
};

}  // namespace vamora::ui
