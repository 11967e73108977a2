/*
 * Builds the bottom status row and keeps its labels in step with the caller. The coordinates and
 * unit labels share one fixed-width bar, followed by a hidden progress bar, a fixed-width hint
 * label and a stretching message label. An event filter catches a mouse release on the unit label
 * and opens the unit popup just above the bar. Each popup action emits unitsChosen with its own
 * index, 0 to 3. showProgress swaps the coordinate bar for the progress bar, so both fill the same
 * 210-pixel slot.
 */
#include "ui/view/status_panel.h"

#include <QHBoxLayout>
#include <QMouseEvent>

#include "model/units.h"

namespace vamora::ui {

StatusPanel::StatusPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pnlStatus"));
    setFixedHeight(26);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(2);

    coordinateBar_ = new QWidget(this);
    coordinateBar_->setObjectName(QStringLiteral("StatusKoordinate"));
    // 210 is 155 for the coordinates plus 55 for the units label with no spacing, so the bar
    // matches the progress bar that replaces it.
    coordinateBar_->setFixedWidth(210);
    auto* bar = new QHBoxLayout(coordinateBar_);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    coordinates_ = new QLabel(coordinateBar_);
    coordinates_->setObjectName(QStringLiteral("StatusKoordinatePanel0"));
    coordinates_->setFixedWidth(155);
    coordinates_->setAlignment(Qt::AlignCenter);
    coordinates_->setFrameShape(QFrame::Panel);
    coordinates_->setFrameShadow(QFrame::Sunken);
    coordinates_->setAccessibleName(tr("Pointer coordinates"));
    units_ = new QLabel(coordinateBar_);
    units_->setObjectName(QStringLiteral("StatusKoordinatePanel1"));
    units_->setFixedWidth(55);
    units_->setAlignment(Qt::AlignCenter);
    units_->setAutoFillBackground(true);
    units_->setStyleSheet(
        QStringLiteral("background: white; color: rgb(0,0,255); font-weight: bold;"));
    units_->setAccessibleName(tr("Unit system"));
    units_->setToolTip(tr("Unit system: click to change"));
    units_->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse releases reach eventFilter, which opens the
    // popup.
    units_->installEventFilter(this);
    bar->addWidget(coordinates_);
    bar->addWidget(units_);
    row->addWidget(coordinateBar_);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar"));
    progress_->setFixedSize(210, 22);
    progress_->setAccessibleName(tr("Analysis progress"));
    progress_->hide();
    row->addWidget(progress_);

    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("StatusBar"));
    hint_->setFixedWidth(270);
    row->addWidget(hint_);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("StatusBarPanel1"));
    message_->setAccessibleName(tr("Status message"));
    // Stretch 1 gives the message all the width the fixed-size widgets leave.
    row->addWidget(message_, 1);

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupJedinice"));
    for (int k = 0; k < 4; ++k) {
        QAction* a = popup_->addAction(QString::fromLatin1(kUnitNames[k]));
        a->setObjectName(QStringLiteral("mnuUnits%1").arg(k));
        // k is captured by value, so each action reports its own index.
        connect(a, &QAction::triggered, this, [this, k] { emit unitsChosen(k); });
    }
    setUnits(0);
}

void StatusPanel::setCoordinates(const QString& text) {
    coordinates_->setText(text);
}

void StatusPanel::setUnits(int jedinice) {
    // An out-of-range value such as -1 or 4 blanks the label instead of reading past kUnitNames.
    units_->setText(jedinice >= 0 && jedinice < 4 ? QString::fromLatin1(kUnitNames[jedinice])
                                                  : QString());
}

void StatusPanel::setMessage(const QString& text) {
    message_->setText(text);
    message_->setFrameShape(text.isEmpty() ? QFrame::NoFrame : QFrame::Panel);
    message_->setFrameShadow(QFrame::Sunken);
}

void StatusPanel::showProgress(bool on) {
    coordinateBar_->setVisible(!on);
    progress_->setVisible(on);
    // Each run starts from an empty bar.
    if (on) progress_->setValue(0);
}

void StatusPanel::setProgress(int position, int maximum) {
    // A maximum of 0 or less becomes 1, so the bar never gets an empty range: with maximum 0 and
    // position 5, the clamp gives 1 and the bar shows full.
    progress_->setMaximum(std::max(maximum, 1));
    progress_->setValue(std::clamp(position, 0, std::max(maximum, 1)));
}

bool StatusPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == units_ && event->type() == QEvent::MouseButtonRelease) {
        // Left edge at the end of the coordinate panel, bottom edge at the top of the bar.
        const QPoint corner = coordinateBar_->mapToGlobal(QPoint(coordinates_->width(), 0));
        popup_->popup(QPoint(corner.x(), corner.y() - popup_->sizeHint().height()));
        // Returning true consumes the release, so the label does nothing more with it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vamora::ui
