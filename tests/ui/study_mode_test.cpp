// The study window driven as a student drives it: tiles clicked, step buttons pressed, the
// equation numbers edited in their dialog, and the main window's results afterwards.

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <cmath>

#include "analysis/static_run.h"
#include "analysis/study_fixture.h"  // tests/analysis: the portal of the core tests
#include "model/counting_progress.h"
#include "report/study_text.h"
#include "test_registry.h"
#include "ui/study/dof_edit_dialog.h"
#include "ui/study/element_tiles.h"
#include "ui/study/matrix_pattern_view.h"
#include "ui/study/study_help_window.h"
#include "ui/study/study_mode_window.h"
#include "window_fixture.h"

namespace vamora::uitest {

namespace {

// Replaces the document's whole model with `model` in one structural edit, so each study starts
// from exactly the given structure. QVERIFY here returns from this helper only: the test is marked
// failed, but the caller goes on.
void Load(WindowFixture& f, const TModel& model) {
    QVERIFY(f.doc().apply(QStringLiteral("Study model"), EditKind::Structure,
                          [&model](TModel& m, Messages&) {
                              // `model` is captured by reference, so the caller's model has to
                              // stay alive for as long as apply uses the lambda.
                              m = model;
                              return true;
                          }));
}

// Opens the study through its menu action, as a user would, then finds the window among the main
// window's children. It returns null when the action opened nothing, and withoutLoadsNothingOpens
// relies on that.
ui::StudyModeWindow* Open(WindowFixture& f) {
    f.action("actAnalysisRunStudy")->trigger();
    return f.window->findChild<ui::StudyModeWindow*>();
}

// Searches every child of `w` by object name and gives null when no button has that name.
QPushButton* Button(QWidget* w, const char* name) {
    return w->findChild<QPushButton*>(QString::fromLatin1(name));
}

/// Clicks a button that must be visible and enabled.
void Click(QWidget* w, const char* name) {
    QPushButton* b = Button(w, name);
    // The button name is the failure message, so a report says which button was missing, hidden or
    // disabled.
    QVERIFY2(b, name);
    QVERIFY2(b->isVisible() && b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton);
}

void ClickTile(ui::StudyModeWindow* w, int member) {
    ui::ElementTiles* tiles = w->tiles();
    // The tile is scrolled into view first. The rectangle must be non-empty before it is clicked
    // at its centre, and afterwards the session must have that member selected.
    tiles->ensureVisible(member);
    const QRect r = tiles->tileRect(member);
    QVERIFY(!r.isEmpty());
    QTest::mouseClick(tiles, Qt::LeftButton, Qt::NoModifier, r.center());
    QCOMPARE(w->session().selected(), member);
}

void AllSteps(ui::StudyModeWindow* w, int member, const char* prefix) {
    ClickTile(w, member);
    // Presses the member's four step buttons in order, naming them prefix plus 1 to 4. For
    // example, "btnStep" gives btnStep1 to btnStep4, and "btnPostStep" gives btnPostStep1 to
    // btnPostStep4.
    for (int n = 1; n <= 4; ++n)
        Click(w, QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n).toLatin1().constData());
}

void Shot(QWidget* w, const char* name) {
    const QString dir = qEnvironmentVariable("VAMORA_SCREENSHOT_DIR");
    // Screenshots are written only when VAMORA_SCREENSHOT_DIR is set, so ordinary runs leave no
    // files behind; the directory is created if it is missing.
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    // Without a window manager a maximised window keeps no size of its own: the size of a
    // 1600 x 1000 screen.
    if (w->windowState() & Qt::WindowMaximized) {
        w->resize(1600, 1000);
        // Lets the events queued by the resize run before the window is grabbed.
        QTest::qWait(0);
    }
    // The file is named dir/name.png; for example, "study-help" becomes study-help.png in that
    // directory.
    w->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

/// Joint displacements, reactions and member end forces equal those of the static run, to
/// 1e-12 of the largest value of each kind.
void ExpectStaticResults(const TModel& actual, const TModel& input) {
    // The reference is a copy of the input solved by the static analysis. The window's results are
    // therefore checked against an independent run on the same structure.
    TModel reference = input;
    RecordingMessages msg;
    CountingProgress progress;
    QVERIFY(StaticAnalysis(reference, msg, progress));
    // scale[0] holds the largest displacement, scale[1] the largest reaction and scale[2] the
    // largest member end force, all in absolute value. If the largest displacement is 0.02, for
    // instance, displacements may differ by at most 2e-14. A kind that is zero everywhere allows
    // no difference at all.
    double scale[3] = {};
    for (const TCvor& c : reference.Konstrukcija.Cvor)
        for (std::size_t k = 0; k < c.u.size(); ++k) {
            scale[0] = std::max({scale[0], std::fabs(c.u[k]), std::fabs(c.v[k])});
            scale[1] = std::max({scale[1], std::fabs(c.ReaktSilaX[k]), std::fabs(c.ReaktSilaY[k])});
        }
    for (const TStap& s : reference.Konstrukcija.Stap)
        for (const TVektor6& f : s.Fres)
            for (double x : f)
                scale[2] = std::max(scale[2], std::fabs(x));
    // The loops run over the reference joints, and each joint's array sizes are compared before
    // any values are read.
    for (std::size_t j = 0; j < reference.Konstrukcija.Cvor.size(); ++j) {
        const TCvor& a = actual.Konstrukcija.Cvor[j];
        const TCvor& b = reference.Konstrukcija.Cvor[j];
        QCOMPARE(a.u.size(), b.u.size());
        for (std::size_t k = 0; k < b.u.size(); ++k) {
            QVERIFY(std::fabs(a.u[k] - b.u[k]) <= 1e-12 * scale[0]);
            QVERIFY(std::fabs(a.v[k] - b.v[k]) <= 1e-12 * scale[0]);
            QVERIFY(std::fabs(a.ReaktSilaY[k] - b.ReaktSilaY[k]) <= 1e-12 * scale[1]);
        }
    }
    // Each Fres entry is a TVektor6, so its six end-force components are compared one by one
    // against the same tolerance.
    for (std::size_t i = 0; i < reference.Konstrukcija.Stap.size(); ++i) {
        const TStap& a = actual.Konstrukcija.Stap[i];
        const TStap& b = reference.Konstrukcija.Stap[i];
        QCOMPARE(a.Fres.size(), b.Fres.size());
        for (std::size_t k = 0; k < b.Fres.size(); ++k)
            for (std::size_t n = 0; n < 6; ++n)
                QVERIFY(std::fabs(a.Fres[k][n] - b.Fres[k][n]) <= 1e-12 * scale[2]);
    }
}

}  // namespace

class StudyModeTest : public QObject {
    Q_OBJECT

private slots:
    // Walks the portal through every stage. It checks the hint text, the hint target and the
    // current tab after each stage, and at the end checks that the main window holds the static
    // run's results and the deformed-shape drawing.
    void walkThroughGivesTheStaticResults() {
        WindowFixture f;
        const TModel portal = test::StudyPortal();
        Load(f, portal);
        ui::StudyModeWindow* w = Open(f);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QCOMPARE(w->objectName(), QStringLiteral("TfStudyMode"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Study Mode"));
        auto* tabs = w->findChild<QTabWidget*>(QStringLiteral("pgcSystem"));

        // Member 2 goes first, so members need not be processed in index order; its element matrix
        // then shows six non-empty lines.
        AllSteps(w, 2, "btnStep");
        auto* matrix = w->findChild<QPlainTextEdit*>(QStringLiteral("memElMatrix"));
        QCOMPARE(matrix->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 6);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblProcessed"))->text(),
                 QStringLiteral("Processed: True"));
        AllSteps(w, 0, "btnStep");
        // No hint is given while member 1 has not been added.
        QVERIFY(w->lastHint().isEmpty());  // a member is still missing
        AllSteps(w, 1, "btnStep");
        Shot(w, "study-assembled");
        // Once all three members are added, the hint names nodal forces, points at
        // btnAddNodalLoads and has switched the system tabs to index 1.
        QCOMPARE(w->lastHint(),
                 QString::fromStdString(SuggestionHint(StudySuggestion::AddNodalForces)));
        QCOMPARE(w->lastHintTarget(), Button(w, "btnAddNodalLoads"));
        QCOMPARE(tabs->currentIndex(), 1);
        // Tab 0 is brought back only for the matrix screenshot.
        tabs->setCurrentIndex(0);
        Shot(w, "study-matrix");
        Click(w, "btnAddNodalLoads");
        // Each stage button moves the hint target on to the next button: support displacements,
        // then solving.
        QCOMPARE(w->lastHintTarget(), Button(w, "btnSupportDisplVect"));
        QCOMPARE(tabs->currentIndex(), 2);
        Click(w, "btnSupportDisplVect");
        QCOMPARE(w->lastHintTarget(), Button(w, "btnSolveEquations"));
        Click(w, "btnSolveEquations");
        QVERIFY(w->session().solved());
        // After solving, only the post-processing panel is visible; the pre-processing panel and
        // the element prints are hidden.
        QVERIFY(!w->findChild<QWidget*>(QStringLiteral("pnlPreProcessing"))->isVisible());
        QVERIFY(w->findChild<QWidget*>(QStringLiteral("pnlPostProcessing"))->isVisible());
        QVERIFY(!w->findChild<QWidget*>(QStringLiteral("pnlElementPrints"))->isVisible());
        QCOMPARE(w->lastHint(),
                 QString::fromStdString(SuggestionHint(StudySuggestion::PostProcess)));
        // Post-processing steps also accept the members in any order, here 1, 2 and then 0.
        for (int i : {1, 2, 0})
            AllSteps(w, i, "btnPostStep");
        auto* along = w->findChild<QPlainTextEdit*>(QStringLiteral("memElLoadVector"));
        // The load-vector memo starts with the first load case's name on its own line.
        QVERIFY(along->toPlainText().startsWith(QStringLiteral("CASE1\n")));
        Shot(w, "study-postprocessed");
        QVERIFY(f.messages.entries.empty());

        Click(w, "btnClose");
        // qWait(0) lets the close and any deferred deletion happen, so the check accepts either a
        // deleted window or a hidden one.
        QTest::qWait(0);
        QVERIFY(!f.window->findChild<ui::StudyModeWindow*>() || !w->isVisible());
        // A completed study leaves the system marked as computed and statically solved, and the
        // view switched to deformed lines with actDrawDef checked.
        QVERIFY(f.model().Sistem.ProracunatSistem);
        QVERIFY(f.model().Sistem.PrStaticOK);
        ExpectStaticResults(f.model(), portal);
        QCOMPARE(f.window->view().IndexCrteza, icDefLinija);
        QVERIFY(f.action("actDrawDef")->isChecked());
        QVERIFY(f.messages.entries.empty());
        QTest::qWait(20);
        Shot(f.window.get(), "main-after-study");
    }

    // Checks the rules on step order, the DOF editor locking after the first addition, solving
    // waiting for every member, and that closing an unfinished study clears the results of an
    // earlier run.
    void stepsInOrderAndClosingEarly() {
        WindowFixture f;
        test::Builder b;
        b.Type(2e8, 0.01, 1e-4);
        b.Joint(0, 0, 1, 1, 1);
        b.Joint(3, 0);
        b.Joint(6, 0, 0, 1, 0);
        b.Member(0, 1);
        b.Member(1, 2);
        b.JointLoad(1, 0, 0, -10);
        Load(f, b.m);
        // Results of an earlier run are gone when the study ends unfinished.
        f.action("actAnalysisRun")->trigger();
        // The study action stays disabled while the normal run is in progress, and only becomes
        // enabled again after waitForRun.
        QVERIFY(!f.action("actAnalysisRunStudy")->isEnabled());  // not while a run holds the model
        f.waitForRun();
        QVERIFY(f.action("actAnalysisRunStudy")->isEnabled());
        QVERIFY(f.model().Sistem.ProracunatSistem);

        ui::StudyModeWindow* w = Open(f);
        QVERIFY(w);
        ClickTile(w, 1);
        // Step 4 pressed before step 3 on member 1 gives one warning and leaves the member
        // unprocessed.
        Click(w, "btnStep4");
        QCOMPARE(f.messages.entries.size(), std::size_t{1});
        QCOMPARE(f.messages.entries[0].kind, MessageKind::Warning);
        QCOMPARE(QString::fromStdString(f.messages.last()), QStringLiteral("Step 3 is not done!"));
        QVERIFY(!w->session().preProcessed(1));
        for (int n = 1; n <= 4; ++n)
            Click(w, QStringLiteral("btnStep%1").arg(n).toLatin1().constData());
        // After its four steps, the member's btnStep4 is disabled, so the member cannot be added
        // twice.
        QVERIFY(!Button(w, "btnStep4")->isEnabled());
        // After the first addition the numbering can be looked at, not changed.
        ui::DofEditDialog* d = w->openDofEditor();
        QVERIFY(!d->memo()->isEnabled());
        QVERIFY(!Button(d, "btnApply")->isEnabled());
        d->close();
        Click(w, "btnAddNodalLoads");
        Click(w, "btnSupportDisplVect");
        // Solving stays disabled until member 0, the one still missing, has been added.
        QVERIFY(!Button(w, "btnSolveEquations")->isEnabled());
        AllSteps(w, 0, "btnStep");
        QVERIFY(Button(w, "btnSolveEquations")->isEnabled());
        Click(w, "btnSolveEquations");
        // Only member 0 is post-processed before closing. Results are therefore not formed, joint
        // 1's displacements are empty and the view returns to the structure drawing.
        AllSteps(w, 0, "btnPostStep");
        Click(w, "btnClose");
        QVERIFY(!w->resultsFormed());
        QVERIFY(!f.model().Sistem.ProracunatSistem);
        QVERIFY(f.model().Konstrukcija.Cvor[1].u.empty());
        QCOMPARE(f.window->view().IndexCrteza, icKonstr);
    }

    // Strips every joint and member load. The study action is still present as the last item of
    // the analysis menu, but it opens nothing and reports that no load is applied.
    void withoutLoadsNothingOpens() {
        WindowFixture f;
        TModel m = test::StudyPortal();
        for (TCvor& c : m.Konstrukcija.Cvor)
            c.PridruzenoOpterecenje.clear();
        for (TStap& s : m.Konstrukcija.Stap)
            s.PridruzenoOpterecenje.clear();
        Load(f, m);
        QCOMPARE(f.window->parts().menus.analysis->actions().last(),
                 f.action("actAnalysisRunStudy"));
        QVERIFY(!Open(f));
        QCOMPARE(QString::fromStdString(f.messages.last()),
                 QStringLiteral("There is no applied load!"));
    }

    void editedNumbersChangeTilesAndProfile() {
        WindowFixture f;
        const TModel portal = test::StudyPortal();
        Load(f, portal);
        ui::StudyModeWindow* w = Open(f);
        QVERIFY(w);
        const QImage before = w->tiles()->grab().toImage();
        Click(w, "btnEditDof");
        auto* d = w->findChild<ui::DofEditDialog*>();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->objectName(), QStringLiteral("TfEditDOFs"));
        // The memo has one line per joint: the joint index followed by its three equation numbers.
        // Joint 0 holds the fixed numbers 7 to 9, while the free range is 0 to 6.
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("lblFree"))->text(),
                 QStringLiteral("Possible range for free DOFs: 0 - 6"));
        QCOMPARE(d->memo()->toPlainText(),
                 QStringLiteral("0,7,8,9\n1,0,1,2\n2,3,4,5\n3,10,11,6\n"));
        Shot(d, "study-dof-editor");

