// Editing with the mouse alone: the tools on the drawing area, the popup menu of the structure
// picture, the Type window, the element matrix and displacement windows, the member types with
// the section calculator; each edit is one undo step that restores the project's bytes.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "model/member_types.h"
#include "test_registry.h"
#include "ui/dialogs/element_matrix_window.h"
#include "ui/dialogs/joint_displacement_window.h"
#include "ui/dialogs/load_dialog.h"
#include "ui/dialogs/member_type_dialog.h"
#include "ui/dialogs/number_edit.h"
#include "ui/dialogs/release_dialog.h"
#include "ui/dialogs/section_calculator_dialog.h"
#include "ui/dialogs/select_type_window.h"
#include "ui/dialogs/support_dialog.h"
#include "ui/view/status_panel.h"
#include "window_fixture.h"

namespace vamora::uitest {

namespace {

void type(QLineEdit* field, const char* text) {
    field->clear();
    QTest::keyClicks(field, QString::fromLatin1(text));
}

/// The drawing area's pixel of a model point, once the picture of the current model is drawn.
QPoint Pixel(WindowFixture& f, double X, double Y) {
    f.area()->picture();
    return WorldToScreen(f.area()->frame().core.fit, X, Y);
}

QPoint JointPixel(WindowFixture& f, int j) {
    f.area()->picture();
    return f.area()->frame().jointBoxes.at(static_cast<std::size_t>(j)).center();
}

QPoint MemberMiddle(WindowFixture& f, int i) {
    f.area()->picture();
    const auto& [a, b] = f.area()->frame().memberEnds.at(static_cast<std::size_t>(i));
    return (a + b) / 2;
}

void LeftClick(WindowFixture& f, QPoint p, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseClick(f.area(), Qt::LeftButton, mods, p);
}

/// A right click: the press picks the element, the release opens the popup.
QMenu* RightClick(WindowFixture& f, QPoint p) {
    QTest::mousePress(f.area(), Qt::RightButton, {}, p);
    QTest::mouseRelease(f.area(), Qt::RightButton, {}, p);
    auto* menu = f.find<QMenu>("PopupMenu");
    return menu && menu->isVisible() ? menu : nullptr;
}

QAction* Item(WindowFixture& f, const char* name) {
    return f.find<QMenu>("PopupMenu")->findChild<QAction*>(QString::fromLatin1(name));
}

/// Undo gives `before` back and redo the present bytes.
void CheckUndoRedo(WindowFixture& f, const std::vector<std::uint8_t>& before) {
    const auto after = f.bytes();
    QVERIFY(after != before);
    f.doc().undoStack().undo();
    QVERIFY(f.bytes() == before);
    f.doc().undoStack().redo();
    QVERIFY(f.bytes() == after);
}

/// Joints by the Joint tool at model points (clicked 2 pixels off, so snapping shows).
void DrawJoints(WindowFixture& f, std::initializer_list<QPointF> points) {
    f.action("actDrawStJoint")->trigger();
    for (QPointF p : points) {
        const auto before = f.bytes();
        LeftClick(f, Pixel(f, p.x(), p.y()) + QPoint(2, -2));
        CheckUndoRedo(f, before);
    }
}

void DrawMembers(WindowFixture& f, std::initializer_list<int> chain) {
    f.action("actDrawStMember")->trigger();
    for (int j : chain)
        LeftClick(f, JointPixel(f, j));
}

}  // namespace

class MouseEditingTest : public QObject {
    Q_OBJECT

private slots:
    void portalFrameDrawnSupportedReleasedLoadedAndAnalysedWithTheMouse() {
        WindowFixture f;
        f.settings.writeInt("SelectTipLeft", 20);
        f.settings.writeInt("SelectTipTop", 20);
        // Columns 4 m high, a beam 6 m long.
        DrawJoints(f, {{0, 0}, {0, 4}, {6, 4}, {6, 0}});
        const auto& cvor = f.model().Konstrukcija.Cvor;
        QCOMPARE(cvor.size(), std::size_t{4});
        QCOMPARE(cvor[2].X, 6.0);  // snapped to the 1 m grid
        QCOMPARE(cvor[2].Y, 4.0);
        // A second click on a joint adds nothing.
        const int steps = f.doc().undoStack().count();
        LeftClick(f, JointPixel(f, 1));
        QCOMPARE(cvor.size(), std::size_t{4});
        QCOMPARE(f.doc().undoStack().count(), steps);

        DrawMembers(f, {0, 1, 2, 3});
        const auto& stap = f.model().Konstrukcija.Stap;
        QCOMPARE(stap.size(), std::size_t{3});
        QCOMPARE(stap[1].JI, 1);
        QCOMPARE(stap[1].JJ, 2);
        QCOMPARE(f.action("actEditUndo")->text(), QStringLiteral("Undo Add Member"));
        auto* typeWindow = f.find<ui::SelectTypeWindow>("TfrmSelectTip");
        QVERIFY(typeWindow && typeWindow->isVisible());
        QCOMPARE(typeWindow->pos(), QPoint(20, 20));
        // Clicking the last joint again, or one already joined to it, adds nothing.
        LeftClick(f, JointPixel(f, 3));
        LeftClick(f, JointPixel(f, 2));
        QCOMPARE(stap.size(), std::size_t{3});

        // Pinned supports on joints 0 and 3 from the popup.
        f.action("actDrawStPointer")->trigger();
        QTRY_VERIFY(!f.find<ui::SelectTypeWindow>("TfrmSelectTip"));  // closed with its tool
        QCOMPARE(f.settings.readInt("SelectTipLeft"), std::optional<int>(20));
        LeftClick(f, JointPixel(f, 0));
        LeftClick(f, JointPixel(f, 3), Qt::ControlModifier);
        QMenu* popup = RightClick(f, JointPixel(f, 3));
        QVERIFY(popup);
        QVERIFY(Item(f, "mnuPinnedSupport")->isVisible());
        QVERIFY(!Item(f, "mnuEndReleases")->isVisible());  // member items hidden on a joint
        QCOMPARE(Item(f, "mnuPopupMoveJoint")->text(), QStringLiteral("Move Joint 3"));
        auto before = f.bytes();
        Item(f, "mnuPinnedSupport")->trigger();
        popup->close();
        for (int j : {0, 3}) {
            QCOMPARE(cvor[static_cast<std::size_t>(j)].Rx, 1);
            QCOMPARE(cvor[static_cast<std::size_t>(j)].Ry, 1);
            QCOMPARE(cvor[static_cast<std::size_t>(j)].Rt, 0);
        }
        QCOMPARE(cvor[1].Rx, 0);
        CheckUndoRedo(f, before);

        // A moment release at the beam's end on joint 2: the right column becomes a pendulum.
        LeftClick(f, MemberMiddle(f, 1));
        popup = RightClick(f, MemberMiddle(f, 1));
        QVERIFY(popup);
        QVERIFY(!Item(f, "mnuPinnedSupport")->isVisible());
        QAction* atJ = Item(f, "mnuMomentReleaseJ");
        QCOMPARE(atJ->text(), QStringLiteral("At Joint 2"));
        QVERIFY(!atJ->isChecked());
        before = f.bytes();
        atJ->trigger();
        popup->close();
        QCOMPARE(stap[1].IndexVeza, kReleaseMomentJ);
        CheckUndoRedo(f, before);
        QVERIFY(RightClick(f, MemberMiddle(f, 1)));
        QVERIFY(Item(f, "mnuMomentReleaseJ")->isChecked());
        f.find<QMenu>("PopupMenu")->close();

        // P = 10 kN to the right at joint 1, from the popup's Add Load.
        LeftClick(f, JointPixel(f, 1));
        popup = RightClick(f, JointPixel(f, 1));
        QVERIFY(popup && Item(f, "mnuAddLoad")->isVisible());
        Item(f, "mnuAddLoad")->trigger();
        popup->close();
        auto* load = f.window->findChild<ui::LoadDialog*>();
        QVERIFY(load && load->isVisible());
        QCOMPARE(load->windowTitle(), QStringLiteral("Load on Joint"));
        load->pages->setCurrentWidget(load->pointPage);
        type(load->forceX, "10");
        load->define->click();
        QCOMPARE(cvor[1].PridruzenoOpterecenje.size(), std::size_t{1});

        f.key(Qt::Key_Return);
        f.waitForRun();
        QVERIFY(f.model().Sistem.ProracunatSistem);
        // By hand: the frame is an L pinned at 0 and held at 2 by the pendulum 2-3. Moments
        // about 0: V3 * 6 = P * 4, so V3 = 20/3 kN, V0 = -20/3 kN, H0 = -P. The column carries
        // M = P * 4 = 40 kNm at joint 1, and so does the beam's start; its released end none.
        const double tol = 1e-6;
        QVERIFY(std::abs(std::abs(cvor[0].ReaktSilaX.at(0)) - 10.0) < tol);
        QVERIFY(std::abs(cvor[3].ReaktSilaX.at(0)) < tol);
        QVERIFY(std::abs(std::abs(cvor[3].ReaktSilaY.at(0)) - 20.0 / 3) < tol);
        QVERIFY(std::abs(cvor[0].ReaktSilaY.at(0) + cvor[3].ReaktSilaY.at(0)) < tol);
        QVERIFY(std::abs(std::abs(stap[1].Fres.at(0)[2]) - 40.0) < tol);
        QVERIFY(std::abs(stap[1].Fres.at(0)[5]) < tol);
        QVERIFY(std::abs(std::abs(stap[0].Fres.at(0)[5]) - 40.0) < tol);
        // The pendulum carries the axial force only.
        QVERIFY(std::abs(std::abs(stap[2].Fres.at(0)[0]) - 20.0 / 3) < tol);
        QVERIFY(std::abs(stap[2].Fres.at(0)[2]) < tol && std::abs(stap[2].Fres.at(0)[5]) < tol);

        // Hovering joint 1 shows its number and displacements.
        QTest::mouseMove(f.area(), JointPixel(f, 1));
        const QString hover = f.find<QLabel>("StatusBar")->text();
        QVERIFY2(hover.startsWith(QStringLiteral("Joint 1:   dX = ")), qPrintable(hover));
        QTest::mouseMove(f.area(), MemberMiddle(f, 1));
        QVERIFY(
            f.find<QLabel>("StatusBar")->text().startsWith(QStringLiteral("Member 1 (1 - 2):")));

        // On the bending-moment picture a click neither selects nor edits.
        f.key(Qt::Key_M);
        const auto selected = f.model().Sistem.OznacenCvor;
        LeftClick(f, JointPixel(f, 2));
        QCOMPARE(f.model().Sistem.OznacenCvor, selected);

        // Deformed shape: a right click on joint 1 shows its displacements.
        f.key(Qt::Key_D);
        f.area()->picture();
        QTest::mousePress(f.area(), Qt::RightButton, {}, JointPixel(f, 1));
        QTest::mouseRelease(f.area(), Qt::RightButton, {}, JointPixel(f, 1));
        auto* shown = f.window->findChild<ui::JointDisplacementWindow*>();
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->windowTitle(), QStringLiteral("Displacement of Joint 1"));
        QVERIFY(shown->lblPomaci->text().startsWith(QStringLiteral("dX = ")));
        shown->accept();
    }

