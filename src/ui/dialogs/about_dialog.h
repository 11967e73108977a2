#pragma once
// The about box: the program's name, version and licence.

#include <QDialog>

namespace vamora::ui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);
    /// The text shown (name, version, licence).
    static QString Text();
};

}  // namespace vamora::ui
