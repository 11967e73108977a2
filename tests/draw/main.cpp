// Runs every registered drawing test class on the offscreen platform.

#include <QGuiApplication>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "test_registry.h"

int main(int argc, char** argv) {
    // A platform already set in the environment is kept; otherwise offscreen lets the drawing
    // tests paint without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int failures = 0;
    for (const auto& make : vamora::drawtest::Registry()) {
        std::unique_ptr<QObject> test(make());
        // Failure counts are summed so every class still runs and any failure gives a failing
        // exit.
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