    void clicksSelectMembersAndHiddenJointsAreNeverPicked() {
        WindowFixture f;
        DrawJoints(f, {{0, 0}, {4, 0}, {4, 3}});
        DrawMembers(f, {0, 1, 2});
        f.action("actDrawStPointer")->trigger();
        const std::vector<int> none, first{0}, both{0, 1};
        LeftClick(f, MemberMiddle(f, 0));
        QCOMPARE(f.model().Sistem.OznacenStap, first);
        LeftClick(f, MemberMiddle(f, 0));  // a plain click keeps exactly it selected
        QCOMPARE(f.model().Sistem.OznacenStap, first);
        LeftClick(f, MemberMiddle(f, 0), Qt::ControlModifier);
        QCOMPARE(f.model().Sistem.OznacenStap, none);
        LeftClick(f, MemberMiddle(f, 0));
        QVERIFY(RightClick(f, MemberMiddle(f, 1)));  // a right click adds
        f.find<QMenu>("PopupMenu")->close();
        QCOMPARE(f.model().Sistem.OznacenStap, both);
        QCOMPARE(f.model().Sistem.iCurrentStap, 1);
        QVERIFY(f.model().Sistem.OznacenCvor.empty());
        // A joint wins over the members that meet there.
        LeftClick(f, JointPixel(f, 1));
        QCOMPARE(f.model().Sistem.OznacenCvor, std::vector<int>{1});
        QVERIFY(f.model().Sistem.OznacenStap.empty());

        // Joints hidden (key J): a click on a joint picks no joint, so no joint items show.
        f.key(Qt::Key_J);
        QVERIFY(!(f.window->view().crtPrikaz & kShowJoints));
        QMenu* popup = RightClick(f, JointPixel(f, 2));
        QVERIFY(popup);
        QCOMPARE(f.model().Sistem.iCurrentCvor, -1);
        QVERIFY(!Item(f, "mnuPinnedSupport")->isVisible());
        popup->close();
    }

