#pragma once
// "Settings": which parts of the model are shown, the drawing font, the colours of tension and
// compression, the zoom ratio, the joint radius and the points per member.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "ui/window_parts.h"

namespace vamora::ui {

class NumberEdit;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(WindowParts& parts, QWidget* parent);

    /// The 19 colour swatches, in their order.
    static const std::array<QColor, 19>& Swatches();

    QListWidget* showList() const { return showList_; }
    QListWidget* diagramList() const { return diagramList_; }
    NumberEdit* numberBox() const { return number_; }
    QPushButton* changeButton() const { return change_; }
    QComboBox* colourBox() const { return colours_; }

    /// "Change": stores the number of the selected item with its clamp.
    void changeValue();

public slots:
    void accept() override;

private:
    void itemSelected(int row);
    void applyFont();

    WindowParts& parts_;
    QTabWidget* pages_;
    QListWidget* showList_;
    QListWidget* diagramList_;
    QStackedWidget* editors_;
    QComboBox* colours_;
    NumberEdit* number_;
    QPushButton* change_;
    QPushButton* font_;
    QFont chosenFont_;
    bool fontChosen_ = false;
};

}  // namespace vamora::ui
