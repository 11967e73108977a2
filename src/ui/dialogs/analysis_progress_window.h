#pragma once
// The small window shown while a modal or dynamic analysis runs: a caption naming the analysis,
// a gauge that shows activity (not progress: it fills by 5 every half second and starts again
// with its colours swapped), and "Stop Analysis", which asks the run to stop. The run itself
// is on a worker thread, so the window repaints and answers the click at once.

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

namespace vamora::ui {

class AnalysisProgressWindow : public QDialog {
    Q_OBJECT
public:
    /// `analysis`: 1 static, 2 modal, 4 dynamic (the caption).
    AnalysisProgressWindow(int analysis, QWidget* parent);

    QLabel* lblNaslov;
    QProgressBar* Gauge1;
    QLabel* lblStop;
    QTimer* Timer1;
    /// Set once "Stop Analysis" was pressed.
    bool bStop = false;

signals:
    void stopRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void requestStop();
    void tick();
    bool swapped_ = false;
};

}  // namespace vamora::ui
