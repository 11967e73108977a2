// The Load/Mass dialogs driven without a modal loop: loads typed in display units, the load
// drawing scale, assignments with their warnings, the element mode, the keys, load cases and
// combinations on a working copy, and masses, each change one undo step.

#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "model/joints_members.h"
#include "test_registry.h"
#include "ui/actions/load_actions.h"
#include "ui/dialogs/combination_dialog.h"
#include "ui/dialogs/element_targets.h"
#include "ui/dialogs/load_case_dialog.h"
#include "ui/dialogs/load_dialog.h"
#include "ui/dialogs/mass_dialog.h"
#include "ui/dialogs/number_edit.h"
#include "window_fixture.h"

namespace vamora::uitest {

namespace {

/// Joints 0 (0,0) fixed, 1 (4,0) and 3 (12,0) held vertically, 2 (8,0), 4 (16,0) and 5 (20,0)
/// free; members 0-1, 1-2, 2-3, 3-4, 4-5, each 4 m long.
void buildBeam(WindowFixture& f) {
    QVERIFY(f.doc().apply(QStringLiteral("Beam"), EditKind::Structure, [](TModel& m, Messages&) {
        AddCvorSupport(m, 0, 0, 1, 1, 1);
        AddCvorSupport(m, 4, 0, 0, 1, 0);
        AddCvor(m, 8, 0);
        AddCvorSupport(m, 12, 0, 0, 1, 0);
        AddCvor(m, 16, 0);
        AddCvor(m, 20, 0);
        for (int i = 0; i < 5; ++i)
            AddStap(m, i, i + 1, 0, 0);
        // The step succeeds whatever AddStap returns.
        return true;
    }));
}

/// Marks static results current, as after an analysis.
void markResultsCurrent(WindowFixture& f) {
    // Copies the model, sets the flag and adopts the copy with the current generation, so it is
    // taken as up-to-date results.
    TModel computed = f.model();
    computed.Sistem.ProracunatSistem = true;
    QVERIFY(f.doc().adoptResults(computed, f.doc().generation()));
}

ui::LoadActions& loadActions(WindowFixture& f) {
    return *f.window->findChild<ui::LoadActions*>();
}

// Clears the field, then types one key at a time, so the field's key handling runs as it would for
// a user.
void type(QLineEdit* field, const char* text) {
    field->clear();
    QTest::keyClicks(field, QString::fromLatin1(text));
}

}  // namespace

class LoadDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void theMenuHoldsTheFourItemsInOrder() {
        WindowFixture f;
        QStringList names;
        for (QAction* a : f.window->parts().menus.loadMass->actions())
            names << a->objectName();
        // Only the first four actions are compared, so other entries may follow them.
        QCOMPARE(names.mid(0, 4),
                 (QStringList{QStringLiteral("actLoad"), QStringLiteral("actLoadCase"),
                              QStringLiteral("actLoadCombo"), QStringLiteral("actMasses")}));
    }

    void aDistributedLoadTypedInKnCmIsStoredInKnMAndShownAsTyped() {
        WindowFixture f;
        f.doc().setUnits(1);  // kN-cm
        const auto before = f.bytes();
        ui::LoadDialog* d = loadActions(f).openLoad();
        QCOMPARE(d->pages->currentWidget(), d->distributedPage);
        QCOMPARE(d->name->text(), QStringLiteral("Distributed"));
        // 0.05 kN/cm is 5 kN/m; 150 and 300 cm become 1.5 and 3.
        type(d->p1, "0.05");
        type(d->a, "150");
        type(d->b, "300");
        d->define->click();
        QCOMPARE(f.model().Opterecenje.size(), std::size_t(1));
        const TOpterecenje& o = f.model().Opterecenje[0];
        QCOMPARE(o.VrstaOpt, vrRasp);
        QCOMPARE(o.KoordPravac, 3);  // "Global Y"
        QCOMPARE(o.X, 5.0);          // 0.05 kN/cm
        QCOMPARE(o.l1, 1.5);
        QCOMPARE(o.l2, 3.0);
        QCOMPARE(d->defined->item(0)->text(), QStringLiteral("Distributed"));

        d->pages->setCurrentWidget(d->pointPage);
        type(d->p1, "7");
        // The page switch and the typed 7 change only the dialog. showLoad(0, false) brings back
        // load 0's page and its values in cm.
        d->showLoad(0, false);
        QCOMPARE(d->pages->currentWidget(), d->distributedPage);
        QCOMPARE(d->p1->value().value_or(-1), 0.05);
        QCOMPARE(d->a->value().value_or(-1), 150.0);
        QCOMPARE(d->b->value().value_or(-1), 300.0);
        f.doc().undoStack().undo();
        QVERIFY(f.bytes() == before);
    }

