// Modal and time-history runs from the window: the questions before a run, the progress window
// and its "Stop Analysis", the mode and time lists, the dynamic-load dialog with its file
// imports, and the picture of a chosen time step.

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "analysis/analysis_runs.h"
#include "analysis/dynamic_step_points.h"
#include "draw/diagram_scales.h"
#include "frame_generator.h"
#include "model/counting_progress.h"
#include "model/drawing_scales.h"
#include "report/modal_dynamic_text.h"
#include "test_registry.h"
#include "ui/dialogs/analysis_progress_window.h"
#include "ui/dialogs/dynamic_load_dialog.h"
#include "ui/dialogs/dynamic_options_dialog.h"
#include "ui/dialogs/modes_dialog.h"
#include "ui/dialogs/number_edit.h"
#include "ui/dialogs/text_preview_dialog.h"
#include "ui/view/result_lists.h"
#include "window_fixture.h"

namespace vamora::uitest {

namespace {

// Gathers every entry's text in index order, so comparing the result with a QStringList checks
// both the entries and their count; an empty box gives an empty list.
QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The record file is used in two ways by the record test: read directly as a PEER record, and
// copied under a ".txt" name so that it goes through the text preview instead.
const std::string kRecord = std::string(VAMORA_EXAMPLES_DIR) + "/data/elcentro-1940-ns.at2";

}  // namespace

// Each private slot is one Qt Test function run by QTest::qExec. Each slot builds its own
// WindowFixture, so no window, model or settings state carries over from one test to the next.
class ModalDynamicTest : public QObject {
    Q_OBJECT

private slots:
    // With "DontAskForNumberOfModes" absent, the modal run starts at once. Once that setting is
    // written as false, ModesDialog must come first, and a typed 0 ends up as one computed mode.
    void modalRunAsksOnlyWhenTheSettingIsFalse() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("elcentro-frame.vmr"))));
        // No "DontAskForNumberOfModes": the run starts at once, with the progress window.
        f.action("actModalAnalysis")->trigger();
        QVERIFY(!f.window->findChild<ui::ModesDialog*>());
        QVERIFY(f.window->runner().running());
        auto* progress = f.window->findChild<ui::AnalysisProgressWindow*>();
        QVERIFY(progress && progress->isVisible());
        QCOMPARE(progress->windowTitle(), QStringLiteral("Modal Analysis"));
        f.waitForRun();
        // The expected list is built from the found modes and then compared against the requested
        // count, so the run must find exactly as many modes as were asked for.
        QVERIFY(f.model().Sistem.ProracunatModalSistem);
        QComboBox* modes = f.window->parts().lists->modes();
        QStringList expected;
        for (int i = 0; i < f.model().ModalResults->MFoundModes; ++i)
            expected << QString::fromStdString(ModeListItem(f.model(), i, '.'));
        QCOMPARE(expected.size(), f.model().Sistem.BrojModova);
        QCOMPARE(Items(modes), expected);
        QVERIFY(modes->isEnabled());
        QVERIFY(f.action("actDrawMod")->isChecked());
        QCOMPARE(f.window->view().IndexCrteza, icMod);

        // The value present and false: the dialog comes first, and 0 modes becomes 1.
        f.settings.writeBool("DontAskForNumberOfModes", false);
        f.action("actModalAnalysis")->trigger();
        auto* ask = f.window->findChild<ui::ModesDialog*>();
        QVERIFY(ask && ask->isVisible());
        QVERIFY(!f.window->runner().running());
        // Selecting all first makes the typed text replace the old value. The 'x' is rejected by
        // the edit, so only "0" remains, and the run later clamps 0 to 1 mode.
        ask->edtBrojModova->selectAll();
        QTest::keyClicks(ask->edtBrojModova, QStringLiteral("x0"));  // the letter is refused
        QCOMPARE(ask->edtBrojModova->text(), QStringLiteral("0"));
        ask->btnOK->click();
        QVERIFY(f.window->runner().running());
        f.waitForRun();
        QCOMPARE(f.model().Sistem.BrojModova, 1);
        QCOMPARE(f.model().ModalResults->MFoundModes, 1);
        QCOMPARE(modes->count(), 1);
        // Answering the dialog leaves the stored setting unchanged, so the question will be asked
        // again next time.
        QCOMPARE(f.settings.readBool("DontAskForNumberOfModes"), std::optional<bool>(false));
    }

    // A frame of 100 storeys by 100 bays makes the modal run long enough for the 50 ms press to
    // land while it is still running. Timer ticks counted during the run show that the event loop
    // kept processing events throughout.
    void stopAnalysisDuringTheModalRunOfALargeFrame() {
        QTemporaryDir dir;
        bench::FrameOptions options;
        options.storeys = 100;
        options.bays = 100;
        TModel frame = bench::GenerateFrame(options);
        bench::AddFloorMassesAndGroundMotion(frame, 10, 10, 100);
        const std::string path = dir.filePath(QStringLiteral("frame.vmr")).toStdString();
        // The check expects WriteProject to return a false value when the project is written.
        QVERIFY(!WriteProject(frame, path));
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(path)));
        ui::AnalysisRunner& runner = f.window->runner();

        int ticksWhileRunning = 0;
        QTimer timer;
        timer.setInterval(5);
        // The lambda captures locals by reference. This holds up because both timers are declared
        // after the values they read, so the timers are destroyed first when the function returns.
        connect(&timer, &QTimer::timeout, this, [&] {
            if (runner.running()) ++ticksWhileRunning;
        });
        QElapsedTimer clock;
        qint64 pressedAt = -1;
        // "Stop Analysis" is pressed with the mouse once the run is under way.
        QTimer press;
        press.setSingleShot(true);
        press.setInterval(50);
        connect(&press, &QTimer::timeout, this, [&] {
            auto* w = f.window->findChild<ui::AnalysisProgressWindow*>();
            QVERIFY(w && runner.running());
            pressedAt = clock.elapsed();
            QTest::mouseClick(w->lblStop, Qt::LeftButton);
        });
        // The tick timer and the clock start before the trigger, so the whole run is measured. The
        // press timer starts after the trigger, so its 50 ms counts from the start of the run.
        timer.start();
        clock.start();
        f.action("actModalAnalysis")->trigger();
        press.start();
        f.waitForRun();
        timer.stop();
        qInfo("answered a stop in %lld ms; %d timer ticks during the run",
              static_cast<long long>(clock.elapsed() - pressedAt), ticksWhileRunning);

        QVERIFY(pressedAt >= 0);
        QVERIFY(ticksWhileRunning >= 1);
        // A stopped run must leave no modal results. The lists fall back to their placeholders
        // "MODE1" and "0.00", the mode list is disabled, the picture returns to the structure, and
        // the action can be used again.
        QVERIFY(f.messages.contains(StoppedMessage(AnalysisKind::Modal)));
        QVERIFY(!f.model().Sistem.ProracunatModalSistem);
        QVERIFY(!f.model().ModalResults);
        QVERIFY(!f.window->findChild<ui::AnalysisProgressWindow*>() ||
                !f.window->findChild<ui::AnalysisProgressWindow*>()->isVisible());
        const ui::ResultLists& lists = *f.window->parts().lists;
        QCOMPARE(Items(lists.modes()), QStringList{QStringLiteral("MODE1")});
        QVERIFY(!lists.modes()->isEnabled());
        QCOMPARE(Items(lists.timeSteps()), QStringList{QStringLiteral("0.00")});
        QCOMPARE(f.window->view().IndexCrteza, icKonstr);
        QVERIFY(f.action("actModalAnalysis")->isEnabled());
    }

    // Each case puts one bad value into one field, presses OK, and expects its message while the
    // dialog stays open and no run starts. The field is then restored, so every later case fails
    // only on its own field.
    void optionsAskedBeforeTheTimeHistoryRefuseUnusableValues() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("elcentro-frame.vmr"))));
        f.settings.writeBool("DontAskForDynOp", false);
        f.action("actRunDinAn")->trigger();
        auto* d = f.window->findChild<ui::DynamicOptionsDialog*>();
        QVERIFY(d && d->isVisible());
        QVERIFY(d->edtNumberOfModes->isEnabled());  // no modes yet
        struct Case {
            ui::NumberEdit* field;
            const char* typed;
            const char* message;
        };
        const Case cases[] = {
            {d->edtDRatio, "1", "Damping ratio must be at least 0 and less than 1."},
            {d->edtTimeStep, "0", "Time step must be positive."},
            {d->edtNumberOfTimeSteps, "0", "Number of time steps must be between 1 and 32767."},
            {d->edtNumberOfModes, "0", "Number of modes must be between 1 and 32767."},
        };
        // The cases cover a damping ratio of 1 (the limit is below 1), a zero time step, and zero
        // counts for both the step and mode fields.
        for (const Case& c : cases) {
            const QString kept = c.field->text();
            c.field->setText(QString::fromLatin1(c.typed));
            d->btnOK->click();
            QCOMPARE(f.messages.last(), std::string(c.message));
            QVERIFY(d->isVisible());
            QVERIFY(!f.window->runner().running());
            c.field->setText(kept);
        }
        // Fifty steps give 51 list entries, because the list also holds time 0.00.
        d->edtNumberOfTimeSteps->setText(QStringLiteral("50"));
        d->btnOK->click();
        QCOMPARE(f.model().Sistem.BrTimeStep, 50);
        QVERIFY(f.window->runner().running());
        f.waitForRun();
        const ui::ResultLists& lists = *f.window->parts().lists;
        QCOMPARE(lists.timeSteps()->count(), 51);

        // "Clear " discards the modes and the time history built on them.
        f.action("actDinAnOpcije")->trigger();
        auto* again = f.window->findChildren<ui::DynamicOptionsDialog*>().last();
        QVERIFY(again->isVisible() && !again->edtNumberOfModes->isEnabled());
        again->btnClear->click();
        QVERIFY(again->edtNumberOfModes->isEnabled());
        QVERIFY(!f.model().Sistem.ProracunatModalSistem && !f.model().Sistem.ProracunatDinSistem);
        QCOMPARE(Items(lists.modes()), QStringList{QStringLiteral("MODE1")});
        QCOMPARE(Items(lists.timeSteps()), QStringList{QStringLiteral("0.00")});
        QCOMPARE(Items(lists.results()).last(), QStringLiteral("RES EMPTY"));
    }

    // The same record is imported first through the text preview and then as a PEER file. Both
    // imports must give identical points, and scaling then changes only the values.
    void recordThroughThePreviewAndAsAPeerFile() {
        WindowFixture f;
        f.action("actDinOpt")->trigger();
        auto* d = f.window->findChild<ui::DynamicLoadDialog*>();
        QVERIFY(d && d->isVisible());

        // The record under another name goes through the text preview: Space, interval 0.02.
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("elcentro.txt"));
        QVERIFY(QFile::copy(QString::fromStdString(kRecord), copy));
        // The queued path answers the file chooser that openFile shows. openFile returns the
        // follow-up dialog it opened, which here is the text preview.
        f.chooserAnswers.push_back(copy.toStdString());
        auto* preview = qobject_cast<ui::TextPreviewDialog*>(d->openFile());
        QVERIFY(preview && preview->rbSpace->isChecked());
        QTest::keyClicks(preview->edtInterval, QStringLiteral("0.02"));
        preview->btnImport->click();
        const std::vector<TTimeValue> typed = d->table();
        QCOMPARE(typed.size(), std::size_t{1559});
        // There are 1559 points, but the grid has 1560 rows because it keeps one empty row at the
        // end.
        QCOMPARE(d->stgFunc->rowCount(), 1560);  // and the empty row

        // As a PEER record it needs no interval; it says what it read and asks for the scale.
        d->clearTable();
        // Given the original PEER file, the importer takes the interval and units from the file
        // itself and asks only for a scale.
        f.chooserAnswers.push_back(kRecord);
        auto* ask = qobject_cast<QInputDialog*>(d->openFile());
        QVERIFY(ask);
        QVERIFY(ask->labelText().contains(QStringLiteral("1559 points at 0.02 s, units g")));
        // The proposed scale is g in m/s², formatted with the current locale to 10 significant
        // digits.
        QCOMPARE(ask->textValue(), QLocale().toString(9.80665, 'g', 10));
        // A scale of 1 leaves the values as read, which is why they must match the text import
        // exactly.
        ask->setTextValue(QStringLiteral("1"));
        ask->accept();
        QCOMPARE(d->table().size(), typed.size());
        for (std::size_t i = 0; i < typed.size(); ++i) {
            QCOMPARE(d->table()[i].Time, typed[i].Time);
            QCOMPARE(d->table()[i].Value, typed[i].Value);
        }

        // Scale 9.80665: the values only.
        auto* scale = d->askScale();
        scale->setTextValue(QStringLiteral("9.80665"));
        scale->accept();
        for (std::size_t i = 0; i < typed.size(); ++i) {
            QCOMPARE(d->table()[i].Time, typed[i].Time);
            QCOMPARE(d->table()[i].Value, typed[i].Value * 9.80665);
        }

        // Define as "Acceleration": the type is locked, and only one such load exists.
        d->cboLoadType->setCurrentIndex(1);
        emit d->cboLoadType->activated(1);
        QCOMPARE(Items(d->cboSlucaj), QStringList{QStringLiteral("Mass Mx")});
        QVERIFY(!d->cboSlucaj->isEnabled());
        d->btnDefine->click();
        QCOMPARE(f.model().DinamickoOpterecenje.size(), std::size_t{1});
        QCOMPARE(f.model().Sistem.DinLoadType, 1);
        QCOMPARE(f.model().DinamickoOpterecenje[0].Naziv, std::string("Mass Mx"));
        QVERIFY(d->btnLock->isChecked());
        QVERIFY(!d->cboLoadType->isEnabled());
        QVERIFY(!d->btnDefine->isEnabled());
        QCOMPARE(d->lstDinOpt->count(), 1);
        // Raising the lock asks; "No" keeps the load and the lock.
        f.messages.scriptedAnswers = {Answer::No};
        d->btnLock->click();
        QVERIFY(f.messages.contains("All dynamic loads will be deleted! Continue anyway?"));
        QVERIFY(d->btnLock->isChecked());
        QCOMPARE(f.model().DinamickoOpterecenje.size(), std::size_t{1});
        // "Yes" deletes it and frees the type.
        f.messages.scriptedAnswers = {Answer::Yes};
        d->btnLock->click();
        QVERIFY(f.model().DinamickoOpterecenje.empty());
        QVERIFY(!d->btnLock->isChecked());
        QVERIFY(d->cboLoadType->isEnabled() && d->btnDefine->isEnabled());
        QVERIFY(d->table().empty());
    }

    // The copy taken before the run holds only the input. It is analysed again outside the window,
    // and the window's picture for step 12 must match, pixel for pixel, the picture drawn from
    // that copy.
    void timeStepListAndThePictureOfAStep() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("elcentro-frame.vmr"))));
        TModel reference = f.model();  // the input, analysed again below outside the window
        f.action("actRunDinAn")->trigger();
        QCOMPARE(f.window->findChild<ui::AnalysisProgressWindow*>()->windowTitle(),
                 QStringLiteral("Dynamic Analysis"));
        f.waitForRun();
        QVERIFY(f.model().Sistem.ProracunatDinSistem);
        const ui::ResultLists& lists = *f.window->parts().lists;
        QComboBox* steps = lists.timeSteps();
        const TSistem& s = f.model().Sistem;
        QCOMPARE(steps->count(), s.BrTimeStep + 1);
        QCOMPARE(steps->itemText(0), QStringLiteral("0.00"));
        // Entry i shows i times the time step with two decimals. With a 0.02 s step, entry 12
        // would read "0.24".
        QCOMPARE(steps->itemText(12), QString::number(12 * s.TimeStep, 'f', 2));
        QVERIFY(steps->isEnabled());
        QCOMPARE(lists.results()->itemText(lists.results()->count() - 1),
                 QStringLiteral("DYNAMIC"));
        QVERIFY(lists.dynamicShown());
        QCOMPARE(f.window->view().IndexCrteza, icDefLinija);
        // The time history found its own modes.
        QVERIFY(s.ProracunatModalSistem);
        QCOMPARE(lists.modes()->count(), f.model().ModalResults->MFoundModes);

        // Choosing an entry in the list sets the view's TimeStep to the same index.
        steps->setCurrentIndex(12);
        QCOMPARE(f.window->view().TimeStep, 12);
        // What the command line draws for --step 12: its own run, the points of step 12 and
        // the diagram scales of those points.
        RecordingMessages msg;
        CountingProgress progress;
        QVERIFY(Run(reference, AnalysisKind::Dynamic, msg, progress));
        const DynamicStepPoints points = DynamicPointsAt(reference, 12, msg);
        QVERIFY(points.complete);
        const auto scales = ResultDiagramScales(reference, points.table, 0);
        QVERIFY(scales);
        SetDiagramScales(reference, *scales);
        // Converting to one pixel format means the comparison depends only on pixel content.
        const QImage shown =
            f.area()->picture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(shown == ReferencePicture(reference, f.window->view(), f.area()->size()));
        // Another step draws another picture.
        steps->setCurrentIndex(40);
        // A different step must change the drawn picture, which shows that the step choice
        // actually reaches the drawing.
        QVERIFY(f.area()->picture().convertToFormat(QImage::Format_ARGB32_Premultiplied) != shown);
    }
};

// Registration adds a factory for this class to the registry that main loops over, so the class
// can also be run alone by giving its name as the first argument.
VAMORA_REGISTER_UI_TEST(ModalDynamicTest)

}  // namespace vamora::uitest

#include "modal_dynamic_test.moc"
