// Labels that would overlap: the overlap of turned text boxes, the space taken by the labels of
// one drawing, and the canvas leaving out a text that would land on one drawn before.

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

#include "draw/canvas.h"
#include "draw/draw_structure.h"
#include "draw/label_space.h"
#include "test_registry.h"

using namespace vamora;

Q_DECLARE_METATYPE(vamora::LabelBox)

namespace {

/// Axis-aligned box of w x h with its top-left corner at (x, y).
LabelBox Rect(double x, double y, double w, double h) {
    return {QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h)};
}

/// Box of w x h about its top-left corner (x, y), turned by deg degrees (clockwise on screen).
LabelBox Turned(double x, double y, double w, double h, double deg) {
    const double c = std::cos(deg * M_PI / 180), s = std::sin(deg * M_PI / 180);
    const auto at = [&](double u, double v) {
        return QPointF(x + u * c - v * s, y + u * s + v * c);
    };
    return {at(0, 0), at(w, 0), at(w, h), at(0, h)};
}

}  // namespace

class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void boxesOverlap_data() {
        QTest::addColumn<LabelBox>("a");
        QTest::addColumn<LabelBox>("b");
        QTest::addColumn<bool>("overlap");
        QTest::newRow("crossing corners") << Rect(0, 0, 40, 13) << Rect(30, 10, 40, 13) << true;
        QTest::newRow("one inside the other") << Rect(0, 0, 40, 13) << Rect(5, 3, 4, 4) << true;
        QTest::newRow("apart") << Rect(0, 0, 40, 13) << Rect(41, 0, 40, 13) << false;
        // Lines of a stacked text block share an edge: both stay.
        QTest::newRow("sharing an edge") << Rect(0, 0, 40, 13) << Rect(0, 13, 40, 13) << false;
        QTest::newRow("sharing a corner") << Rect(0, 0, 40, 13) << Rect(40, 13, 40, 13) << false;
        // Two labels along parallel diagonal members 20 px apart: their canvas-aligned bounds
        // overlap widely, the turned boxes (13 px high) do not.
        QTest::newRow("parallel diagonals")
            << Turned(0, 0, 60, 13, 45) << Turned(20 * M_SQRT1_2, -20 * M_SQRT1_2, 60, 13, 45)
            << false;
        // A vertical label across a horizontal one.
        QTest::newRow("vertical across horizontal")
            << Rect(0, 20, 60, 13) << Turned(30, 0, 60, 13, 90) << true;
    }
    void boxesOverlap() {
        QFETCH(LabelBox, a);
        QFETCH(LabelBox, b);
        QFETCH(bool, overlap);
        QCOMPARE(BoxesOverlap(a, b), overlap);
        QCOMPARE(BoxesOverlap(b, a), overlap);
    }

    void firstLabelKeepsItsPlace() {
        LabelSpace space;
        QVERIFY(space.Claim(Rect(100, 100, 40, 13)));
        QVERIFY(!space.Claim(Rect(120, 105, 40, 13)));  // on the first: left out
        // The refused box took no space: a box that overlaps only it is free.
        QVERIFY(space.Claim(Rect(150, 105, 40, 13)));
        // A box spanning several cells meets the first box from its far side.
        QVERIFY(!space.Claim(Rect(-200, 110, 320, 2)));
        // Boxes left and above the origin (negative cells) are found as well.
        QVERIFY(space.Claim(Rect(-45, -20, 40, 13)));
        QVERIFY(!space.Claim(Rect(-10, -10, 40, 13)));
        // Taken space counts even when it overlaps.
        space.Take(Rect(300, 300, 40, 13));
        space.Take(Rect(310, 300, 40, 13));
        QVERIFY(!space.Claim(Rect(345, 305, 10, 13)));
    }

    void canvasLeavesOutOverlappingText() {
        QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        Canvas cv(painter, DrawingFont(TCrtez{}));
        QVERIFY(cv.textOut(10, 10, QStringLiteral("1234")));
        QVERIFY(!cv.textOut(14, 12, QStringLiteral("567")));
        QVERIFY(cv.textOut(14, 12, QStringLiteral("to = 20.00"), TextFit::Always));
        // Turned along a vertical member well to the right: free.
        QVERIFY(cv.textOutRotated(200, 100, 900, QStringLiteral("17")));
        QCOMPARE(cv.primitives(), std::size_t{3});  // what was left out is not counted
    }

    void numberWidthsAreTheShapedWidths() {
        // Numbers are measured from the advance of one digit; this holds while the drawing
        // font sets digits in one width without kerning between them.
        TCrtez view;
        for (const bool bold : {false, true}) {
            view.FontBold = bold;
            const QFont font = DrawingFont(view);
            QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&image);
            Canvas cv(painter, font);
            const QFontMetrics shaped(font, &image);
            for (const char* n : {"0", "1", "7", "11", "10", "47", "101", "1111", "9999", "10200",
                                  "20099", "1234567890"}) {
                const QString text = QString::fromLatin1(n);
                QCOMPARE(cv.textWidth(text), shaped.horizontalAdvance(text));
            }
        }
    }
};

VAMORA_REGISTER_TEST(LabelTest)
#include "label_test.moc"
