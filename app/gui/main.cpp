// vamora [--no-splash] [FILE.vmr]: the window, with the project FILE when one is given.

#include <QApplication>
#include <QSplashScreen>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "platform/qsettings_store.h"
#include "ui/main_window.h"
#include "ui/resources.h"
#include "ui/services/file_dialogs.h"
#include "ui/services/message_boxes.h"
#include "ui/splash_screen.h"
#include "ui/version.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vamora"));
    QApplication::setApplicationName(QStringLiteral("Vamora"));
    QApplication::setApplicationVersion(QString::fromLatin1(vamora::ui::kVersion));
    vamora::ui::InitResources();

    bool splash = true;
    QString file;
    const QStringList args = QApplication::arguments();
    // The first argument that is neither option becomes the file; later ones are ignored, and an
    // unrecognised option such as "-x" is taken as the file name.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--no-splash")) {
            splash = false;
        } else if (args[i] == QLatin1String("--help") || args[i] == QLatin1String("-h")) {
            std::printf("usage: vamora [--no-splash] [FILE.vmr]\n");
            return 0;
        } else if (file.isEmpty()) {
            file = args[i];
        }
    }

    vamora::QSettingsStore settings;
    vamora::EnsureProgramDataDir(settings);
    vamora::ui::MessageBoxMessages messages;
    // The file chooser holds this pointer's address, so dialogs opened once it is set below get
    // the window as parent; before that they have none.
    QWidget* dialogParent = nullptr;
    vamora::ui::WindowServices services;
    services.messages = &messages;
    services.settings = &settings;
    services.chooseFile = vamora::ui::DialogFileChooser(&dialogParent);

    std::unique_ptr<QSplashScreen> screen;
    if (splash) {
        screen = vamora::ui::MakeSplash();
        screen->show();
        QApplication::processEvents();  // paint the splash before the window is built
    }
    vamora::ui::MainWindow window(services);
    // Message boxes get the window as parent as soon as it exists.
    messages.setParent(&window);
    dialogParent = &window;
    // The startup file is opened before the window is shown, while the splash may still be up.
    if (!file.isEmpty()) window.openStartupFile(file);

    // The splash stays a moment on an interactive start; a scripted start skips the wait.
    QTimer::singleShot(splash ? 2500 : 0, &window, [&] {
        // With --no-splash the pointer is empty and only the window is shown; the lambda captures
        // by reference, which holds because exec runs inside this scope.
        if (screen) screen->finish(&window);
        window.show();
    });
    const int code = QApplication::exec();
    // Settings are flushed once the event loop has ended, before the exit code is returned.
    settings.sync();
    return code;
}