    void moveJointOnlyToAFreePlaceWithAPreview() {
        WindowFixture f;
        DrawJoints(f, {{1, 1}, {4, 1}});
        DrawMembers(f, {0, 1});
        // The last joint clicked is current: the tool starts with it.
        f.action("actDrawStMoveJoint")->trigger();
        QCOMPARE(f.find<QLabel>("StatusBarPanel1")->text(),
                 QStringLiteral("  Select new position of joint 1"));
        f.action("actDrawStPointer")->trigger();
        LeftClick(f, Pixel(f, 9, 9));  // nothing there: no current joint
        LeftClick(f, Pixel(f, 9, 9));  // (and the selection window closed again)
        f.action("actDrawStMoveJoint")->trigger();
        QCOMPARE(f.find<QLabel>("StatusBarPanel1")->text(), QStringLiteral("  Select joint"));
        LeftClick(f, JointPixel(f, 0));
        QCOMPARE(f.find<QLabel>("StatusBarPanel1")->text(),
                 QStringLiteral("  Select new position of joint 0"));
        const QPoint target = Pixel(f, 2, 3);
        QTest::mouseMove(f.area(), target);
        const auto& overlay = f.area()->overlay();
        QVERIFY(!overlay.marker.isNull());
        QCOMPARE(overlay.lines.size(), std::size_t{1});  // the member follows
        QCOMPARE(overlay.lines[0].p2(), target);
        // Onto the other joint: ignored, the tool keeps waiting.
        const auto before = f.bytes();
        LeftClick(f, JointPixel(f, 1));
        QVERIFY(f.bytes() == before);
        QCOMPARE(f.window->findChild<ui::ToolActions*>()->firstJoint(), 0);
        LeftClick(f, target);
        QCOMPARE(f.model().Konstrukcija.Cvor[0].X, 2.0);
        QCOMPARE(f.model().Konstrukcija.Cvor[0].Y, 3.0);
        QVERIFY(f.area()->overlay().empty());
        QCOMPARE(f.action("actEditUndo")->text(), QStringLiteral("Undo Move Joint"));
        CheckUndoRedo(f, before);
    }

