/*
 * A top-level window whose whole area is one text browser, opened on the start page of the help
 * compiled in as a resource.
 */
#include "ui/dialogs/help_window.h"

#include <QVBoxLayout>

namespace vamora::ui {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Vamora Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setAccessibleName(tr("Help text"));
    // External links are not handed to the desktop's browser.
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/main0.htm")));
    layout->addWidget(browser_);
    resize(720, 640);
}

}  // namespace vamora::ui
