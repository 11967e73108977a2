#pragma once
// A time function drawn by the shared plot (draw/function_plot.h): black background, grey axes,
// the red polyline of the points.

#include <QPainter>
#include <QWidget>
#include <vector>

#include "draw/function_plot.h"

namespace vamora::ui {

class FunctionPlotWidget : public QWidget {
    Q_OBJECT
public:
    explicit FunctionPlotWidget(QWidget* parent = nullptr);
    void setFunction(std::vector<double> time, std::vector<double> value);
    void setStyle(const FunctionPlotStyle& style);

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Drawn over the plot (labels of a derived plot); nothing here.
    virtual void drawOverlay(QPainter& painter, const FunctionPlotGeometry& geometry);

private:
    std::vector<double> time_, value_;
    FunctionPlotStyle style_;
};

}  // namespace vamora::ui