    void theLoadScaleFollowsTheWeakestNonZeroDistributedLoad() {
        struct Case {
            const char* firstP1;
            const char* firstP2;
            double scale;  // after the second load (2, 0)
        };
        // Both cases end with a scale of 10. The first case's loads are 10 and 2, the second's 0
        // and 2, so the smallest non-zero load is 2 in each.
        for (const Case& c : {Case{"10", "10", 10.0}, Case{"0", "0", 10.0}}) {
            WindowFixture f;
            ui::LoadDialog* d = loadActions(f).openLoad();
            d->distPosition->setCurrentIndex(2);  // on member
            type(d->p1, c.firstP1);
            type(d->p2, c.firstP2);
            // defineLoad is called directly and returns whether a load was made.
            QVERIFY(d->defineLoad());
            type(d->p1, "2");
            type(d->p2, "0");
            QVERIFY(d->defineLoad());
            QCOMPARE(f.model().Sistem.KKontOpt, c.scale);
        }
    }

    void aSettlementStopsAtTheFirstJointWithoutTheRestraint() {
        WindowFixture f;
        buildBeam(f);
        markResultsCurrent(f);
        ui::LoadDialog* d = loadActions(f).openLoad();
        d->pages->setCurrentWidget(d->settlementPage);
        QCOMPARE(d->name->text(), QStringLiteral("Support Settlement"));
        // settleY stays disabled until checkY is ticked.
        QVERIFY(!d->settleY->isEnabled());
        d->checkY->setChecked(true);
        type(d->settleY, "-0.01");
        QVERIFY(d->defineLoad());
        d->targets->setCurrentWidget(d->targets->jointPage);
        // Joints 1 and 3 are held vertically and joint 2 is not. The assignment stops at joint 2,
        // so joint 3 gets nothing even though it qualifies.
        d->targets->selectElements(ElementKind::Joint, {1, 2, 3});
        d->assign->click();
        QCOMPARE(QString::fromStdString(f.messages.last()),
                 QStringLiteral("Support settlement can not be assigned to support: 2\n"
                                "because of inappropriate support!"));
        const auto& cvor = f.model().Konstrukcija.Cvor;
        QCOMPARE(cvor[1].PridruzenoOpterecenje, std::vector<int>{0});
        QVERIFY(cvor[2].PridruzenoOpterecenje.empty());
        QVERIFY(cvor[3].PridruzenoOpterecenje.empty());
        // Even this partial assignment clears the computed flag.
        QVERIFY(!f.model().Sistem.ProracunatSistem);
        QCOMPARE(f.model().Opterecenje[0].Y, -0.01);
        // The assigned list of joint 1 shows the settlement.
        d->targets->selectElements(ElementKind::Joint, {1});
        QCOMPARE(d->targets->jointAssigned->count(), 1);
    }

