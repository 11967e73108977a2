// The static run of a large frame happens off the GUI thread: while it runs, timers fire and the
// progress the worker reports reaches the window mid-run.

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <set>

#include "frame_generator.h"
#include "test_registry.h"
#include "window_fixture.h"

namespace vamora::uitest {

class ResponsivenessTest : public QObject {
    Q_OBJECT

private slots:
    void theEventLoopAnswersDuringTheRunOfAHundredByHundredFrame() {
        QTemporaryDir dir;
        bench::FrameOptions options;
        options.storeys = 100;
        options.bays = 100;
        const std::string path = dir.filePath(QStringLiteral("frame100.vmr")).toStdString();
        QVERIFY(!WriteProject(bench::GenerateFrame(options), path));

        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(path)));
        ui::AnalysisRunner& runner = f.window->runner();

        int ticksWhileRunning = 0;
        std::set<int> midRunPositions;  // progress seen strictly between start and end
        QElapsedTimer clock;
        qint64 last = 0, longestGap = 0;
        QTimer timer;
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, [&] {
            if (!runner.running()) return;
            ++ticksWhileRunning;
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        connect(&runner, &ui::AnalysisRunner::progressChanged, this, [&](int pos, int max) {
            if (runner.running() && pos > 0 && pos < max) midRunPositions.insert(pos);
        });
        clock.start();
        timer.start();
        const qint64 beforeKey = clock.elapsed();
        f.key(Qt::Key_Return);
        qInfo("Enter handled in %lld ms", static_cast<long long>(clock.elapsed() - beforeKey));
        last = clock.elapsed();  // gaps are counted from the start of the run
        QVERIFY(runner.running());
        // Editing waits for the run; the window itself answers.
        QVERIFY(!f.action("actDrawStJoint")->isEnabled());
        QVERIFY(f.action("actAnalysisStop")->isEnabled());
        f.waitForRun();
        timer.stop();
        qInfo("timer ticks during the run: %d, longest gap between ticks: %lld ms",
              ticksWhileRunning, static_cast<long long>(longestGap));

        QVERIFY(f.model().Sistem.ProracunatSistem);
        QVERIFY(ticksWhileRunning >= 1);
        QVERIFY(!midRunPositions.empty());
        QVERIFY(f.action("actDrawStJoint")->isEnabled());
        QVERIFY(f.action("actDrawDef")->isChecked());
    }
};

VAMORA_REGISTER_UI_TEST(ResponsivenessTest)

}  // namespace vamora::uitest

#include "responsiveness_test.moc"
