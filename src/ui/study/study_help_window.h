#pragma once
// The study window's help: a small tool window "Help" that stays on top, with the six numbered
// instructions and the names of the buttons in bold. A drag anywhere in it moves it; closing
// destroys it.

#include <QPoint>
#include <QWidget>

class QTextEdit;

namespace vamora::ui {

class StudyHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit StudyHelpWindow(QWidget* parent);
    QTextEdit* text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* text_;
    QPoint grab_;
    bool dragging_ = false;
};

}  // namespace vamora::ui