    void applyLoadOffTheMemberDefinesNothingAndStaysOpen() {
        WindowFixture f;
        buildBeam(f);
        f.doc().changeSelection([](TSistem& s) { s.SelectStap(0); });
        const auto before = f.bytes();
        const int steps = f.doc().undoStack().count();
        // With member 0 selected, false opens the dialog as Load on Member, with the settlement
        // page, the targets and Assign all hidden.
        f.window->parts().addLoadOnElement(false);
        auto* d = f.window->findChild<ui::LoadDialog*>();
        QVERIFY(d && d->isVisible());
        QCOMPARE(d->windowTitle(), QStringLiteral("Load on Member"));
        QCOMPARE(d->define->text(), QStringLiteral("Apply Load"));
        QVERIFY(!d->pages->isTabVisible(d->pages->indexOf(d->settlementPage)));
        QVERIFY(d->targets->isHidden() && d->assign->isHidden());
        d->pages->setCurrentWidget(d->pointPage);
        type(d->pointA, "5");
        // Member 0 is 4 m long, so a point at 5 lies off it. The result is a message, unchanged
        // bytes, no step and an open dialog.
        d->define->click();
        QCOMPARE(QString::fromStdString(f.messages.last()),
                 QStringLiteral("Load acts out of member!"));
        QVERIFY(f.bytes() == before);
        QCOMPARE(f.doc().undoStack().count(), steps);
        QVERIFY(d->isVisible());

        type(d->pointA, "2.5");
        type(d->forceY, "-10");
        // 2.5 lies within the 4 m, so the load is defined and put on member 0 in one step, and the
        // dialog closes.
        d->define->click();
        QVERIFY(!d->isVisible());  // applied: closed with OK
        QCOMPARE(f.model().Konstrukcija.Stap[0].PridruzenoOpterecenje, std::vector<int>{0});
        QCOMPARE(f.model().Opterecenje[0].Y, -10.0);
        QCOMPARE(f.doc().undoStack().count(), steps + 1);
    }

    void keysCopyP1DefineAndAssignExceptInTheNameField() {
        WindowFixture f;
        buildBeam(f);
        ui::LoadDialog* d = loadActions(f).openLoad();
        d->targets->selectElements(ElementKind::Member, {1, 2});
        type(d->name, "dead load q");  // letters in the name field stay letters
        QCOMPARE(d->name->text(), QStringLiteral("dead load q"));
        QVERIFY(f.model().Opterecenje.empty());
        // With the text selected, the typed minus replaces the content instead of being inserted
        // before it.
        d->p1->selectAll();  // as entered with Tab: the minus replaces the selected "0"
        QTest::keyClicks(d->p1, QStringLiteral("-12"));
        QCOMPARE(d->p1->text(), QStringLiteral("-12"));
        // W in p1 defines the load under the typed name and assigns it to the selected members 1
        // and 2 in one go.
        QTest::keyClick(d->p1, Qt::Key_W);
        QCOMPARE(f.model().Opterecenje.size(), std::size_t(1));
        const TOpterecenje& o = f.model().Opterecenje[0];
        QCOMPARE(o.NazivOpterecenja, std::string("dead load q"));
        QCOMPARE(o.Y, -12.0);
        QCOMPARE(o.Polozaj, 2);
        QCOMPARE(o.l2, 1.0);
        for (int s : {1, 2})
            QCOMPARE(f.model().Konstrukcija.Stap[static_cast<std::size_t>(s)].PridruzenoOpterecenje,
                     std::vector<int>{0});
        // A: the current load once more, to member 1 and 2.
        QTest::keyClick(d->defined, Qt::Key_A);
        // A appends a second reference, so member 1 lists load 0 twice.
        QCOMPARE(f.model().Konstrukcija.Stap[1].PridruzenoOpterecenje, (std::vector<int>{0, 0}));
    }

