#pragma once
// "Define Grid": size, spacing and origin of the construction grid, in display units.

#include <QDialog>

#include "ui/window_parts.h"

namespace vamora::ui {

class NumberEdit;

class GridDialog : public QDialog {
    Q_OBJECT
public:
    GridDialog(WindowParts& parts, QWidget* parent);

    NumberEdit *width, *height, *spacingX, *spacingY, *originX, *originY;

    /// Most grid points along a side; a finer spacing would make the grid a solid plane of
    /// points and its drawing take minutes.
    static constexpr double kMaxPointsPerSide = 2000;

public slots:
    /// Reads the fields; refuses a zero or negative size or spacing with a message and stays
    /// open, otherwise stores the grid and closes.
    void accept() override;

private:
    WindowParts& parts_;
};

}  // namespace vamora::ui
