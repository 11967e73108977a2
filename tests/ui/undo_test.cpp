// Edits through the document: one undo step per accepted edit, restored bytes on undo and redo,
// the title's "*" from the clean state, refused edits that leave everything as it was, and
// results that an undo invalidates like the edit it reverses.

#include <QTest>

#include "model/collections.h"
#include "model/joints_members.h"
#include "model/structure_edits.h"
#include "test_registry.h"
#include "window_fixture.h"

namespace vamora::uitest {

// Each slot builds its own WindowFixture, opens the portal-frame example or starts empty, and
// drives edits through the document's apply, which takes a label for the undo text, an EditKind
// and a lambda that changes the model and returns whether the edit succeeded. The tests snapshot
// the fixture's serialized bytes, the undo stack count and the title before an edit, then check
// them after the edit, after undo and redo by shortcut or by direct undo stack calls, and after
// refused or locked edits. Nothing is shared between slots.
class UndoTest : public QObject {
    Q_OBJECT

private slots:
    // A byte snapshot is the strongest check here: undo must give back exactly the saved file, not
    // just an equal-looking model.
    void editUndoRedoAndUndoToCleanRestoreTheFileBytesAndTheTitle() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        const auto saved = f.bytes();
        const QString clean = QStringLiteral("portal-frame - Vamora");
        QCOMPARE(f.window->windowTitle(), clean);

        // The edit counts as accepted only when AddCvor returns zero or more.
        QVERIFY(f.doc().apply(QStringLiteral("Add Joint"), EditKind::Structure,
                              [](TModel& m, Messages&) { return AddCvor(m, 20, 0) >= 0; }));
        const auto edited = f.bytes();
        QVERIFY(edited != saved);
        QCOMPARE(f.window->windowTitle(), clean + QStringLiteral(" *"));
        QCOMPARE(f.action("actEditUndo")->text(), QStringLiteral("Undo Add Joint"));

        f.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(f.bytes() == saved);
        QCOMPARE(f.window->windowTitle(), clean);
        // Ctrl+Shift+Z is one redo shortcut; Ctrl+Y below is the other, and both must reach the
        // same edited bytes.
        f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(f.bytes() == edited);
        QCOMPARE(f.window->windowTitle(), clean + QStringLiteral(" *"));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(f.bytes() == edited);
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(f.bytes() == saved);
        // Back at the clean state, both the document's modified flag and the model's own
        // Promjenjen flag must be cleared, not just the title.
        QVERIFY(!f.doc().modified());
        QVERIFY(!f.model().Sistem.Promjenjen);
    }

