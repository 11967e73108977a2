// Structures made in one go: "New From Template", "Move Joints" / "Replicate" with their
// mirror page, and "Paste" in the joint and member tables. Each is one undo step that marks
// the project as modified.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "model/joints_members.h"
#include "test_registry.h"
#include "ui/actions/generator_actions.h"
#include "ui/actions/structure_actions.h"
#include "ui/dialogs/joint_table_dialog.h"
#include "ui/dialogs/member_table_dialog.h"
#include "ui/dialogs/move_replicate_dialog.h"
#include "ui/dialogs/new_system_dialog.h"
#include "ui/dialogs/number_edit.h"
#include "ui/dialogs/text_preview_dialog.h"
#include "window_fixture.h"

namespace vamora::uitest {

namespace {

using Ends = std::vector<std::pair<int, int>>;

// Collects the JI and JJ pair of each TStap in stored order, so a comparison checks both the pairs
// and the order in which the members were made.
Ends MemberEnds(const TModel& m) {
    Ends v;
    for (const TStap& s : m.Konstrukcija.Stap)
        v.emplace_back(s.JI, s.JJ);
    return v;
}

// Looks the GeneratorActions up among the main window's children; qFatal stops the whole run if
// none is there, because every test in this class needs it.
ui::GeneratorActions& Generators(WindowFixture& f) {
    auto* g = f.window->findChild<ui::GeneratorActions*>();
    if (!g) qFatal("no generator actions");
    return *g;
}

/// A bar 0 -> 1 from (0, 0) to (0, 3), pinned at its foot, as one step.
void Bar(WindowFixture& f) {
    f.doc().apply(QStringLiteral("bar"), EditKind::Structure, [](TModel& m, Messages&) {
        AddCvorSupport(m, 0, 0, 1, 1, 0);
        AddCvor(m, 0, 3);
        // The lambda's result tells apply whether the step succeeded: it counts only when AddStap
        // gives a non-negative index.
        return AddStap(m, 0, 1, 0, 0) >= 0;
    });
}

// Sets both selection lists through changeSelection rather than by editing the model. The
// replicate test relies on this, because the actions' enabled state follows the selection.
void Select(WindowFixture& f, std::vector<int> joints, std::vector<int> members) {
    f.doc().changeSelection([&](TSistem& s) {
        s.OznacenCvor.assign(joints.begin(), joints.end());
        s.OznacenStap.assign(members.begin(), members.end());
    });
}

/// The preview the table's "Paste" opened, read with blanks as delimiters, imported.
void ImportWithSpaces(QWidget* table) {
    // The preview is looked up as a child of the table dialog, so the Paste click just before must
    // have made it.
    auto* preview = table->findChild<ui::TextPreviewDialog*>();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QTest::mouseClick(preview->rbSpace, Qt::LeftButton);
    QTest::mouseClick(preview->btnImport, Qt::LeftButton);
    QVERIFY(!preview->isVisible());
    // Flushes deferred deletions, so that a closed preview is gone before the next Paste looks up
    // a preview with findChild.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class GeneratorsTest : public QObject {
    Q_OBJECT

private slots:
    void frameTemplateIsOneStepWithoutTheGrid() {
        WindowFixture f;
        // A fresh window starts with the grid shown; the accepted template must turn it off.
        QVERIFY(f.window->view().Mreza);
        ui::NewSystemDialog* d = Generators(f).openNewFromTemplate();
        QVERIFY(d && d->isVisible());
        d->lstTemplate->setCurrentRow(1);  // "Multi-Storey Frame": 6 m spans, 3 m storeys
        QCOMPARE(d->lstTemplate->currentItem()->text(), QStringLiteral("Multi-Storey Frame"));
        // The fields start at the template's defaults in the default units: a span width of 6 and
        // 2 spans.
        QCOMPARE(d->edtSpanWidth->value().value_or(0), 6.0);
        QCOMPARE(d->edtSpans->value().value_or(0), 2.0);
        QVERIFY(!d->imgTemplate->pixmap().isNull());

        // A field that is not a number: the warning, and the dialog stays.
        d->edtStoreys->setText(QStringLiteral("two"));
        // accept() runs the same checks as OK. A refusal writes a message, keeps the dialog open
        // and leaves the model and its modified flag untouched.
        d->accept();
        QCOMPARE(QString::fromStdString(f.messages.last()),
                 QStringLiteral("    Type numbers!            "));
        QVERIFY(d->isVisible());
        QVERIFY(f.model().Konstrukcija.Cvor.empty());
        QVERIFY(!f.doc().modified());

        // Numbers that make no structure: why, and the dialog stays.
        d->edtStoreys->setText(QStringLiteral("2"));
        d->edtSpans->setText(QStringLiteral("0"));
        d->accept();
        QCOMPARE(QString::fromStdString(f.messages.last()),
                 QStringLiteral("Number of spans must be at least 1."));
        QVERIFY(d->isVisible());
        // Refused input pushes no undo step at all.
        QCOMPARE(f.doc().undoStack().count(), 0);

        d->edtSpans->setText(QStringLiteral("2"));
        // Here OK is clicked through the button named btnOK instead of calling accept(), so the
        // button's own connection is exercised.
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        const TModel& m = f.model();
        // Two spans and two storeys give 3 columns of joints on 3 levels: 3 × 3 = 9 joints.
        QCOMPARE(m.Konstrukcija.Cvor.size(), 9u);
        // Columns come first, joint k to k + 3 in each column, then the beams level by level, k to
        // k + 1 within a level.
        QCOMPARE(
            MemberEnds(m),
            (Ends{{0, 3}, {3, 6}, {1, 4}, {4, 7}, {2, 5}, {5, 8}, {3, 4}, {4, 5}, {6, 7}, {7, 8}}));
        for (int k = 0; k < 9; ++k) {
            const TCvor& c = m.Konstrukcija.Cvor[static_cast<std::size_t>(k)];
            // Only the three joints with k < 3 have Rx + Ry + Rt equal to 2; every other joint has
            // a sum of 0.
            QCOMPARE(c.Rx + c.Ry + c.Rt, k < 3 ? 2 : 0);
        }
        // The last joint lies at 2 spans × 6 = 12 and 2 storeys × 3 = 6.
        QCOMPARE(m.Konstrukcija.Cvor[8].X, 12.0);
        QCOMPARE(m.Konstrukcija.Cvor[8].Y, 6.0);
        QVERIFY(f.doc().modified());
        QVERIFY(m.Sistem.Promjenjen);
        QCOMPARE(f.doc().undoStack().count(), 1);
        // Accepting the template hides the grid and unchecks its menu action together.
        QVERIFY(!f.window->view().Mreza);
        QVERIFY(!f.action("actDrawShowGrid")->isChecked());
        // A single undo removes the whole structure, which shows it was one step.
        f.doc().undoStack().undo();
        QVERIFY(f.model().Konstrukcija.Cvor.empty());
    }

    void templateStartsWithTheSaveChangesPrompt() {
        WindowFixture f;
        Bar(f);
        // Cancel in the save prompt ends things before any dialog exists, so openNewFromTemplate
        // returns null.
        f.messages.scriptedAnswers = {Answer::Cancel};
        QVERIFY(!Generators(f).openNewFromTemplate());
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), 2u);  // kept
        // Answered No: the project is replaced only by an accepted template, so Cancel in the
        // dialog still keeps the work in memory.
        f.messages.scriptedAnswers = {Answer::No};
        ui::NewSystemDialog* d = Generators(f).openNewFromTemplate();
        QVERIFY(d);
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), 2u);
        // Rejecting keeps the old bar and its modified flag, because nothing was replaced yet.
        d->reject();
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), 2u);
        QVERIFY(f.doc().modified());
        f.messages.scriptedAnswers = {Answer::No};
        d = Generators(f).openNewFromTemplate();
        d->edtSpans->setText(QStringLiteral("0"));
        d->accept();  // refused: the bar stays
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), 2u);
        d->edtSpans->setText(QStringLiteral("1"));
        // One span gives the beam template's two joints, which replace the bar in one step; joint
        // 1 at X 4 shows the default span of 4.
        d->accept();
        QVERIFY(!d->isVisible());
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), 2u);  // the one-span beam
        QCOMPARE(f.doc().undoStack().count(), 1);
        QCOMPARE(f.model().Konstrukcija.Cvor[1].X, 4.0);
    }

    void templateLengthsAreTypedInDisplayUnits() {
        WindowFixture f;
        f.doc().setUnits(1);  // kN-cm
        // The stored span of 4 m is shown as 400 when the display units are kN-cm.
        ui::NewSystemDialog* d = Generators(f).openNewFromTemplate();
        QCOMPARE(d->edtSpanWidth->value().value_or(0), 400.0);  // the beam's 4 m
        // The beam template has no storeys, so the storey height field is hidden.
        QVERIFY(d->edtStoreyHeight->isHidden());
        d->edtSpanWidth->setText(QStringLiteral("250"));
        d->edtSpans->setText(QStringLiteral("3"));
        d->accept();
        // Three spans of 250 cm give 4 joints. The last one lies at 3 × 250 = 750 cm, stored as
        // 7.5.
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), 4u);
        QCOMPARE(f.model().Konstrukcija.Cvor[3].X, 7.5);
    }

    void replicateCopiesAMemberOnlyWithItsJoints() {
        WindowFixture f;
        Bar(f);
        QAction* replicate = f.action("actReplicateJoints");
        // With no joint selected the action is disabled; selecting joints and a member enables it.
        QVERIFY(!replicate->isEnabled());  // no joint selected
        Select(f, {0, 1}, {0});
        QVERIFY(replicate->isEnabled());
        QVERIFY(f.action("actMoveJoints")->isEnabled());
        // The step count is recorded and the stack marked clean, so modified() afterwards reflects
        // only the replicate step.
        const int steps = f.doc().undoStack().count();
        f.doc().undoStack().setClean();

        // true opens the dialog as Replicate; false, below, opens it as Move Joints.
        ui::MoveReplicateDialog* d = Generators(f).openMoveReplicate(true);
        QCOMPARE(d->windowTitle(), QStringLiteral("Replicate"));
        d->edtDX->setText(QStringLiteral("5"));
        // Two copies at DX 5 give joints 2 and 3 at X 5 and joints 4 and 5 at X 10, each pair
        // joined by a copied member.
        d->edtNumber->setText(QStringLiteral("2"));
        d->accept();
        const TModel& m = f.model();
        QCOMPARE(m.Konstrukcija.Cvor.size(), 6u);
        QCOMPARE(MemberEnds(m), (Ends{{0, 1}, {2, 3}, {4, 5}}));
        QCOMPARE(m.Konstrukcija.Cvor[4].X, 10.0);
        // Each copy keeps its source joint's Ry, so joint 4, the copy of the pinned joint 0, has
        // Ry 1.
        QCOMPARE(m.Konstrukcija.Cvor[4].Ry, std::uint8_t{1});
        QCOMPARE(f.doc().undoStack().count(), steps + 1);
        QVERIFY(f.doc().modified());

        // The member alone: no joints wait at its shifted ends, nothing is made, no step.
        f.doc().undoStack().undo();
        // With no joint selected the action is disabled. The dialog is opened directly anyway, to
        // show that accept() then makes nothing.
        Select(f, {}, {0});
        QVERIFY(!replicate->isEnabled());
        d = Generators(f).openMoveReplicate(true);
        d->edtDX->setText(QStringLiteral("5"));
        d->edtNumber->setText(QStringLiteral("2"));
        d->accept();
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), 2u);
        QCOMPARE(f.model().Konstrukcija.Stap.size(), 1u);
        // After the undo, count() still includes the undone step, so index() is compared to show
        // that no new step was pushed.
        QCOMPARE(f.doc().undoStack().index(), steps);
    }

    void moveHasNoMirrorPageAndSkipsTakenPlaces() {
        WindowFixture f;
        Bar(f);
        Select(f, {1}, {});
        ui::MoveReplicateDialog* d = Generators(f).openMoveReplicate(false);
        QCOMPARE(d->windowTitle(), QStringLiteral("Move Joints"));
        // In move mode tab 1, the mirror page, is disabled and the copy count is hidden.
        QVERIFY(!d->pgcMoveReplicate->isTabEnabled(1));
        QVERIFY(d->edtNumber->isHidden());
        d->edtDX->setText(QStringLiteral("2"));
        d->edtDY->setText(QStringLiteral("1"));
        d->accept();
        // Joint 1 moves by (2, 1) from (0, 3) to (2, 4).
        QCOMPARE(f.model().Konstrukcija.Cvor[1].X, 2.0);
        QCOMPARE(f.model().Konstrukcija.Cvor[1].Y, 4.0);
        // Onto joint 0: it stays.
        d = Generators(f).openMoveReplicate(false);
        // A move by (−2, −4) would put joint 1 at (0, 0), where joint 0 already is, so the move is
        // skipped.
        d->edtDX->setText(QStringLiteral("-2"));
        d->edtDY->setText(QStringLiteral("-4"));
        d->accept();
        QCOMPARE(f.model().Konstrukcija.Cvor[1].X, 2.0);
    }

    void mirrorWithDeletionIsOneUndoableStep() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        // Return and waitForRun leave computed results, so the test can show that mirroring clears
        // ProracunatSistem.
        f.key(Qt::Key_Return);
        f.waitForRun();
        QVERIFY(f.model().Sistem.ProracunatSistem);
        const auto before = f.bytes();
        const TModel original = f.model();
        f.doc().setUnits(1);  // kN-cm: the axis at 500 cm is X = 5 m
        Select(f, {0, 1, 2, 3}, {0, 1, 2});

        ui::MoveReplicateDialog* d = Generators(f).openMoveReplicate(true);
        d->pgcMoveReplicate->setCurrentIndex(1);
        // ParallelY is preselected, and its label asks for an X value.
        QVERIFY(d->rbParallelY->isChecked());
        QCOMPARE(d->lblSection->text(), QStringLiteral("Section with X= "));
        // An empty axis field is refused.
        d->edtSection->setText(QString());
        d->accept();
        QVERIFY(d->isVisible());  // the axis is not a number: the dialog stays
        d->edtSection->setText(QStringLiteral("500"));
        // With chkDeleteSource the sources are removed, so the joint and member counts stay at the
        // original's.
        d->chkDeleteSource->setChecked(true);
        d->accept();
        QVERIFY(!d->isVisible());

        const TModel& m = f.model();
        QCOMPARE(m.Konstrukcija.Cvor.size(), original.Konstrukcija.Cvor.size());
        QCOMPARE(m.Konstrukcija.Stap.size(), original.Konstrukcija.Stap.size());
        for (const TCvor& src : original.Konstrukcija.Cvor) {
            // Mirroring about X = 5 maps X to 2 × 5 − X = 10 − X; a joint at 0, for example, goes
            // to 10.
            QVERIFY(CvorExists(m, 10 - src.X, src.Y));  // the image
            // A joint on the axis maps onto itself, so only off-axis sources must be gone.
            if (std::fabs(src.X - 5) > 0.001) QVERIFY(!CvorExists(m, src.X, src.Y));
        }
        // Member k's copy keeps its loads and releases.
        for (std::size_t k = 0; k < m.Konstrukcija.Stap.size(); ++k) {
            // The comparison is index by index, so each copy takes its source's position in the
            // member list.
            QCOMPARE(m.Konstrukcija.Stap[k].PridruzenoOpterecenje,
                     original.Konstrukcija.Stap[k].PridruzenoOpterecenje);
            QCOMPARE(m.Konstrukcija.Stap[k].IndexVeza, original.Konstrukcija.Stap[k].IndexVeza);
        }
        // The mirror also clears the computed flag and the joint selection.
        QVERIFY(!m.Sistem.ProracunatSistem);
        QVERIFY(m.Sistem.OznacenCvor.empty());
        QVERIFY(f.doc().modified());
        f.doc().undoStack().undo();
        // One undo restores the exact bytes and the unmodified state, computed results included.
        QVERIFY(f.bytes() == before);
        QVERIFY(!f.doc().modified());
    }

    void pasteJointsAndMembersFromTheClipboard() {
        WindowFixture f;
        ui::JointTableDialog* joints = f.window->structureActions().openJointTable();
        auto* paste = joints->findChild<QPushButton*>(QStringLiteral("btnPaste"));
        QVERIFY(paste);

        // An empty clipboard gives a message and no preview dialog.
        QApplication::clipboard()->clear();
        QTest::mouseClick(paste, Qt::LeftButton);
        QCOMPARE(QString::fromStdString(f.messages.last()),
                 QStringLiteral("The clipboard contains no text!"));
        QVERIFY(!joints->findChild<ui::TextPreviewDialog*>());

        // A header line and two rows are expected to give two joints; afterwards the table shows
        // one row more than there are joints.
        QApplication::clipboard()->setText(QStringLiteral("X Y\n0 0 110\n5 0 010"));
        QTest::mouseClick(paste, Qt::LeftButton);
        ImportWithSpaces(joints);
        const TModel& m = f.model();
        QCOMPARE(m.Konstrukcija.Cvor.size(), 2u);
        QCOMPARE(m.Konstrukcija.Cvor[0].Rx + m.Konstrukcija.Cvor[0].Ry, 2);
        QCOMPARE(m.Konstrukcija.Cvor[0].Rt, std::uint8_t{0});
        QCOMPARE(m.Konstrukcija.Cvor[1].X, 5.0);
        QCOMPARE(m.Konstrukcija.Cvor[1].Rx + m.Konstrukcija.Cvor[1].Ry, 1);
        QCOMPARE(joints->table()->rowCount(), 3);
        QVERIFY(f.doc().modified());
        QCOMPARE(f.doc().undoStack().count(), 1);

        // Pasting the same rows again finds both places occupied. It adds nothing and pushes no
        // undo step.
        QTest::mouseClick(paste, Qt::LeftButton);  // again: both places are taken
        ImportWithSpaces(joints);
        QCOMPARE(m.Konstrukcija.Cvor.size(), 2u);
        QCOMPARE(f.doc().undoStack().count(), 1);
        joints->close();

        ui::MemberTableDialog* members = f.window->structureActions().openMemberTable();
        // One row with 0 and 1 as its first two fields; the test expects IndexVeza to come out as
        // kReleaseMomentI | kReleaseMomentJ.
        QApplication::clipboard()->setText(QStringLiteral("0 1 0 110110"));
        QTest::mouseClick(members->findChild<QPushButton*>(QStringLiteral("btnPaste")),
                          Qt::LeftButton);
        ImportWithSpaces(members);
        QCOMPARE(MemberEnds(m), (Ends{{0, 1}}));
        QCOMPARE(m.Konstrukcija.Stap[0].IndexVeza, std::uint8_t{kReleaseMomentI | kReleaseMomentJ});
        QCOMPARE(members->table()->rowCount(), 2);
        // The member paste is its own step, the second on the stack.
        QCOMPARE(f.doc().undoStack().count(), 2);
        members->close();
    }

    void pastedCoordinatesAreInDisplayUnits() {
        WindowFixture f;
        f.doc().setUnits(1);  // kN-cm, as a table copied in kN-cm shows them
        ui::JointTableDialog* joints = f.window->structureActions().openJointTable();
        QApplication::clipboard()->setText(QStringLiteral("500\t250\n"));
        QTest::mouseClick(joints->findChild<QPushButton*>(QStringLiteral("btnPaste")),
                          Qt::LeftButton);
        auto* preview = joints->findChild<ui::TextPreviewDialog*>();
        // A tab in the text makes the preview preselect rbTab, so Import can be clicked without
        // choosing a delimiter.
        QVERIFY(preview->rbTab->isChecked());
        QTest::mouseClick(preview->btnImport, Qt::LeftButton);
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), 1u);
        // 500 and 250 typed in cm are stored as 5 and 2.5.
        QCOMPARE(f.model().Konstrukcija.Cvor[0].X, 5.0);
        QCOMPARE(f.model().Konstrukcija.Cvor[0].Y, 2.5);
        joints->close();
    }

    void commandLineTrussEqualsTheDialogsProject() {
        WindowFixture f;
        ui::NewSystemDialog* d = Generators(f).openNewFromTemplate();
        d->lstTemplate->setCurrentRow(2);  // "Truss" with its defaults
        d->accept();
        // The truss defaults give 11 members.
        QCOMPARE(f.model().Konstrukcija.Stap.size(), 11u);

        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("truss.vmr"));
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Pointing XDG_CONFIG_HOME into the temporary directory makes the child process keep its
        // configuration there, away from the user's.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(VAMORA_CLI), {QStringLiteral("new"), QStringLiteral("--template"),
                                               QStringLiteral("truss"), QStringLiteral("-o"), out});
        // A timeout of -1 waits until the process ends, however long that takes.
        QVERIFY(cli.waitForFinished(-1));
        QCOMPARE(cli.exitCode(), 0);
        std::vector<std::uint8_t> written;
        // ReadWholeFile reports success with a false result. The written file must then match the
        // dialog's project byte for byte.
        QVERIFY(!ReadWholeFile(out.toStdString(), written));
        QVERIFY(written == f.bytes());
    }
};

VAMORA_REGISTER_UI_TEST(GeneratorsTest)

}  // namespace vamora::uitest

#include "generators_test.moc"