    void releaseTogglesAndTheTypeWindowRefuseUnstableMembers() {
        WindowFixture f;
        DrawJoints(f, {{0, 0}, {5, 0}, {5, 3}});
        DrawMembers(f, {0, 1});
        f.action("actDrawStPointer")->trigger();
        const auto& stap = f.model().Konstrukcija.Stap;
        auto toggle = [&](const char* item) {
            QVERIFY(RightClick(f, MemberMiddle(f, 0)));
            Item(f, item)->trigger();
            f.find<QMenu>("PopupMenu")->close();
        };
        auto before = f.bytes();
        toggle("mnuShearReleaseI");
        QCOMPARE(stap[0].IndexVeza, kReleaseShearI);
        CheckUndoRedo(f, before);
        before = f.bytes();
        toggle("mnuShearReleaseJ");
        QCOMPARE(f.messages.last(), std::string("Member is unstable!"));
        QVERIFY(f.bytes() == before);
        toggle("mnuShearReleaseI");  // back to none
        toggle("mnuMomentReleaseI");
        toggle("mnuMomentReleaseJ");
        toggle("mnuAxialReleaseI");
        QCOMPARE(stap[0].IndexVeza,
                 std::uint8_t(kReleaseMomentI | kReleaseMomentJ | kReleaseAxialI));
        before = f.bytes();
        toggle("mnuShearReleaseJ");
        QCOMPARE(f.messages.last(), std::string("Minimal number of nember conections is three!"));
        QVERIFY(f.bytes() == before);

        // "End Releases..." from the popup: an unstable choice keeps the dialog open.
        QVERIFY(RightClick(f, MemberMiddle(f, 0)));
        Item(f, "mnuEndReleases")->trigger();
        f.find<QMenu>("PopupMenu")->close();
        auto* dialog = f.window->findChild<ui::ReleaseDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->releases.chkJInt->isChecked() && dialog->releases.chkJInx->isChecked());
        dialog->releases.chkBezOtpustenihVeza->setChecked(true);
        dialog->releases.chkJIny->setChecked(true);
        dialog->releases.chkJJny->setChecked(true);
        f.messages.entries.clear();
        dialog->btnOK->click();
        QCOMPARE(f.messages.last(), std::string("Member is unstable!"));
        QVERIFY(dialog->isVisible());
        dialog->releases.chkJJny->setChecked(false);
        dialog->btnOK->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(stap[0].IndexVeza, kReleaseShearI);