        // A repeated number: refused with its message, nothing changes.
        const TIDMatrica numbers = w->session().equationNumbers();
        // Joint 2's last number is changed to 2, which repeats a number of joint 1. The edit is
        // refused with an error and the numbering stays as it was.
        d->memo()->setPlainText(QStringLiteral("0,7,8,9\n1,0,1,2\n2,3,4,2\n3,10,11,6\n"));
        Click(d, "btnApply");
        QCOMPARE(QString::fromStdString(f.messages.last()),
                 QStringLiteral("Unacceptable array of DOFs!\n\rRepeated DOF number 2"));
        QCOMPARE(f.messages.entries.back().kind, MessageKind::Error);
        QVERIFY(w->session().equationNumbers() == numbers);

        // The top joints the other way round.
        d->memo()->setPlainText(QStringLiteral("0,9,8,7\n1,3,4,5\n2,0,1,2\n3,11,10,6\n"));
        Click(d, "btnApply");
        QCOMPARE(w->session().equationNumbers()[0][2], 0);
        QVERIFY(w->tiles()->grab().toImage() != before);
        Click(d, "btnClose");

        auto* plot = w->findChild<QCheckBox*>(QStringLiteral("chkPlotStiffMat"));
        // Checking the plot box shows the pattern view.
        plot->setChecked(true);
        QVERIFY(w->pattern()->isVisible());
        auto* table = w->findChild<QTableView*>(QStringLiteral("redtSysStiffMat"));
        // Before any addition every stored row is its diagonal alone.
        QCOMPARE(table->model()->columnCount(), 1);
        for (int i : {0, 1, 2})
            AllSteps(w, i, "btnStep");
        // Row 3 (joint 1, x) now reaches back to joint 2's equation 0: four stored values.
        const QAbstractItemModel* m = table->model();
        QVERIFY(!m->data(m->index(3, 3)).toString().isEmpty());
        // Column 0 of a row is its diagonal, formatted with ForceCell and '.' as the decimal sign.
        QCOMPARE(m->data(m->index(3, 0)).toString(),
                 QString::fromStdString(ForceCell(w->session().systemMatrix(3, 3), '.')));
        // Row 0 couples no lower equation: one value.
        QVERIFY(!m->data(m->index(0, 0)).toString().isEmpty());
        QVERIFY(m->data(m->index(0, 1)).toString().isEmpty());
        // Diagonal cells are painted with a black background.
        QCOMPARE(m->data(m->index(0, 0), Qt::BackgroundRole).value<QBrush>().color(),
                 QColor(Qt::black));
        w->findChild<QTabWidget*>(QStringLiteral("pgcSystem"))->setCurrentIndex(0);
        QTest::qWait(0);
        Shot(w, "study-profile");