    void theSketchFollowsPageAndDirectionAndClosesOnEsc() {
        WindowFixture f;
        ui::LoadDialog* d = loadActions(f).openLoad();
        d->hint->click();
        ui::LoadSketchWindow* sketch = d->sketch();
        QVERIFY(sketch && sketch->isVisible());
        // openSketch returns the sketch that is already open instead of making another.
        QCOMPARE(d->openSketch(), sketch);  // at most one
        // The picture follows the direction index and the page; the settlement page has none,
        // which gives an empty name.
        QCOMPARE(sketch->picture(), QStringLiteral("KOORD_3"));
        d->distDirection->setCurrentIndex(5);
        QCOMPARE(sketch->picture(), QStringLiteral("KOORD_5"));
        d->pages->setCurrentWidget(d->pointPage);
        QCOMPARE(sketch->picture(), QStringLiteral("KONC_1"));
        d->pages->setCurrentWidget(d->temperaturePage);
        QCOMPARE(sketch->picture(), QStringLiteral("TEMPERATURA"));
        d->pages->setCurrentWidget(d->settlementPage);
        QCOMPARE(sketch->picture(), QString());
        // The QPointer turns null once the sketch is deleted; QTRY_VERIFY waits for that deferred
        // deletion.
        QPointer<ui::LoadSketchWindow> alive(sketch);
        QTest::keyClick(sketch, Qt::Key_Escape);
        QTRY_VERIFY(!alive);
        // Closing the sketch stores its position in the settings, and the load dialog stays open.
        QVERIFY(f.settings.readInt("LoadSketchLeft").has_value());
        QVERIFY(d->isVisible());
    }

    void reactivationKeepsSelectionsAndTypedValues() {
        WindowFixture f;
        buildBeam(f);
        ui::LoadDialog* d = loadActions(f).openLoad();
        d->targets->setCurrentWidget(d->targets->jointPage);
        d->targets->selectElements(ElementKind::Joint, {2, 4});
        type(d->p1, "3");
        d->assign->click();  // no load yet: a warning box, then the dialog is active again
        QCOMPARE(QString::fromStdString(f.messages.last()), QStringLiteral("Select load, please!"));
        // WindowActivate is sent directly, as on the return from the warning. The selected joints
        // and the text in p1 must survive it.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(d, &activate);
        QCOMPARE(d->targets->selectedElements(ElementKind::Joint), (std::vector<int>{2, 4}));
        QCOMPARE(d->p1->text(), QStringLiteral("3"));
    }

    void loadCasesAreRefusedReservedAndCancelChangesNothing() {
        WindowFixture f;
        buildBeam(f);
        const auto before = f.bytes();
        ui::LoadCaseDialog* d = loadActions(f).openLoadCases();
        // One case already exists, so CASE2 is suggested.
        QCOMPARE(d->name->text(), QStringLiteral("CASE2"));
        type(d->name, " dynamic ");
        QVERIFY(!d->addCase());
        // The message quotes the refused name as typed, spaces included.
        QCOMPARE(QString::fromStdString(f.messages.last()),
                 QStringLiteral(" dynamic  is reserved word!"));
        type(d->name, "WIND");
        QVERIFY(d->addCase());
        // After WIND is added the suggestion moves on to CASE3.
        QCOMPARE(d->name->text(), QStringLiteral("CASE3"));
        d->cases->setCurrentRow(0);
        // The deletion touches only the working copy, so Cancel leaves the model's bytes
        // unchanged.
        QVERIFY(d->deleteCase());
        QCOMPARE(d->cases->count(), 1);
        d->cancel->click();
        QVERIFY(f.bytes() == before);

        // OK takes every change as one undo step and clears the static results.
        markResultsCurrent(f);
        d = loadActions(f).openLoadCases();
        QVERIFY(d->addCase());
        QVERIFY(d->addCase());
        d->ok->click();
        // Two added cases plus the original make three, and one undo takes all of them back.
        QCOMPARE(f.model().SlucajOpterecenja.size(), std::size_t(3));
        QVERIFY(!f.model().Sistem.ProracunatSistem);
        f.doc().undoStack().undo();
        QVERIFY(f.bytes() == before);
    }