        // A member drawn with unstable releases of the Type window is not added, and the
        // results and the modified state stay as they were.
        f.action("actDrawStMember")->trigger();
        auto* tw = f.find<ui::SelectTypeWindow>("TfrmSelectTip");
        QVERIFY(tw);
        tw->setFolded(false);
        tw->releases.chkJInx->setChecked(true);
        QVERIFY(!tw->releases.chkBezOtpustenihVeza->isChecked());
        tw->releases.chkJJnx->setChecked(true);
        const int steps = f.doc().undoStack().count();
        before = f.bytes();
        f.messages.entries.clear();
        LeftClick(f, JointPixel(f, 1));
        LeftClick(f, JointPixel(f, 2));
        QCOMPARE(f.messages.last(), std::string("Member is unstable!"));
        QVERIFY(f.bytes() == before);
        QCOMPARE(f.doc().undoStack().count(), steps);
        // "No Releases" clears them; the chain went on from joint 2, so 2 -> 0 is added.
        tw->releases.chkBezOtpustenihVeza->setChecked(true);
        QCOMPARE(tw->releaseByte(), std::uint8_t{0});
        LeftClick(f, JointPixel(f, 0));
        QCOMPARE(stap.size(), std::size_t{2});
        QCOMPARE(stap[1].JI, 2);
        QCOMPARE(stap[1].JJ, 0);

        // "Supports..." from a joint's popup: every selected joint, one undo step.
        f.action("actDrawStPointer")->trigger();
        LeftClick(f, JointPixel(f, 0));
        LeftClick(f, JointPixel(f, 2), Qt::ControlModifier);
        QVERIFY(RightClick(f, JointPixel(f, 2)));
        Item(f, "mnuSupports")->trigger();
        f.find<QMenu>("PopupMenu")->close();
        auto* supports = f.window->findChild<ui::SupportDialog*>();
        QVERIFY(supports && supports->isVisible());
        QVERIFY(!supports->chkRx->isChecked());
        supports->chkRx->setChecked(true);
        supports->chkRt->setChecked(true);
        before = f.bytes();
        supports->btnOK->click();
        for (int j : {0, 2}) {
            const TCvor& c = f.model().Konstrukcija.Cvor[static_cast<std::size_t>(j)];
            QCOMPARE(c.Rx + c.Ry * 2 + c.Rt * 4, 1 + 4);
        }
        QCOMPARE(f.model().Konstrukcija.Cvor[1].Rx, 0);
        CheckUndoRedo(f, before);

