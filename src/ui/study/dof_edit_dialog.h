#pragma once
// "Edit connectivity array" (TfEditDOFs): the equation numbers of every joint, one line
// "joint,x,y,rotation" each, beside a drawing of the structure with its joint and member
// numbers and the current equation numbers at the joints. "Apply" checks the whole table and
// replaces the numbering, or shows why not and changes nothing. Editing is possible only
// before the first addition to the system matrix.

#include <QDialog>

#include "draw/view.h"
#include "model/messages.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vamora {
class StudySession;
}

namespace vamora::ui {

class DofEditDialog : public QDialog {
    Q_OBJECT
public:
    DofEditDialog(StudySession& session, Messages& messages, const TCrtez& view, QWidget* parent);

    QPlainTextEdit* memo() const { return memDOFs_; }
    /// "Apply": true when the table replaced the numbering.
    bool apply();

signals:
    /// The numbering changed: the caller repaints what shows it.
    void applied();

private:
    StudySession& session_;
    Messages& messages_;
    QWidget* drawing_;
    QPlainTextEdit* memDOFs_;
    QPushButton* btnApply_;
};

}  // namespace vamora::ui
