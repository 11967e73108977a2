// The Settings and Define Grid dialogs, driven without a modal loop.

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "test_registry.h"
#include "ui/dialogs/grid_dialog.h"
#include "ui/dialogs/number_edit.h"
#include "ui/dialogs/settings_dialog.h"
#include "window_fixture.h"

namespace vamora::uitest {

// Each private slot is one test case run by QTest, and the class is registered with the UI test
// runner at the end.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void settingsOkRebuildsTheDisplayBitsAndTheCheckMarks() {
        WindowFixture f;
        // The DOF-number bit is set first because the dialog's show list has no item for it, so
        // accepting must drop it.
        f.window->view().crtPrikaz |= kShowDofNumbers;
        // openSettings returns the dialog it opened, which stays open without a modal loop;
        // qobject_cast yields null for any other type.
        auto* dialog = qobject_cast<ui::SettingsDialog*>(f.window->drawActions().openSettings());
        QVERIFY(dialog);
        QCOMPARE(dialog->diagramList()->currentRow(), 1);  // the tension colour
        QListWidget* show = dialog->showList();
        QCOMPARE(show->count(), 8);
        // Items 0 "Joint (J)" and 4 "Load (L)" off, 3 "Member Type (P)" on.
        show->item(0)->setCheckState(Qt::Unchecked);
        show->item(4)->setCheckState(Qt::Unchecked);
        show->item(3)->setCheckState(Qt::Checked);
        // Accepting rebuilds the display bits from the eight check items and sets the check marks
        // of the matching toolbar actions.
        dialog->accept();
        const std::uint32_t bits = f.window->view().crtPrikaz;
        QCOMPARE(bits & kShowJoints, 0u);
        QCOMPARE(bits & kShowLoads, 0u);
        QCOMPARE(bits & kShowMemberTypes, kShowMemberTypes);
        QCOMPARE(bits & kShowDofNumbers, 0u);  // not on the page: cleared
        QVERIFY(!f.action("actDrawLoad")->isChecked());
        QVERIFY(f.action("actDrawTypes")->isChecked());
    }

    void changeClampsEachNumber() {
        struct Case {
            int row;
            const char* typed;
            double stored;
        };
        // Rows 3, 4 and 5 clamp to 5..50, 2..10 and 4..20: typing 70 in row 3 stores 50, 1 in row
        // 4 stores 2, and 12.5 in row 3 is kept.
        const Case cases[] = {{3, "1", 5}, {3, "70", 50}, {3, "12.5", 12.5},
                              {4, "1", 2}, {4, "2", 2},   {4, "12", 10},
                              {5, "3", 4}, {5, "25", 20}, {5, "9", 9}};
        for (const Case& c : cases) {
            // A fresh window per case keeps an earlier stored value from carrying over.
            WindowFixture f;
            auto* dialog =
                qobject_cast<ui::SettingsDialog*>(f.window->drawActions().openSettings());
            dialog->diagramList()->setCurrentRow(c.row);
            dialog->numberBox()->clear();
            QTest::keyClicks(dialog->numberBox(), QString::fromLatin1(c.typed));
            dialog->changeButton()->click();
            const double got = c.row == 3   ? f.window->view().procSkaliranja
                               : c.row == 4 ? f.window->view().r_cvora
                                            : f.model().Sistem.BrTacNaSt;
            QCOMPARE(got, c.stored);
            dialog->reject();
        }
    }

    void theNumberBoxTakesOneSeparatorAndOnlyDigits() {
        ui::NumberEdit edit;
        // Letters and the minus are refused, and only one of the two separator keys is kept, shown
        // as the locale's decimal point.
        QTest::keyClicks(&edit, QStringLiteral("1a2,3.4-"));
        const QString sep = QLocale().decimalPoint();
        QCOMPARE(edit.text(), QStringLiteral("12") + sep + QStringLiteral("34"));
        QCOMPARE(edit.value().value_or(-1), 12.34);
    }

    void aSwatchIsStoredAtOnceAndAForeignColourShowsTheFirstSwatch() {
        WindowFixture f;
        f.window->view().BojaNeg = QColor(1, 2, 3);
        auto* dialog = qobject_cast<ui::SettingsDialog*>(f.window->drawActions().openSettings());
        dialog->diagramList()->setCurrentRow(2);
        // The colour (1, 2, 3) matches no swatch, so row 2 shows the first one.
        QCOMPARE(dialog->colourBox()->currentIndex(), 0);
        dialog->diagramList()->setCurrentRow(1);
        QCOMPARE(dialog->colourBox()->currentIndex(), 9);  // the default red
        QCOMPARE(dialog->colourBox()->count(), 19);
        // Activating swatch 13 while row 1 is current stores blue in BojaPoz at once, without
        // accepting.
        emit dialog->colourBox()->activated(13);
        QCOMPARE(f.window->view().BojaPoz, QColor(0, 0, 255));
        dialog->reject();
    }

    void defineGridDividesByTheLengthUnitAndRefusesZeroOrNegativeValues() {
        WindowFixture f;
        // With kN-cm units, grid lengths are typed in cm and stored divided by 100. The shown
        // width of 1500 is a stored 15, and typed 2000, 50 and -100 are stored as 20, 0.5 and -1.
        f.doc().setUnits(1);  // kN-cm: lengths typed in cm
        auto* dialog = qobject_cast<ui::GridDialog*>(f.window->drawActions().openDefineGrid());
        QCOMPARE(dialog->width->value().value_or(0), 1500.0);
        struct Field {
            ui::NumberEdit* edit;
            double value;
        };
        for (const Field& fl :
             {Field{dialog->width, 2000}, Field{dialog->height, 800}, Field{dialog->spacingX, 50},
              Field{dialog->spacingY, 25}, Field{dialog->originX, -100}, Field{dialog->originY, 0}})
            fl.edit->setValue(fl.value, 2);
        dialog->accept();
        const TCrtez& v = f.window->view();
        QCOMPARE(v.SirinaMreze, 20.0);
        QCOMPARE(v.VisinaMreze, 8.0);
        QCOMPARE(v.RasterX, 0.5);
        QCOMPARE(v.RasterY, 0.25);
        QCOMPARE(v.KoordPocX, -1.0);
        QVERIFY(f.messages.entries.empty());

        struct Bad {
            int field;  // 0 width, 1 height, 2 spacing x, 3 spacing y
            const char* text;
        };
        for (const Bad& b :
             {Bad{0, "0"}, Bad{1, "-5"}, Bad{2, "0"}, Bad{3, "0,000"}, Bad{2, "0.0001"}}) {
            auto* d = qobject_cast<ui::GridDialog*>(f.window->drawActions().openDefineGrid());
            ui::NumberEdit* edits[] = {d->width, d->height, d->spacingX, d->spacingY};
            edits[b.field]->setText(QString::fromLatin1(b.text));
            const std::size_t before = f.messages.entries.size();
            d->accept();
            // A refused value keeps the dialog open, adds exactly one warning and leaves the
            // stored grid unchanged.
            QVERIFY2(d->isVisible(), b.text);  // stays open
            QCOMPARE(f.messages.entries.size(), before + 1);
            QCOMPARE(f.messages.entries.back().kind, MessageKind::Warning);
            QCOMPARE(f.window->view().SirinaMreze, 20.0);
            QCOMPARE(f.window->view().RasterX, 0.5);
            d->reject();
        }
    }
};

// Registers the class so the UI test runner executes its slots.
VAMORA_REGISTER_UI_TEST(DialogsTest)

}  // namespace vamora::uitest

#include "dialogs_test.moc"
