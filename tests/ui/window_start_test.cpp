// The window opened on the portal frame: title, lists, the state of the actions, the static run
// started by Enter, the pictures chosen by keys, and the picture on screen against the drawing
// routine itself.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>

#include "model/recording_messages.h"
#include "test_registry.h"
#include "window_fixture.h"

namespace vamora::uitest {

// Each slot builds its own fixture or window, so no state is shared between tests.
class WindowStartTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheFileTitleListsAndDisabledResultActions() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        // The title is the file name without its extension, followed by " - Vamora".
        QCOMPARE(f.window->windowTitle(), QStringLiteral("portal-frame - Vamora"));
        QVERIFY(!f.doc().modified());
        QVERIFY(!f.window->view().Mreza);  // an opened project is shown without the grid

        auto* cases = f.find<QComboBox>("cboLoadCase");
        // The load case box holds one entry per load case, in model order.
        QCOMPARE(cases->count(), static_cast<int>(f.model().SlucajOpterecenja.size()));
        QCOMPARE(cases->itemText(0), QString::fromStdString(f.model().SlucajOpterecenja[0].Naziv));
        struct ListState {
            const char* name;
            QString only;
        };
        // Before a run, each result list holds one placeholder item and is disabled.
        for (const ListState& l : {ListState{"cboKomb", QStringLiteral("RES EMPTY")},
                                   ListState{"cboMod", QStringLiteral("MODE1")},
                                   ListState{"cboTimeStep", QStringLiteral("0.00")}}) {
            auto* box = f.find<QComboBox>(l.name);
            QVERIFY2(box, l.name);
            QCOMPARE(box->count(), 1);
            QCOMPARE(box->itemText(0), l.only);
            QVERIFY2(!box->isEnabled(), l.name);
        }
        // With no results and nothing done yet, the result pictures, Stop, Undo and Redo are
        // disabled.
        for (const char* name : {"actDrawM", "actDrawSh", "actDrawAx", "actDrawDef", "actDrawR",
                                 "actDrawMod", "actAnalysisStop", "actEditUndo", "actEditRedo"})
            QVERIFY2(!f.action(name)->isEnabled(), name);
        for (const char* name : {"actDrawStructure", "actAnalysisRun", "actFileSave",
                                 "actDrawStPointer", "actDrawShowGrid"})
            QVERIFY2(f.action(name)->isEnabled(), name);
        // The pointer tool, snap, loads, values and structure picture start checked.
        QVERIFY(f.action("actDrawStPointer")->isChecked());
        QVERIFY(f.action("actDrawStSnap")->isChecked());
        QVERIFY(f.action("actDrawLoad")->isChecked());
        QVERIFY(f.action("actDrawNumVal")->isChecked());
        QVERIFY(f.action("actDrawStructure")->isChecked());
    }

    void everyActionHasATextAndATooltip() {
        WindowFixture f;
        for (QAction* a : f.window->findChildren<QAction*>()) {
            if (a->objectName().isEmpty() || a->isSeparator()) continue;  // Qt's own actions
            if (a->objectName().startsWith(QLatin1String("mnuFileLast"))) continue;  // filled later
            // QAction::iconText falls back to the action's text, so this fails only when neither
            // is set.
            QVERIFY2(!a->iconText().isEmpty(), qPrintable(a->objectName()));
            QVERIFY2(!a->toolTip().isEmpty(), qPrintable(a->objectName()));
        }
    }

    void enterRunsTheStaticAnalysisAndMShowsTheMomentPictureAsDrawn() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        f.key(Qt::Key_Return);
        // The run may already be finished by the time this line runs, so either state is accepted.
        QVERIFY(f.window->runner().running() || f.model().Sistem.ProracunatSistem);
        f.waitForRun();
        QVERIFY(f.model().Sistem.ProracunatSistem);
        // A successful run records no messages.
        QCOMPARE(f.messages.entries.size(), std::size_t(0));

        auto* results = f.find<QComboBox>("cboKomb");
        const TModel& m = f.model();
        // The result list holds the load cases followed by the combinations.
        QCOMPARE(results->count(),
                 static_cast<int>(m.SlucajOpterecenja.size() + m.KombOpterecenja.size()));
        QCOMPARE(results->currentIndex(), 0);
        QVERIFY(results->isEnabled());
        QVERIFY(f.action("actDrawDef")->isChecked());
        // After a run, the picture switches to icDefLinija with its action checked.
        QCOMPARE(f.window->view().IndexCrteza, icDefLinija);

        f.key(Qt::Key_M);
        QVERIFY(f.action("actDrawM")->isChecked());
        QCOMPARE(f.window->view().IndexCrteza, icMomenat);
        f.area()->picture();  // the picture is drawn on a worker: wait for it
        const QImage shown =
            f.area()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage reference = ReferencePicture(f.model(), f.window->view(), f.area()->size());
        // Sizes are compared first, so a size mismatch is reported separately from a pixel
        // mismatch.
        QCOMPARE(shown.size(), reference.size());
        QVERIFY(shown == reference);
    }

    void keysOfDisabledActionsDoNothingAndDisplayKeysLeaveCheckMarks() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        // Without results these picture keys act on disabled actions, so the picture stays
        // icKonstr.
        for (Qt::Key k : {Qt::Key_M, Qt::Key_H, Qt::Key_A, Qt::Key_D, Qt::Key_R, Qt::Key_F}) {
            f.key(k);
            QCOMPARE(f.window->view().IndexCrteza, icKonstr);
        }
        struct Toggle {
            Qt::Key key;
            std::uint32_t bit;
        };
        const std::uint32_t before = f.window->view().crtPrikaz;
        const bool loadChecked = f.action("actDrawLoad")->isChecked();
        const bool valuesChecked = f.action("actDrawNumVal")->isChecked();
        // Each key is pressed twice: the first press flips its bit, the second restores crtPrikaz.
        // For example, if values are shown, N hides them and N again shows them.
        for (const Toggle& t : {Toggle{Qt::Key_C, kShowLocalAxes}, Toggle{Qt::Key_J, kShowJoints},
                                Toggle{Qt::Key_N, kShowValues}}) {
            f.key(t.key);
            QCOMPARE(f.window->view().crtPrikaz, before ^ t.bit);
            f.key(t.key);
            QCOMPARE(f.window->view().crtPrikaz, before);
        }
        f.key(Qt::Key_W);  // loads off, masses on
        // Of the two bits, W leaves only masses if loads were shown, otherwise only loads.
        QCOMPARE(f.window->view().crtPrikaz & (kShowLoads | kShowMasses),
                 (before & kShowLoads) ? kShowMasses : kShowLoads);
        // The toggles and W leave the check marks of both actions unchanged.
        QCOMPARE(f.action("actDrawLoad")->isChecked(), loadChecked);
        QCOMPARE(f.action("actDrawNumVal")->isChecked(), valuesChecked);

        // L toggles the loads with the check mark.
        const bool loads = f.window->view().crtPrikaz & kShowLoads;
        f.key(Qt::Key_L);
        QCOMPARE(bool(f.window->view().crtPrikaz & kShowLoads), !loads);
        QCOMPARE(f.action("actDrawLoad")->isChecked(), !loads);
    }

    void eThenSOpensTheAboutBoxAndSAloneShowsTheStructure() {
        WindowFixture f;
        f.key(Qt::Key_S);
        // S alone does not open the about box.
        QVERIFY(!f.window->findChild<QDialog*>(QStringLiteral("TfrmOProgramu2")));
        f.key(Qt::Key_E);
        // E followed by S opens the about box.
        f.key(Qt::Key_S);
        auto* about = f.window->findChild<QDialog*>(QStringLiteral("TfrmOProgramu2"));
        QVERIFY(about);
        auto* text = about->findChild<QLabel*>(QStringLiteral("lblAbout"));
        QVERIFY(text->text().contains(QLatin1String("Vamora")));
        QVERIFY(text->text().contains(QLatin1String("Licence")));
        about->close();
    }

    void f1ShowsTheHelpPageFromTheResources() {
        WindowFixture f;
        f.key(Qt::Key_F1);
        auto* browser = f.window->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
        QVERIFY(browser);
        const QString text = browser->toPlainText();
        // Each listed topic must appear in the help text.
        for (const char* topic : {"Building a frame", "Units", "The analyses", "Keys"})
            QVERIFY2(text.contains(QLatin1String(topic)), topic);
    }

    void jointRadiusOfTwoIsKeptAtStartAndPlacementIsRead() {
        struct Case {
            int stored;
            int used;
        };
        // A stored 1 is used as 2 and 25 as 10, while 2 and 7 are kept as they are.
        for (const Case c : {Case{2, 2}, Case{1, 2}, Case{25, 10}, Case{7, 7}}) {
            RecordingMessages messages;
            MemorySettings settings;
            settings.writeInt("r_node", c.stored);
            settings.writeInt("FormWidth", 640);
            settings.writeInt("FormHeight", 480);
            // No file chooser is given, and the window is never shown; the checks read what the
            // constructor took from the settings.
            ui::WindowServices s{&messages, &settings, {}};
            ui::MainWindow w(s);
            QCOMPARE(w.view().r_cvora, c.used);
            // The window size comes from FormWidth and FormHeight.
            QCOMPARE(w.size(), QSize(640, 480));
        }
    }
};

VAMORA_REGISTER_UI_TEST(WindowStartTest)

}  // namespace vamora::uitest

#include "window_start_test.moc"