        // The equivalent load of a member without loads in CASE1 is zero.
        QVERIFY(RightClick(f, MemberMiddle(f, 0)));
        Item(f, "mnuEquivalentLoad0")->trigger();
        f.find<QMenu>("PopupMenu")->close();
        auto* vector = f.window->findChild<ui::ElementMatrixWindow*>();
        QVERIFY(vector && vector->isVisible());
        QCOMPARE(vector->windowTitle(),
                 QStringLiteral("Equivalent Load,  Member = 0,  CASE1,  [kN-m]"));
        QCOMPARE(vector->stgMKe->rowCount(), 1);
        QCOMPARE(vector->stgMKe->horizontalHeaderItem(4)->text(), QStringLiteral("Shear 1"));
        QCOMPARE(vector->stgMKe->item(0, 2)->text(), QStringLiteral("0.00"));
        vector->reject();
    }

    void selectionWindowTakesWholeJointBoxesAndDeleteKeepsJointsWithMembers() {
        WindowFixture f;
        DrawJoints(f, {{2, 2}, {4, 2}, {8, 2}, {3, 6}});
        DrawMembers(f, {0, 1, 2});
        f.action("actDrawStPointer")->trigger();
        const QPoint j0 = JointPixel(f, 0), j1 = JointPixel(f, 1), j3 = JointPixel(f, 3);
        // From 12 px above and left of joint 0 to 12 px below and right of joint 1.
        const QPoint from = j0 - QPoint(12, 12), to = j1 + QPoint(12, 12);
        LeftClick(f, from);
        QVERIFY(f.window->parts().area->overlay().box.isNull() == false);
        QTest::mouseMove(f.area(), to);
        QCOMPARE(f.area()->overlay().box, QRect(from, to));
        LeftClick(f, to);
        QVERIFY(f.area()->overlay().empty());
        std::vector<int> joints = f.model().Sistem.OznacenCvor;
        std::sort(joints.begin(), joints.end());
        QCOMPARE(joints, (std::vector<int>{0, 1}));
        QCOMPARE(f.model().Sistem.OznacenStap, std::vector<int>{0});
        // A window that cuts joint 1's box leaves it (and the member) out; dragged open.
        QTest::mousePress(f.area(), Qt::LeftButton, {}, from);
        QTest::mouseMove(f.area(), j1 + QPoint(5, 12));
        QTest::mouseRelease(f.area(), Qt::LeftButton, {}, j1 + QPoint(5, 12));
        QCOMPARE(f.model().Sistem.OznacenCvor, std::vector<int>{0});
        QVERIFY(f.model().Sistem.OznacenStap.empty());

        // Delete with the free joint 3 and joint 0 (which has a member) selected.
        LeftClick(f, j3);
        LeftClick(f, j0, Qt::ControlModifier);
        const auto before = f.bytes();
        f.key(Qt::Key_Delete);
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), std::size_t{3});
        QCOMPARE(f.model().Konstrukcija.Stap.size(), std::size_t{2});
        CheckUndoRedo(f, before);
    }

    void sectionCalculatorFillsTheTypeDialogAndTypesComeBackAsOneStep() {
        WindowFixture f;
        f.action("actCrossSections")->trigger();
        auto* types = f.window->findChild<ui::MemberTypeDialog*>();
        QVERIFY(types && types->isVisible());
        ui::SectionCalculatorDialog* calc = types->openCalculator();
        QCOMPARE(calc->cboJedinice->currentText(), QStringLiteral("cm"));
        QVERIFY(calc->edt[1]->isVisibleTo(calc) && !calc->edt[2]->isVisibleTo(calc));
        type(calc->edt[0], "30");
        type(calc->edt[1], "50");
        calc->btnCompute->click();
        QCOMPARE(calc->PovrsinaA, 0.15);
        QVERIFY(std::abs(calc->MomenatI - 0.003125) < 1e-15);
        QCOMPARE(types->edtA->text(), QStringLiteral("1.500E-01"));
        QCOMPARE(types->edtI->text(), QStringLiteral("3.125E-03"));

        // An impossible box: "Geometry error!" and the calculator stays open.
        calc = types->openCalculator();
        calc->lstPresjek->setCurrentRow(3);
        QCOMPARE(calc->lbl[4]->text(), QStringLiteral("br= "));
        const char* box[] = {"20", "50", "5", "5", "11"};
        for (int k = 0; k < 5; ++k)
            type(calc->edt[static_cast<std::size_t>(k)], box[k]);
        calc->btnCompute->click();
        QCOMPARE(f.messages.last(), std::string("Geometry error!"));
        QVERIFY(calc->isVisible());
        calc->reject();

        // A new type from the calculated section; OK takes it back as one undo step.
        const auto before = f.bytes();
        type(types->edtNaziv, "beam");
        QCOMPARE(types->edtNaziv->text(), QStringLiteral("BEAM"));
        types->btnDefinisi->click();
        QCOMPARE(f.model().TipStapa.size(), std::size_t{1});  // not yet: a working copy
        types->btnOK->click();
        QCOMPARE(f.model().TipStapa.size(), std::size_t{2});
        QCOMPARE(f.model().TipStapa[1].NazivTipa, std::string("BEAM"));
        QCOMPARE(f.model().TipStapa[1].A, 0.15);
        CheckUndoRedo(f, before);

        // The popup's Type list retypes the selected members; the Type window's list does so
        // only when the user chooses (a click on a member just shows its type).
        DrawJoints(f, {{0, 0}, {3, 0}, {6, 0}});
        DrawMembers(f, {0, 1, 2});
        auto* tw = f.find<ui::SelectTypeWindow>("TfrmSelectTip");
        tw->cboTip->setCurrentIndex(1);  // a change by the program
        QCOMPARE(f.model().Konstrukcija.Stap[0].BrTipaStapa, 0);
        f.action("actDrawStPointer")->trigger();
        LeftClick(f, MemberMiddle(f, 0));
        LeftClick(f, MemberMiddle(f, 1), Qt::ControlModifier);
        QVERIFY(RightClick(f, MemberMiddle(f, 1)));
        QVERIFY(Item(f, "mnuType0")->isChecked());
        const auto untyped = f.bytes();
        Item(f, "mnuType1")->trigger();
        f.find<QMenu>("PopupMenu")->close();
        QCOMPARE(f.model().Konstrukcija.Stap[0].BrTipaStapa, 1);
        QCOMPARE(f.model().Konstrukcija.Stap[1].BrTipaStapa, 1);
        CheckUndoRedo(f, untyped);

        // The stiffness matrix of member 0: EA/L = 2e8 * 0.15 / 3 = 1e7.
        QVERIFY(RightClick(f, MemberMiddle(f, 0)));
        Item(f, "mnuStiffnessMatrix")->trigger();
        f.find<QMenu>("PopupMenu")->close();
        auto* mke = f.window->findChild<ui::ElementMatrixWindow*>();
        QVERIFY(mke && mke->isVisible());
        QCOMPARE(mke->windowTitle(), QStringLiteral("Stiffness Matrix, Member 0,  [kN-m]"));
        QCOMPARE(mke->stgMKe->item(0, 0)->text(), QStringLiteral("10000000.00"));
        QCOMPARE(mke->stgMKe->horizontalHeaderItem(3)->text(), QStringLiteral("u1"));
        mke->reject();
    }

    void reinforcedConcretePageOnlyWithSuchATypeAndItsAreaByHand() {
        WindowFixture f;
        f.action("actCrossSections")->trigger();
        auto* types = f.window->findChild<ui::MemberTypeDialog*>();
        QVERIFY(!types->pages->isTabVisible(1));  // no RC type in the project
        types->reject();
        // A project with an RC type (as read from a file).
        f.doc().apply(QStringLiteral("RC"), EditKind::Structure, [](TModel& m, Messages&) {
            RCSectionInput in;
            in.Naziv = "RC1";
            return DefineRCType(m, in) >= 0;
        });
        f.action("actCrossSections")->trigger();
        QTRY_COMPARE(f.window->findChildren<ui::MemberTypeDialog*>().size(), qsizetype{1});
        types = f.window->findChild<ui::MemberTypeDialog*>();
        QVERIFY(types->pages->isTabVisible(1));
        types->lstTipovi->setCurrentRow(1);
        QCOMPARE(types->pages->currentIndex(), 1);
        QCOMPARE(types->edtB->text(), QStringLiteral("40"));
        // A T section 50 wide, 60 deep, flange 15, web 20 (cm): A = 50*15 + 45*20 = 1650 cm2.
        type(types->edtB, "50");
        QCOMPARE(types->cboOblik->currentIndex(), 0);  // the default is a rectangle
        types->cboOblik->setCurrentIndex(1);
        type(types->edtB0, "20");
        type(types->edtH0, "15");
        types->btnPromijeni->click();
        // A web wider than the flange is refused.
        type(types->edtB0, "60");
        types->btnPromijeni->click();
        QCOMPARE(f.messages.last(), std::string("Geometry error!"));
        const auto before = f.bytes();
        types->btnOK->click();
        const TTipStapa& t = f.model().TipStapa.at(1);
        QCOMPARE(t.Tip, tipAB);
        QVERIFY(std::abs(t.A - 1650e-4) < 1e-12);
        QCOMPARE(t.ABpresjek->b0, 20.0);
        CheckUndoRedo(f, before);
    }
};

VAMORA_REGISTER_UI_TEST(MouseEditingTest)

}  // namespace vamora::uitest

#include "mouse_editing_test.moc"
