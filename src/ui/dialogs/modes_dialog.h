#pragma once
// "Searched number of modes": how many modes the modal analysis is to find, and whether to ask
// before every modal run ("DontAskForNumberOfModes" of the user's settings).

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vamora::ui {

class ProjectDocument;

class ModesDialog : public QDialog {
    Q_OBJECT
public:
    ModesDialog(ProjectDocument& document, QWidget* parent);

    QLineEdit* edtBrojModova;
    QCheckBox* chkDontShow;
    QPushButton* btnOK;

    /// The number entered: the old number when the text is not a number, else limited to
    /// 1 ... 32767.
    int numberOfModes() const;

    /// Closing in any way stores the check box in the settings and a changed number in the
    /// project (one undo step).
    void done(int result) override;

    /// Whether a modal run started by the user asks first: only when the setting exists and is
    /// false.
    static bool AskBeforeRun(ProjectDocument& document);

private:
    ProjectDocument& document_;
};

}  // namespace vamora::ui
