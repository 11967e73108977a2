#include "ui/dialogs/function_plot_widget.h"

#include <QPainter>

namespace vamora::ui {

FunctionPlotWidget::FunctionPlotWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(160, 100);
}

void FunctionPlotWidget::setFunction(std::vector<double> time, std::vector<double> value) {
    time_ = std::move(time);
    value_ = std::move(value);
    update();
}

void FunctionPlotWidget::setStyle(const FunctionPlotStyle& style) {
    style_ = style;
    update();
}

void FunctionPlotWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawFunctionPlot(p, PlotGeometry(time_, value_, rect()), rect(), style_);
}

}  // namespace vamora::ui
