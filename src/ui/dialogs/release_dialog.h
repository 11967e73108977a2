#pragma once
// "End Releases" of one member: the six releases as check boxes and "No Releases". OK sets them
// when the member stays stable; otherwise "Member is unstable!" and the dialog stays open.

#include <QDialog>
#include <cstdint>

#include "ui/dialogs/release_boxes.h"

class QPushButton;

namespace vamora::ui {

class ProjectDocument;

class ReleaseDialog : public QDialog {
    Q_OBJECT
public:
    ReleaseDialog(ProjectDocument& document, int iStap, QWidget* parent);

    /// The six end-release boxes and "No Releases".
    ReleaseBoxes releases;
    QPushButton *btnOK, *btnCancel;

    std::uint8_t releaseByte() const;
    void accept() override;

private:
    ProjectDocument& document_;
    int iStap_;
};

}  // namespace vamora::ui
