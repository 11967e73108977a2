#pragma once
// "Supports": the three restraints of the selected joints as check boxes, starting from those
// of the joint that was clicked. OK gives every selected joint these restraints (one undo
// step); springs and support rotations stay.

#include <QDialog>
#include <vector>

class QCheckBox;
class QPushButton;

namespace vamora::ui {

class ProjectDocument;

class SupportDialog : public QDialog {
    Q_OBJECT
public:
    SupportDialog(ProjectDocument& document, QWidget* parent);

    QCheckBox *chkRx, *chkRy, *chkRt;
    QPushButton *btnOK, *btnCancel;

    void accept() override;

private:
    ProjectDocument& document_;
    std::vector<int> joints_;
};

}  // namespace vamora::ui
