// The plot of a time function: its coordinates from the scaling rule, and tables that would
// otherwise divide by zero (no points, one point, all points at one time, a constant value).

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

#include "draw/function_plot.h"
#include "test_registry.h"

using namespace vamora;

class FunctionPlotTest : public QObject {
    Q_OBJECT

private slots:
    void coordinatesFollowTheScaling() {
        // Table (0, 0), (1, 10), (3, -10) in 200 x 100 at (0, 0): m = 0.05, x0 = 10,
        // sx = 0.85 * 200 / 3, sy = 0.9 * 100 / 20 = 4.5, y0 = 5 + 4.5 * 10 = 50.
        const FunctionPlotGeometry g = PlotGeometry({0, 1, 3}, {0, 10, -10}, QRect(0, 0, 200, 100));
        QVERIFY(!g.empty);
        QCOMPARE(g.sy, 4.5);
        QCOMPARE(g.y0, 50.0);
        QCOMPARE(g.axis, QLine(10, 5, 10, 95));
        QCOMPARE(g.zeroLine, QLine(10, 50, 190, 50));
        // From the right end at the last value, the points last to first, the axis at the first.
        const QPolygon expected{QPoint(190, 95), QPoint(180, 95), QPoint(67, 5), QPoint(10, 50),
                                QPoint(10, 50)};
        QCOMPARE(g.polyline, expected);
        // The same table in a rectangle moved by (30, 40) moves every point by (30, 40).
        const FunctionPlotGeometry moved =
            PlotGeometry({0, 1, 3}, {0, 10, -10}, QRect(30, 40, 200, 100));
        QCOMPARE(moved.polyline, expected.translated(30, 40));
        // Positive values only: vmax = 2, vmin = 1, so y(2) is the top margin, y(1) the bottom.
        const FunctionPlotGeometry up = PlotGeometry({0, 2}, {1, 2}, QRect(0, 0, 200, 100));
        QCOMPARE(up.yOf(2), 5);
        QCOMPARE(up.yOf(1), 95);
    }

    void degenerateTablesStayFinite() {
        struct Case {
            const char* what;
            std::vector<double> t, v;
            double sx, sy;  // expected scales in 200 x 100
        };
        const Case cases[] = {
            // One point at t = 0 with value 5: time span 1 s, value range V[0] = 5.
            {"one point", {0}, {5}, 170.0, 90.0 / 5},
            // Equal times, constant value 0.5: span 1 s, range 1 (V[0] is not above 1).
            {"equal times", {2, 2}, {0.5, 0.5}, 170.0 / 2, 90.0},
            // A zero time step put every point at 0.
            {"all at zero", {0, 0, 0}, {-1, 1, 3}, 170.0, 90.0 / 4},
        };
        for (const Case& c : cases) {
            const FunctionPlotGeometry g = PlotGeometry(c.t, c.v, QRect(0, 0, 200, 100));
            QVERIFY2(!g.empty, c.what);
            QVERIFY2(std::abs(g.sx - c.sx) < 1e-9, c.what);
            QVERIFY2(std::abs(g.sy - c.sy) < 1e-9, c.what);
            for (const QPoint& p : g.polyline)
                QVERIFY2(QRect(-1, -1, 202, 102).contains(p), c.what);
        }
        // No points: the plot is the background alone.
        const FunctionPlotGeometry none = PlotGeometry({}, {}, QRect(0, 0, 200, 100));
        QVERIFY(none.empty);
        QVERIFY(none.polyline.isEmpty());
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            DrawFunctionPlot(p, none, image.rect());
        }
        QImage black(200, 100, QImage::Format_RGB32);
        black.fill(Qt::black);
        QCOMPARE(image, black);
    }

    void drawnCurveLiesOnItsPoints() {
        const QRect r(0, 0, 200, 100);
        const FunctionPlotGeometry g = PlotGeometry({0, 1, 3}, {0, 10, -10}, r);
        QImage image(r.size(), QImage::Format_RGB32);
        {
            QPainter p(&image);
            DrawFunctionPlot(p, g, r);
        }
        for (const QPoint& pt : g.polyline)
            QCOMPARE(image.pixelColor(pt), QColor(Qt::red));
        QCOMPARE(image.pixelColor(10, 20), QColor(192, 192, 192));   // the axis above the curve
        QCOMPARE(image.pixelColor(120, 50), QColor(128, 128, 128));  // the zero line
    }

    void ticksAreRoundSteps() {
        QCOMPARE(NiceTicks(0, 31.18, 10), (std::vector<double>{0, 5, 10, 15, 20, 25, 30}));
        QCOMPARE(NiceTicks(-0.3, 0.25, 8), (std::vector<double>{-0.3, -0.2, -0.1, 0, 0.1, 0.2}));
        QVERIFY(NiceTicks(1, 1, 10).empty());
        QVERIFY(NiceTicks(0, NAN, 10).empty());
    }
};

VAMORA_REGISTER_TEST(FunctionPlotTest)

#include "function_plot_test.moc"
