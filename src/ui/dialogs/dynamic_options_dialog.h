#pragma once
// "Dynamic Analysis Options": the number of modes (only while no modes are computed), the time
// step, the number of time steps and the damping ratio of every mode; whether to ask before
// every time history ("DontAskForDynOp"); "Clear " discards the computed modes (and the time
// history built on them) so that the next run finds the number of modes entered here.

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace vamora::ui {

class NumberEdit;
class ProjectDocument;

class DynamicOptionsDialog : public QDialog {
    Q_OBJECT
public:
    DynamicOptionsDialog(ProjectDocument& document, QWidget* parent);

    NumberEdit *edtNumberOfModes, *edtTimeStep, *edtNumberOfTimeSteps, *edtDRatio;
    QCheckBox* chkDontShow;
    QPushButton *btnOK, *btnClear;

    /// Whether a time history started by the user asks first: only when the setting exists and
    /// is false.
    static bool AskBeforeRun(ProjectDocument& document);

public slots:
    /// "OK": stores the four values (one undo step when any changed). A value that is not a
    /// number, a time step that is not positive, a damping ratio outside 0 <= zeta < 1 or a
    /// count outside 1 ... 32767 is refused with a message and the window stays open.
    void accept() override;
    /// "Clear ": the modal and dynamic results are discarded; the number of modes can be typed.
    void clearModes();

    void done(int result) override;

private:
    void refreshModesField();
    ProjectDocument& document_;
};

}  // namespace vamora::ui
