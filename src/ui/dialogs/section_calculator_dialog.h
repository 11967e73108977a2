#pragma once
// "Calculation of Cross Section Properties": the area and the second moment of area of a
// rectangle, T, I, box or round section from its dimensions in mm, cm or m. It returns its
// results in m2 and m4 and never touches the model.

#include <QDialog>
#include <array>

#include "model/cross_section.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vamora {
class Messages;
}

namespace vamora::ui {

class NumberEdit;
class SectionPicture;

class SectionCalculatorDialog : public QDialog {
    Q_OBJECT
public:
    SectionCalculatorDialog(Messages& messages, QWidget* parent);

    QListWidget* lstPresjek;
    QComboBox* cboJedinice;
    std::array<NumberEdit*, 6> edt;
    std::array<QLabel*, 6> lbl;
    QPushButton *btnCompute, *btnCancel, *btnPreview;
    SectionPicture* picture;

    /// Results, m2 and m4, set when the dialog closes with OK.
    double PovrsinaA = 0;
    double MomenatI = 0;

    SectionShape shape() const;
    /// The six inputs as read (text that is not a number reads as 0).
    SectionInputs inputs() const;
    /// "&Compute and Close": validates, computes and closes with OK, or shows "Geometry error!"
    /// and stays open.
    void compute();

private:
    void shapeChosen();

    Messages& messages_;
};

/// The selected shape drawn to scale with its dimensions (a sketch while they are impossible).
class SectionPicture : public QWidget {
    Q_OBJECT
public:
    explicit SectionPicture(QWidget* parent = nullptr);
    void show(SectionShape shape, const SectionInputs& in);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SectionShape shape_ = SectionShape::Rectangular;
    SectionInputs in_{};
};

}  // namespace vamora::ui
