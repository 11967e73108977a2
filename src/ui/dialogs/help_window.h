#pragma once
// The help window: the program's help pages, compiled in as resources.

#include <QTextBrowser>
#include <QWidget>

namespace vamora::ui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace vamora::ui
