#pragma once
// The bottom panel: model coordinates under the pointer, the unit system (a click opens the
// unit popup), the hint of the control under the mouse, a message, and the progress bar that
// takes the coordinates' place while an analysis runs.

#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QWidget>

namespace vamora::ui {

class StatusPanel : public QWidget {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);

    void setCoordinates(const QString& text);
    QString coordinates() const { return coordinates_->text(); }
    void setUnits(int jedinice);
    void setHint(const QString& text) { hint_->setText(text); }
    /// The message panel; its bevel shows only with a text.
    void setMessage(const QString& text);
    void showProgress(bool on);
    void setProgress(int position, int maximum);
    QMenu* unitPopup() const { return popup_; }

signals:
    void unitsChosen(int jedinice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* coordinateBar_;
    QLabel* coordinates_;
    QLabel* units_;
    QLabel* hint_;
    QLabel* message_;
    QProgressBar* progress_;
    QMenu* popup_;
};

}  // namespace vamora::ui
