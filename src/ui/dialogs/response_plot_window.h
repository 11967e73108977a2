#pragma once
// The response of one component over the time history (TfrmCrtanjeDinFunkcije, "Plot Response
// Function"): joint or member, its number, the component (components without values are
// disabled), the plot with its largest and smallest values and their times, and "Get Numerical
// Values", which lists the series in TfrmDynamicnumericalValues.

#include <QDialog>
#include <QPointer>
#include <vector>

#include "report/time_history_text.h"
#include "ui/dialogs/function_plot_widget.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vamora::ui {

class ProjectDocument;

/// The plot of a response: the shared function plot with the value labels of 0 and of the
/// extremes (exponent form) and the last time.
class ResponsePlotWidget : public FunctionPlotWidget {
    Q_OBJECT
public:
    explicit ResponsePlotWidget(QWidget* parent = nullptr);
    void setSeries(std::vector<double> time, std::vector<double> value, char decimalSeparator);

protected:
    void drawOverlay(QPainter& painter, const FunctionPlotGeometry& g) override;

private:
    char separator_ = '.';
};

/// The numerical values of a series: a read-only memo.
class NumericalValuesWindow : public QDialog {
    Q_OBJECT
public:
    NumericalValuesWindow(const QString& text, QWidget* parent = nullptr);
    QPlainTextEdit* memo = nullptr;
};

class ResponsePlotWindow : public QDialog {
    Q_OBJECT
public:
    explicit ResponsePlotWindow(ProjectDocument& document, QWidget* parent = nullptr);

    /// "Get Numerical Values": the values window (nullptr after the warning for no series).
    NumericalValuesWindow* showNumericalValues();
    NumericalValuesWindow* valuesWindow() const { return values_.data(); }

    ResponseElement element() const;
    int number() const;
    int component() const;
    const std::vector<double>& series() const { return series_; }

    QRadioButton *rdbJoint = nullptr, *rdbMember = nullptr;
    QComboBox* cboNumber = nullptr;
    std::vector<QRadioButton*> rdgVector;  // the six components
    QLabel *lblMax = nullptr, *lblMaxTime = nullptr, *lblMin = nullptr, *lblMinTime = nullptr;
    QPushButton *btnValues = nullptr, *btnClose = nullptr;
    ResponsePlotWidget* plot = nullptr;

private:
    void elementChanged();
    void refreshComponents();
    void refreshSeries();

    ProjectDocument& document_;
    QButtonGroup* vectorGroup_ = nullptr;
    std::vector<double> series_;
    QPointer<NumericalValuesWindow> values_;
};

}  // namespace vamora::ui
