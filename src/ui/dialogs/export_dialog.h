#pragma once
// "Export Picture": the shown picture as a PNG, SVG or PDF file of any size, drawn as the
// command line's draw command draws it.

#include <QDialog>
#include <QSpinBox>

#include "ui/window_parts.h"

namespace vamora::ui {

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(WindowParts& parts, QWidget* parent);

    QSpinBox *pictureWidth, *pictureHeight;

public slots:
    /// Asks for the file through the document's file chooser and writes it.
    void accept() override;

private:
    WindowParts& parts_;
};

}  // namespace vamora::ui
