/*
 * Keeps a time function's points and a style, and draws them with the shared plot code. Each
 * setter schedules a repaint. The geometry is worked out again from the widget's rect on every
 * paint, so a resize needs no extra call.
 */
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
    const FunctionPlotGeometry g = PlotGeometry(time_, value_, rect());
    DrawFunctionPlot(p, g, rect(), style_);
    // The same geometry goes to drawOverlay, so a derived widget can place labels at the plotted
    // positions.
    drawOverlay(p, g);
}

void FunctionPlotWidget::drawOverlay(QPainter&, const FunctionPlotGeometry&) {}

}  // namespace vamora::ui