    void combinationFactorsAndNamesAreTakenOnOk() {
        WindowFixture f;
        const auto before = f.bytes();
        ui::CombinationDialog* d = loadActions(f).openCombinations();
        QCOMPARE(d->name->text(), QStringLiteral("COMB1"));
        QVERIFY(d->addCombination());
        QCOMPARE(d->name->text(), QStringLiteral("COMB2"));
        d->grid->item(0, 1)->setText(QStringLiteral("1,35"));
        // A comma decimal is read as 1.35. The working copy changes at once, while the model waits
        // for OK.
        QCOMPARE(d->working().KombOpterecenja[0].KoefSig, std::vector<double>{1.35});
        d->grid->item(0, 1)->setText(QStringLiteral("x"));  // not a number: 1.0
        QCOMPARE(d->grid->item(0, 1)->text(), QStringLiteral("1"));
        d->grid->item(0, 0)->setText(QStringLiteral("ULS"));
        QVERIFY(f.bytes() == before);
        d->ok->click();
        QCOMPARE(f.model().KombOpterecenja.size(), std::size_t(1));
        QCOMPARE(f.model().KombOpterecenja[0].Naziv, std::string("ULS"));
        // The factor taken is the 1 left after the rejected "x", not the earlier 1.35.
        QCOMPARE(f.model().KombOpterecenja[0].KoefSig, std::vector<double>{1.0});
    }

    void massesOnJointsListOnlyWhatAllSelectedCarryAndEachEditUndoes() {
        WindowFixture f;
        buildBeam(f);
        ui::MassDialog* d = loadActions(f).openMasses();
        const int memberTab = d->targets->indexOf(d->targets->memberPage);
        QVERIFY(!d->targets->isTabVisible(memberTab));
        QCOMPARE(d->targets->currentWidget(), d->targets->jointPage);
        // Choosing the hidden member tab is turned back, and a message explains why.
        d->targets->setCurrentIndex(memberTab);  // refused: the Member tab stays hidden
        QCOMPARE(d->targets->currentWidget(), d->targets->jointPage);
        QCOMPARE(QString::fromStdString(f.messages.last()),
                 QStringLiteral("This option will be enabled soon..."));

        // states[0] is the state before any mass. Each define, assign and remove appends the bytes
        // after its step.
        std::vector<std::vector<std::uint8_t>> states{f.bytes()};
        for (const char* n : {"M0", "M1", "M2", "M3"}) {
            type(d->name, n);
            type(d->massX, "2.5");
            QVERIFY(d->defineMass());
            states.push_back(f.bytes());
        }
        // Picks a mass row and a single joint, then requires assignMass to succeed.
        const auto assign = [&](int mass, int joint) {
            d->defined->setCurrentRow(mass);
            d->targets->selectElements(ElementKind::Joint, {joint});
            QVERIFY(d->assignMass());
            states.push_back(f.bytes());
        };
        assign(0, 2);
        assign(1, 2);
        assign(1, 5);
        assign(3, 5);
        // Joint 2 carries M0 and M1 and joint 5 carries M1 and M3, so M1 is the only mass both
        // share.
        d->targets->selectElements(ElementKind::Joint, {2, 5});
        QCOMPARE(d->targets->jointAssigned->count(), 1);
        QCOMPARE(d->targets->jointAssigned->item(0)->text(), QStringLiteral("M1"));
        d->targets->jointAssigned->item(0)->setSelected(true);
        QVERIFY(d->removeMasses());
        states.push_back(f.bytes());
        QCOMPARE(f.model().Konstrukcija.Cvor[2].PridruzeneMase, std::vector<int>{0});
        QCOMPARE(f.model().Konstrukcija.Cvor[5].PridruzeneMase, std::vector<int>{3});
        // deleteAllMasses pushes a step that states does not record, so the first undo gives back
        // states[9], the state after the removal.
        QVERIFY(d->deleteAllMasses());
        // states has 1 + 4 + 4 + 1 = 10 entries and ten steps remain; each undo must reproduce the
        // recorded bytes, from the newest back to the start.
        for (std::size_t k = states.size(); k-- > 0;) {
            f.doc().undoStack().undo();
            QVERIFY(f.bytes() == states[k]);
        }
    }
};

VAMORA_REGISTER_UI_TEST(LoadDialogsTest)

}  // namespace vamora::uitest

#include "load_dialogs_test.moc"
