#pragma once
// "Move Joints" / "Replicate" (one dialog): moves the selected joints by a vector, replicates
// the selected joints and members along a vector N times ("Linear" page), or copies them as
// the mirror image about an axis parallel to X or Y ("Mirror" page), optionally deleting the
// sources. The pages can be switched only when replicating. Lengths are typed in display
// units. Each OK that changes the structure is one undo step.

#include <QDialog>

#include "ui/window_parts.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QTabWidget;

namespace vamora::ui {

class NumberEdit;

class MoveReplicateDialog : public QDialog {
    Q_OBJECT
public:
    /// The window opens the dialog as "Move Joints" (tag 0) or "Replicate" (tag 1).
    enum class Mode { Move = 0, Replicate = 1 };

    MoveReplicateDialog(WindowParts& parts, Mode mode, QWidget* parent);

    Mode mode() const { return mode_; }

    QTabWidget* pgcMoveReplicate;  // pages "Linear" (0) and "Mirror" (1)
    NumberEdit *edtDX, *edtDY, *edtNumber;
    QRadioButton *rbParallelX, *rbParallelY;
    QLabel* lblSection;  // "Section with X= " (axis parallel with Y) or "Section with Y= "
    NumberEdit* edtSection;
    QCheckBox* chkDeleteSource;

public slots:
    /// Move: moves what can move (nothing when dX or dY is not a number) and closes.
    /// Linear replicate: copies (nothing when a field is not a number) and closes.
    /// Mirror: stays open while the axis coordinate is not a number.
    void accept() override;

private:
    void axisChanged();

    WindowParts& parts_;
    Mode mode_;
};

}  // namespace vamora::ui