        // The zoomable pattern: the selected member's cells in the placement colour.
        ui::MatrixPatternView* pattern = w->pattern();
        // zoomIn makes the pattern view wider than it was.
        const int side = pattern->width();
        pattern->zoomIn();
        QVERIFY(pattern->width() > side);
        // What is painted is what cellColour says, cell by cell.
        pattern->setZoom(10);
        const QImage painted = pattern->grab().toImage();
        const int n = w->session().equationCount();
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                QCOMPARE(painted.pixel(c * 10 + 5, r * 10 + 5), pattern->cellColour(r, c).rgb());
        // The selected member's cells are coloured in one of two greens; (164, 255, 209) is the
        // shade the next test treats as the placement colour.
        const auto code = w->session().memberCode(w->session().selected());
        QCOMPARE(pattern->cellColour(code[0], code[0]).isValid(), true);
        QVERIFY(pattern->cellColour(code[0], code[3]) == QColor(0, 140, 90) ||
                pattern->cellColour(code[0], code[3]) == QColor(164, 255, 209));

        // The study is finished after the numbering was edited, and its results must still equal
        // the static run.
        Click(w, "btnAddNodalLoads");
        Click(w, "btnSupportDisplVect");
        Click(w, "btnSolveEquations");
        for (int i : {0, 1, 2})
            AllSteps(w, i, "btnPostStep");
        Click(w, "btnClose");
        QVERIFY(f.model().Sistem.ProracunatSistem);
        ExpectStaticResults(f.model(), portal);
    }

    void fullMatrixMarksFreeBlockAndPlacement() {
        WindowFixture f;
        Load(f, test::StudyPortal());
        ui::StudyModeWindow* w = Open(f);
        QVERIFY(w);
        // After member 0 is added, the full matrix has 12 columns, one for each equation number 0
        // to 11.
        AllSteps(w, 0, "btnStep");  // the left column: joints 0 (fixed, 7..9) and 1 (0..2)
        const QAbstractItemModel* m =
            w->findChild<QTableView*>(QStringLiteral("redtSysStiffMat"))->model();
        QCOMPARE(m->columnCount(), 12);
        const QColor placement(164, 255, 209);
        QCOMPARE(m->data(m->index(0, 8), Qt::BackgroundRole).value<QBrush>().color(), placement);
        QVERIFY(!m->data(m->index(0, 3), Qt::BackgroundRole).isValid());
        // Blue text marks the free block, equations 0 to 6. Column 8 belongs to fixed joint 0 and
        // has no foreground colour, though it carries the placement background.
        QCOMPARE(m->data(m->index(1, 2), Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(0, 0, 255));
        QVERIFY(!m->data(m->index(1, 8), Qt::ForegroundRole).isValid());
        // 12EI/L^3 of the column along global x: 9450 in equation 0.
        QCOMPARE(m->data(m->index(0, 0)).toString(), QString::fromStdString(ForceCell(9450, '.')));
        const QAbstractItemModel* forces =
            w->findChild<QTableView*>(QStringLiteral("redtGlobForceVec"))->model();
        // The force vector table has one column per load case, and the second column is CASE2.
        QCOMPARE(forces->headerData(1, Qt::Horizontal).toString(), QStringLiteral("CASE2"));
        // Row 7 is joint 0's first fixed equation; it gets the same placement colour as the
        // matrix.
        QCOMPARE(forces->data(forces->index(7, 0), Qt::BackgroundRole).value<QBrush>().color(),
                 placement);
        Click(w, "btnClose");
        // Closing before solving leaves no computed system behind.
        QVERIFY(!f.model().Sistem.ProracunatSistem);
    }

    // Builds ten joints in a line with a distributed load on each of the nine members. The tile
    // list is then scrolled and a tile selected by end clicks, a wheel step, a drag and the
    // keyboard.
    void tilesScrollAndSelect() {
        WindowFixture f;
        test::Builder b;
        b.Type(2e8, 0.01, 1e-4);
        const int members = 9;
        for (int j = 0; j <= members; ++j)
            b.Joint(3.0 * j, 0, j == 0 ? 1 : 0, 1, 0);
        for (int i = 0; i < members; ++i)
            b.Distributed(b.Member(i, i + 1), 0, -10, -10, 3);
        Load(f, b.m);
        ui::StudyModeWindow* w = Open(f);
        QVERIFY(w);
        ui::ElementTiles* tiles = w->tiles();
        // 80 + 3 * 150 + 60 = 590 pixels of height leaves room for exactly three tiles.
        tiles->resize(tiles->width(), 80 + 3 * 150 + 60);  // three tiles and a spare strip
        QCOMPARE(tiles->numOfMembToDraw(), 3);
        const int x = tiles->width() / 2;
        const int bottom = tiles->height() - 20;
        QTest::mouseClick(tiles, Qt::LeftButton, Qt::NoModifier, QPoint(x, 20));
        QCOMPARE(tiles->firstToDraw(), 0);  // nothing above the first member
        // A click near the bottom scrolls down by one member. The earlier click near the top
        // changed nothing, because the first member was already shown.
        QTest::mouseClick(tiles, Qt::LeftButton, Qt::NoModifier, QPoint(x, bottom));
        QCOMPARE(tiles->firstToDraw(), 1);
        // A click on the second visible tile selects firstToDraw + 1.
        QTest::mouseClick(tiles, Qt::LeftButton, Qt::NoModifier, QPoint(x, 40 + 150 + 75));
        QCOMPARE(w->session().selected(), 2);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblSelected"))->text(),
                 QStringLiteral("Selected Element: 2"));
        // Below the last whole tile nothing is selected.
        QTest::mouseClick(tiles, Qt::LeftButton, Qt::NoModifier, QPoint(x, 40 + 3 * 150 + 10));
        QCOMPARE(w->session().selected(), 2);
        // Down scrolls by one member, from 1 to 2. A wheel notch of -120 then scrolls one more, to
        // 3.
        QTest::keyClick(tiles, Qt::Key_Down);
        QCOMPARE(tiles->firstToDraw(), 2);
        QWheelEvent wheel(QPointF(x, 200), tiles->mapToGlobal(QPointF(x, 200)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tiles, &wheel);
        QCOMPARE(tiles->firstToDraw(), 3);
        // A drag of more than 105 pixels scrolls by one member and selects nothing.
        QTest::mousePress(tiles, Qt::LeftButton, Qt::NoModifier, QPoint(x, 400));
        QMouseEvent drag(QEvent::MouseMove, QPointF(x, 400 - 110),
                         tiles->mapToGlobal(QPointF(x, 400 - 110)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(tiles, &drag);
        QTest::mouseRelease(tiles, Qt::LeftButton, Qt::NoModifier, QPoint(x, 400 - 110));
        QCOMPARE(tiles->firstToDraw(), 4);
        QCOMPARE(w->session().selected(), 2);
        // Ten Down presses stop at members - 3 = 6, so members 6, 7 and 8 fill the list.
        for (int k = 0; k < 10; ++k)
            QTest::keyClick(tiles, Qt::Key_Down);
        QCOMPARE(tiles->firstToDraw(), members - 3);  // the last three fill the list
        // The keyboard selects too, and the list follows the selection.
        QTest::keyClick(tiles, Qt::Key_PageUp);
        QCOMPARE(w->session().selected(), 1);
        QCOMPARE(tiles->firstToDraw(), 1);
        QTest::keyClick(tiles, Qt::Key_PageDown);
        QCOMPARE(w->session().selected(), 2);

        // Reset: back to the top, nothing added, member 0 selected.
        AllSteps(w, 8, "btnStep");
        Click(w, "btnAddNodalLoads");
        Click(w, "btnReset");
        QCOMPARE(tiles->firstToDraw(), 0);
        QCOMPARE(w->session().selected(), 0);
        QVERIFY(!w->session().preProcessed(8));
        QVERIFY(Button(w, "btnAddNodalLoads")->isEnabled());
        QVERIFY(
            w->findChild<QPlainTextEdit*>(QStringLiteral("memElMatrix"))->toPlainText().isEmpty());
        QCOMPARE(w->findChild<QTabWidget*>(QStringLiteral("pgcSystem"))->currentIndex(), 0);
        Click(w, "btnClose");
    }

    void helpWindowIsOneToolWindow() {
        WindowFixture f;
        Load(f, test::StudyPortal());
        ui::StudyModeWindow* w = Open(f);
        QVERIFY(w);
        Click(w, "btnHelp");
        // showHelp returns the window opened by btnHelp; a second call returns the same window, so
        // there is at most one.
        ui::StudyHelpWindow* help = w->showHelp();
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
        QVERIFY(help->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(w->showHelp(), help);  // at most one
        // Headings such as "Nodal Forces" are bold, while instruction text such as "Select
        // element" is not.
        QTextCursor c = help->text()->document()->find(QStringLiteral("Nodal Forces"));
        QVERIFY(!c.isNull());
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
        QTextCursor plain = help->text()->document()->find(QStringLiteral("Select element"));
        QVERIFY(plain.charFormat().fontWeight() != int(QFont::Bold));
        // A drag anywhere moves it.
        const QPoint at = help->pos();
        QWidget* viewport = help->text()->viewport();
        // Pressing at (20, 20) and moving to (60, 50) moves the whole help window by (40, 30).
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 50), viewport->mapToGlobal(QPointF(60, 50)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
        QCOMPARE(help->pos(), at + QPoint(40, 30));
        Shot(help, "study-help");
        Click(w, "btnClose");
        // Closing the study deletes or hides its help window.
        QVERIFY(!w->findChild<ui::StudyHelpWindow*>() || !help->isVisible());
    }
};

VAMORA_REGISTER_UI_TEST(StudyModeTest)

}  // namespace vamora::uitest

#include "study_mode_test.moc"
