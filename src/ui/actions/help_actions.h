#pragma once
// The "Help" family: the help window (F1) and the about box.

#include <QObject>
#include <QPointer>

#include "ui/window_parts.h"

class QDialog;

namespace vamora::ui {

class HelpWindow;

class HelpActions : public QObject {
    Q_OBJECT
public:
    HelpActions(WindowParts& parts, QObject* parent);

    QAction *quickIntro, *about;

    HelpWindow* openHelp();
    QDialog* openAbout();

private:
    WindowParts& parts_;
    QPointer<HelpWindow> help_;
};

}  // namespace vamora::ui
