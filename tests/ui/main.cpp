// Runs every registered window test class on the offscreen platform.

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "test_registry.h"
#include "ui/resources.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vamora::ui::InitResources();
    // "vamora_ui_tests ClassName [Qt Test options]" runs one class only.
    QString only;
    if (argc > 1 && argv[1][0] != '-') {
        only = QString::fromLocal8Bit(argv[1]);
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    int failures = 0;
    for (const auto& make : vamora::uitest::Registry()) {
        std::unique_ptr<QObject> test(make());
        const QString name = QString::fromLatin1(test->metaObject()->className());
        if (!only.isEmpty() && !name.endsWith(QLatin1String("::") + only)) continue;
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