    void aRefusedEditPushesNothingAndChangesNothing() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        const auto before = f.bytes();
        const int steps = f.doc().undoStack().count();
        // Joint 0 carries a member: the core refuses to delete it and says why.
        QVERIFY(
            !f.doc().apply(QStringLiteral("Delete Joint"), EditKind::Structure,
                           [](TModel& m, Messages& msg) { return DeleteCvor(m, 0, true, msg); }));
        // A refused edit must push no undo step, so the count is compared with the one taken
        // before.
        QCOMPARE(f.doc().undoStack().count(), steps);
        QVERIFY(f.bytes() == before);
        QVERIFY(!f.doc().modified());
        QVERIFY(f.messages.contains(
            "There is a member assigned to the joint.\nJoint cannot be deleted!"));
    }

    void undoInvalidatesResultsLikeTheEditItReverses() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        // Return starts the run that waitForRun waits for; ProracunatSistem is only true once it
        // has finished.
        f.key(Qt::Key_Return);
        f.waitForRun();
        QVERIFY(f.model().Sistem.ProracunatSistem);
        QVERIFY(f.doc().apply(QStringLiteral("Add Joint"), EditKind::Structure,
                              [](TModel& m, Messages&) { return AddCvor(m, 30, 0) >= 0; }));
        QVERIFY(!f.model().Sistem.ProracunatSistem);
        // A structure edit also switches the drawing back to icKonstr.
        QCOMPARE(f.window->view().IndexCrteza, icKonstr);
        f.doc().undoStack().undo();
        // The results belonged to the model before the edit, but an undo clears what the edit
        // cleared: the static results stay stale and the window shows the structure.
        QVERIFY(!f.model().Sistem.ProracunatSistem);
        // With the results stale, actDrawM stays disabled.
        QVERIFY(!f.action("actDrawM")->isEnabled());

        // A mass edit keeps the static results; its undo keeps them as well.
        f.key(Qt::Key_Return);
        f.waitForRun();
        QVERIFY(f.model().Sistem.ProracunatSistem);
        // EditKind::Masses is the kind that leaves the static results valid, so both the edit and
        // its undo keep ProracunatSistem.
        QVERIFY(f.doc().apply(QStringLiteral("Masses"), EditKind::Masses,
                              [](TModel& m, Messages&) { return AddMasa(m) >= 0; }));
        QVERIFY(f.model().Sistem.ProracunatSistem);
        f.doc().undoStack().undo();
        QVERIFY(f.model().Sistem.ProracunatSistem);
        QVERIFY(f.action("actDrawM")->isEnabled());
    }

    void aHundredStepsCanBeUndoneAndTheDeleteKeyIsOneStep() {
        WindowFixture f;
        const auto empty = f.bytes();
        // 120 steps are pushed so that undoing all 120 back to the empty bytes shows the stack
        // keeps more than a hundred.
        for (int i = 0; i < 120; ++i)
            QVERIFY(f.doc().apply(QStringLiteral("Add Joint"), EditKind::Structure,
                                  [i](TModel& m, Messages&) { return AddCvor(m, i, 0) >= 0; }));
        QCOMPARE(static_cast<int>(f.model().Konstrukcija.Cvor.size()), 120);
        for (int i = 0; i < 120; ++i)
            f.doc().undoStack().undo();
        QVERIFY(f.bytes() == empty);
        for (int i = 0; i < 120; ++i)
            f.doc().undoStack().redo();
        QCOMPARE(static_cast<int>(f.model().Konstrukcija.Cvor.size()), 120);

        // Select all marks all 120 joints, so one Delete key press must remove them all as a
        // single undo step: count goes up by exactly 1 and one Ctrl+Z brings back 120.
        f.action("actSelAll")->trigger();
        QCOMPARE(static_cast<int>(f.model().Sistem.OznacenCvor.size()), 120);
        const int steps = f.doc().undoStack().count();
        f.key(Qt::Key_Delete);
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), std::size_t(0));
        QCOMPARE(f.doc().undoStack().count(), steps + 1);
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(static_cast<int>(f.model().Konstrukcija.Cvor.size()), 120);
    }

    void editsAreRefusedWhileAnAnalysisRuns() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        // Locking stands in for a running analysis: apply refuses, and the drawing and file-open
        // actions are disabled until unlocked.
        f.doc().setEditingLocked(true);
        const auto before = f.bytes();
        QVERIFY(!f.doc().apply(QStringLiteral("Add Joint"), EditKind::Structure,
                               [](TModel& m, Messages&) { return AddCvor(m, 40, 0) >= 0; }));
        QVERIFY(f.bytes() == before);
        QVERIFY(!f.action("actDrawStJoint")->isEnabled());
        QVERIFY(!f.action("actFileOpen")->isEnabled());
        f.doc().setEditingLocked(false);
        QVERIFY(f.action("actDrawStJoint")->isEnabled());
    }

    void resultsOfARunAreDroppedWhenTheModelChangedMeanwhile() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        TModel computed = f.model();
        // The generation is taken before the edit; the apply below changes it, so adoptResults
        // with this stale value must return false.
        const quint64 stale = f.doc().generation();
        QVERIFY(f.doc().apply(QStringLiteral("Add Joint"), EditKind::Structure,
                              [](TModel& m, Messages&) { return AddCvor(m, 50, 0) >= 0; }));
        // ProracunatSistem is set on the copy so a wrongly adopted result would show in the model.
        computed.Sistem.ProracunatSistem = true;
        QVERIFY(!f.doc().adoptResults(computed, stale));
        QVERIFY(!f.model().Sistem.ProracunatSistem);
        // The model keeps the added joint, one more than the copy taken before the edit.
        QCOMPARE(static_cast<int>(f.model().Konstrukcija.Cvor.size()),
                 static_cast<int>(computed.Konstrukcija.Cvor.size()) + 1);
    }
};

// Adds the class to the shared registry so the common main runs it.
VAMORA_REGISTER_UI_TEST(UndoTest)

}  // namespace vamora::uitest

#include "undo_test.moc"
