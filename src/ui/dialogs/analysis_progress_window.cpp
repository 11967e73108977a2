/*
 * Shows a small, always-on-top, partly see-through window while an analysis runs. The constructor
 * builds three parts: the caption, an activity gauge driven by a half-second timer, and a "Stop
 * Analysis" label that works like a link. eventFilter and keyPressEvent send left clicks,
 * Space/Return/Enter on the label and Esc to requestStop, which emits stopRequested at most once.
 * closeEvent refuses every close, so the window lives until its owner deletes it.
 */
#include "ui/dialogs/analysis_progress_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace vamora::ui {

namespace {

// Maps the analysis code to the window title; any code other than 1, 2 or 4 gets the plain
// "Analysis" caption.
QString CaptionOf(int analysis) {
    switch (analysis) {
        case 1:
            return QObject::tr("Static Analysis");
        case 2:
            return QObject::tr("Modal Analysis");
        case 4:
            return QObject::tr("Dynamic Analysis");
        default:
            return QObject::tr("Analysis");
    }
}

// Unswapped, a white chunk fills a black groove; swapped, a black chunk fills a white one, so each
// new sweep paints over the colour of the last.
void SetGaugeColours(QProgressBar* gauge, bool swapped) {
    const QString fore = swapped ? QStringLiteral("black") : QStringLiteral("white");
    const QString back = swapped ? QStringLiteral("white") : QStringLiteral("black");
    gauge->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: 1px solid gray; }"
                                        "QProgressBar::chunk { background: %2; }")
                             .arg(back, fore));
}

}  // namespace

// CustomizeWindowHint with only the title hint asks for a title bar without the close and other
// system buttons, so Stop is the only way out offered to the user.
AnalysisProgressWindow::AnalysisProgressWindow(int analysis, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TfrmStopAn"));
    setWindowTitle(CaptionOf(analysis));
    // 170 of 255, so the window stays partly see-through over the drawing.
    setWindowOpacity(170.0 / 255.0);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);

    auto* column = new QVBoxLayout(this);
    lblNaslov = new QLabel(tr("Calculation in progress, please wait..."), this);
    lblNaslov->setObjectName(QStringLiteral("lblNaslov"));
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(false);
    Gauge1->setAccessibleName(tr("Analysis activity"));
    SetGaugeColours(Gauge1, false);
    lblStop = new QLabel(tr("Stop Analysis"), this);
    lblStop->setObjectName(QStringLiteral("lblStop"));
    lblStop->setCursor(Qt::PointingHandCursor);
    // StrongFocus lets Tab reach the label, so the key branch of eventFilter can fire from the
    // keyboard.
    lblStop->setFocusPolicy(Qt::StrongFocus);
    lblStop->setAccessibleName(tr("Stop Analysis"));
    lblStop->setToolTip(tr("Stop the analysis; its results are discarded"));
    QFont f = lblStop->font();
    f.setUnderline(true);
    lblStop->setFont(f);
    // A QLabel has no clicked signal; this filter is how its clicks and keys reach requestStop.
    lblStop->installEventFilter(this);
    column->addWidget(lblNaslov);
    column->addWidget(Gauge1);
    column->addWidget(lblStop, 0, Qt::AlignRight);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &AnalysisProgressWindow::tick);
    Timer1->start();
    setModal(false);
    adjustSize();
    // Centred on the parent's top-level window after adjustSize, so rect() already has its final
    // size.
    if (parent) {
        const QWidget* w = parent->window();
        move(w->geometry().center() - rect().center());
    }
}

// Each 500 ms tick adds 5, so the gauge reads 0, 5, ..., 100 over 20 ticks. The 21st tick would
// give 105, so it swaps the colours and restarts at 0: one sweep every 10.5 s.
void AnalysisProgressWindow::tick() {
    int v = Gauge1->value() + 5;
    if (v > 100) {
        swapped_ = !swapped_;
        SetGaugeColours(Gauge1, swapped_);
        v = 0;
    }
    Gauge1->setValue(v);
}

void AnalysisProgressWindow::requestStop() {
    // bStop makes repeated clicks, keys or Esc emit stopRequested only once and keeps the
    // "Stopping..." caption.
    if (bStop) return;
    bStop = true;
    lblNaslov->setText(tr("Stopping..."));
    emit stopRequested();
}

bool AnalysisProgressWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblStop) {
        // Only a left-button release on the label counts; returning true keeps the event from
        // reaching the label.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            requestStop();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                requestStop();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AnalysisProgressWindow::keyPressEvent(QKeyEvent* event) {
    // Esc would close the window while the run goes on; it asks to stop instead.
    if (event->key() == Qt::Key_Escape) {
        requestStop();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AnalysisProgressWindow::closeEvent(QCloseEvent* event) {
    // Only the end of the run closes the window (by deleting it).
    event->ignore();
}

}  // namespace vamora::ui
