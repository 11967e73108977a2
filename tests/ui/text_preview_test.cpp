// The text preview: the options choose the delimiter and decimal character of the core's split,
// the page shows what will be read, and "Import " hands the split lines back.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "model/recording_messages.h"
#include "test_registry.h"
#include "ui/dialogs/number_edit.h"
#include "ui/dialogs/text_preview_dialog.h"
#include "ui/dialogs/text_preview_view.h"

namespace vamora::uitest {

using ui::TextPreviewDialog;

namespace {

QString ElCentroText() {
    QFile f(QStringLiteral(VAMORA_EXAMPLES_DIR "/data/elcentro-1940-ns.at2"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll());
}

}  // namespace

class TextPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void optionsChooseTheSplit() {
        RecordingMessages msg;
        {
            // A header of words, then two data lines of two fields each.
            TextPreviewDialog d(TextPreviewDialog::Mode::TimeFunction,
                                QStringLiteral("X Y\n0 0\n5 0"), msg, nullptr);
            QVERIFY(d.rbSpace->isChecked());
            QVERIFY(d.rbEqualInterval->isChecked());
            QCOMPARE(d.startFromLine(), 1);
            QCOMPARE(d.table().dText.size(), std::size_t{3});
            QCOMPARE(d.table().dText[0], std::vector<std::string>{"X Y"});
            QCOMPARE(d.table().dText[2], (std::vector<std::string>{"5", "0"}));
            // Two characters in the decimal entry parse nothing; one character again restores.
            d.edtDecChar->setText(QStringLiteral(".."));
            QVERIFY(d.table().dText.empty());
            d.edtDecChar->setText(QStringLiteral("."));
            QCOMPARE(d.table().dText.size(), std::size_t{3});
        }
        {
            // A pasted joint table: Tab and "Add" preselected; "Other" with a semicolon and a
            // decimal comma reads 1,5 and 2,5.
            TextPreviewDialog d(TextPreviewDialog::Mode::Joints, QStringLiteral("1,5;2,5"), msg,
                                nullptr);
            QVERIFY(d.rbTab->isChecked());
            QVERIFY(d.rbAdd->isChecked() && !d.replaceExisting());
            QVERIFY(d.help && d.help->text().startsWith(QStringLiteral("Coordinates of joints")));
            d.rbOther->setChecked(true);
            d.edtOther->setText(QStringLiteral(";"));
            d.edtDecChar->setText(QStringLiteral(","));
            QCOMPARE(d.decimalChar(), ',');
            const auto& fields = d.table().dText.at(0);
            QCOMPARE(fields.size(), std::size_t{2});
            QCOMPARE(ReadNumberField(fields[0], ','), std::optional<double>(1.5));
            QCOMPARE(ReadNumberField(fields[1], ','), std::optional<double>(2.5));
            // Each column is as wide as its widest field plus 20 pixels.
            const QFontMetrics fm(d.view->font());
            QCOMPARE(d.view->columnWidths().at(0),
                     fm.horizontalAdvance(QStringLiteral("1,5")) + 20);
            d.rbReplace->setChecked(true);
            QVERIFY(d.replaceExisting());
        }
    }

    void elCentroRecordAtEqualIntervals() {
        const QString text = ElCentroText();
        QVERIFY(!text.isEmpty());
        RecordingMessages msg;
        TextPreviewDialog d(TextPreviewDialog::Mode::TimeFunction, text, msg, nullptr);
        QSignalSpy accepted(&d, &QDialog::accepted);
        // The four header lines hold words; the values start on the fifth line.
        QCOMPARE(d.startFromLine(), 4);
        // Without an interval "Import " is refused and the window stays.
        d.btnImport->click();
        QCOMPARE(accepted.count(), 0);
        QCOMPARE(msg.last(), std::string("Input value for Interval"));
        d.edtInterval->setText(QStringLiteral("0"));
        d.btnImport->click();
        QCOMPARE(accepted.count(), 0);
        QTest::keyClicks(d.edtInterval, QStringLiteral(".02"));  // "0" then ".02"
        d.btnImport->click();
        QCOMPARE(accepted.count(), 1);
        const TimeFunctionImport r = d.timeFunction();
        QVERIFY2(r.error.empty(), r.error.c_str());
        QCOMPARE(r.points.size(), std::size_t{1559});
        QCOMPARE(r.points.front().Value, 0.0063);
        QCOMPARE(r.points.back().Time, 1558 * 0.02);
    }
};

VAMORA_REGISTER_UI_TEST(TextPreviewTest)

}  // namespace vamora::uitest

#include "text_preview_test.moc"
