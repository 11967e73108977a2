// Exact geometry of the drawing: the fit, the forward and inverse transforms, the grid, the zoom
// and ordinate steps, the joint classes and the number texts.

#include <QImage>
#include <QPainter>
#include <QTest>

#include "draw/canvas.h"
#include "draw/draw_parts.h"
#include "draw/draw_structure.h"
#include "draw/picture_export.h"
#include "draw/view.h"
#include "fixtures.h"
#include "test_registry.h"

using namespace vamora;
using namespace vamora::drawtest;

// Checks the drawing geometry by building small models with the fixture helpers, fitting them to a
// canvas with FitView and mapping between metres and pixels with WorldToScreen and ScreenToWorld.
// Other slots paint with DrawStructure, RenderImage or a Canvas into a QImage and check single
// pixels, so they depend on exact colours and exact integer layout. Each `_data` slot feeds the
// slot of the same name under the Qt Test row convention. Every slot builds its own model and
// view, so no state is shared between slots.
class GeometryTest : public QObject {
    Q_OBJECT

private slots:
    // Screen y grows downwards, so the model's lowest joint lands on the bottom margin: 600 - 100
    // = 500 in the 800 x 600 rows.
    void fit_data() {
        QTest::addColumn<QVector<QPointF>>("joints");
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QPoint>("lowLeft");  // canvas point of the model's (Xmin, Ymin)
        QTest::addColumn<QPoint>("upRight");  // canvas point of (Xmax, Ymax)
        // True when the width is the limiting extent, so the spare room, split by Pomak, is
        // vertical; false puts the spare room on the left and right.
        QTest::addColumn<bool>("wide");
        // Wide: 6 x 4 in 800 x 600; Sirina = 600, Visina = round(600/6*4) = 400,
        // Pomak = (600 - 400) div 2 = 100.
        QTest::newRow("wide portal") << QVector<QPointF>{{0, 0}, {0, 4}, {6, 4}, {6, 0}} << 800
                                     << 600 << 100 << QPoint(100, 500) << QPoint(700, 100) << true;
        // Tall: 2 x 8; Visina = 400, Sirina = round(400/8*2) = 100, Pomak = (800-100) div 2.
        QTest::newRow("tall tower") << QVector<QPointF>{{1, 1}, {3, 9}} << 800 << 600 << 100
                                    << QPoint(350, 500) << QPoint(450, 100) << false;
        // A single joint: both extents 0.001 m; tall since 800/600 > 1, at the bottom margin.
        QTest::newRow("single joint") << QVector<QPointF>{{5, 5}} << 800 << 600 << 100
                                      << QPoint(200, 500) << QPoint(600, 100) << false;
        // A horizontal row: height 0.001 m, Visina = round(600/10*0.001) = 0, centred: y = 300.
        QTest::newRow("horizontal row") << QVector<QPointF>{{0, 2}, {4, 2}, {10, 2}} << 800 << 600
                                        << 100 << QPoint(100, 300) << QPoint(700, 300) << true;
        // Print margin round(100 s f) with s = 3: Sirina = 3000 - 600, p = 400 px/m.
        QTest::newRow("print margin") << QVector<QPointF>{{0, 0}, {6, 3}} << 3000 << 2000 << 300
                                      << QPoint(300, 1600) << QPoint(2700, 400) << true;
        // Odd spare room: Pomak truncates, (601 - 400) div 2 = 100.
        QTest::newRow("odd height") << QVector<QPointF>{{0, 0}, {6, 4}} << 800 << 601 << 100
                                    << QPoint(100, 500) << QPoint(700, 100) << true;
    }
    void fit() {
        QFETCH(QVector<QPointF>, joints);
        QFETCH(int, W);
        QFETCH(int, H);
        QFETCH(int, margin);
        QFETCH(QPoint, lowLeft);
        QFETCH(QPoint, upRight);
        QFETCH(bool, wide);
        TModel m;
        for (const QPointF& p : joints)
            AddJoint(m, p.x(), p.y());
        TCrtez c;
        // With the grid off, the fit comes from the joints alone. With the default view, an empty
        // model is fitted to a 15 x 10 m grid, as gridPointsAndBorder shows.
        c.Mreza = false;
        const ViewFit f = FitView(c, m, W, H, margin);
        QVERIFY(f.hasJoints && f.valid);
        QCOMPARE(f.Wide, wide);
        // The bounding box is found here independently of FitView, so the test does not rely on
        // the code it checks.
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const QPointF& p : joints) {
            x0 = std::min(x0, p.x());
            y0 = std::min(y0, p.y());
            x1 = std::max(x1, p.x());
            y1 = std::max(y1, p.y());
        }
        QCOMPARE(WorldToScreen(f, x0, y0), lowLeft);
        // With a single joint both corners are the same world point, so the upRight column of that
        // row is not compared.
        if (joints.size() > 1) QCOMPARE(WorldToScreen(f, x1, y1), upRight);
        // The box is centred along the axis with spare room.
        if (wide)
            QVERIFY(std::abs((H - f.Visina) - 2 * f.Pomak) <= 1);
        else
            QVERIFY(std::abs((W - f.Sirina) - 2 * f.Pomak) <= 1);
    }

    // With no joints there is no transform: the inverse gives no value and the status text stays
    // empty instead of showing numbers.
    void emptyModelHasNoTransform() {
        TModel m;
        TCrtez c;
        c.Mreza = false;
        DrawFrame frame;
        frame.fit = FitView(c, m, 800, 600, 100);
        QVERIFY(!frame.fit.hasJoints && !frame.fit.valid);
        QVERIFY(!ScreenToWorld(c, frame.fit, 400, 300, false).has_value());
        QCOMPARE(CoordinateStatusText(c, frame, 400, 300, false), std::string());
    }

    void screenToWorldInvertsTheTransform_data() {
        QTest::addColumn<QVector<QPointF>>("joints");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("H");
        // Wide and tall fits cover both branches of the scale choice, and the grid row fits to the
        // grid rather than to its one joint.
        QTest::newRow("wide") << QVector<QPointF>{{-3, 1}, {9, 5.5}} << false << 1000 << 500;
        QTest::newRow("tall") << QVector<QPointF>{{0, 0}, {2, 12}} << false << 640 << 900;
        QTest::newRow("grid") << QVector<QPointF>{{1, 1}} << true << 800 << 600;
    }
    void screenToWorldInvertsTheTransform() {
        QFETCH(QVector<QPointF>, joints);
        QFETCH(bool, grid);
        QFETCH(int, W);
        QFETCH(int, H);
        TModel m;
        for (const QPointF& p : joints)
            AddJoint(m, p.x(), p.y());
        TCrtez c;
        c.Mreza = grid;
        const ViewFit f = FitView(c, m, W, H, 100);
        // WorldToScreen rounds to whole pixels, so the inverse may be off by at most half a pixel
        // in metres; 1e-12 absorbs floating-point error.
        const double pixel = 1.0 / f.Scale;  // one pixel in metres
        // Some of these points lie outside the model's extent; the transform is linear, so the
        // round trip must hold there too.
        for (double X : {-3.0, 0.0, 0.37, 2.0, 8.9})
            for (double Y : {0.0, 1.25, 5.5, 11.0}) {
                const QPoint p = WorldToScreen(f, X, Y);
                const auto w = ScreenToWorld(c, f, p.x(), p.y(), false);
                QVERIFY(w.has_value());
                QVERIFY2(std::fabs(w->first - X) <= 0.5 * pixel + 1e-12, "X");
                QVERIFY2(std::fabs(w->second - Y) <= 0.5 * pixel + 1e-12, "Y");
            }
    }

    void snappingGivesGridMultiples() {
        TModel m;
        AddJoint(m, 0, 0);
        AddJoint(m, 15, 10);
        TCrtez c;
        c.Mreza = false;
        // Steps of 0.5 and 0.25 are exact in binary, so a snapped coordinate is an exact multiple
        // and std::remainder returns exactly 0.
        c.RasterX = 0.5;
        c.RasterY = 0.25;
        DrawFrame frame;
        frame.fit = FitView(c, m, 800, 600, 100);
        for (int px : {101, 333, 517, 699})
            for (int py : {120, 287, 451}) {
                // The last argument turns snapping on, so any pixel inside the picture returns the
                // nearest grid multiple.
                const auto w = ScreenToWorld(c, frame.fit, px, py, true);
                QVERIFY(w.has_value());
                QCOMPARE(std::remainder(w->first, 0.5), 0.0);
                QCOMPARE(std::remainder(w->second, 0.25), 0.0);
            }
        // 7.5 m and 2.25 m are already grid multiples, so snapping keeps them, and in centimetres
        // they read 750.00 and 225.00.
        frame.lengthUnits = 1;  // kN-cm: lengths shown in centimetres
        const QPoint p = WorldToScreen(frame.fit, 7.5, 2.25);
        QCOMPARE(CoordinateStatusText(c, frame, p.x(), p.y(), true),
                 std::string("X= 750.00  Y= 225.00"));
    }

    // Uses the default view, grid on, with an empty model, so the fit comes from the grid; 600 px
    // across 15 m gives 40 px per metre.
    void gridPointsAndBorder() {
        // Grid 15 x 10 m, spacing 1 m, in 800 x 600: wide, Sirina 600, Visina 400, p = 40.
        TModel m;
        TCrtez c;
        QImage img(800, 600, QImage::Format_ARGB32);
        img.fill(Qt::black);
        QPainter painter(&img);
        DrawParams params;
        const DrawFrame frame = DrawStructure(painter, m, c, params);
        // The painter must end before pixels are read, so everything drawn is in the image.
        painter.end();
        const GridGeometry g = GridRectangle(c, frame.fit);
        QCOMPARE(QRect(QPoint(g.left, g.top), QPoint(g.right, g.bottom)),
                 QRect(QPoint(100, 100), QPoint(700, 500)));
        QCOMPARE(g.nx, 15);
        QCOMPARE(g.ny, 10);
        const QRgb white = qRgb(255, 255, 255);
        // First interior grid point, (1 m, 1 m), at (100 + 40, 500 - 40).
        QCOMPARE(img.pixel(100 + 40, 500 - 40), white);
        // Last interior grid point, (14 m, 9 m); points are drawn only strictly inside the border.
        QCOMPARE(img.pixel(100 + 14 * 40, 500 - 9 * 40), white);
        QCOMPARE(img.pixel(100 + 20, 500 - 40), qRgb(0, 0, 0));  // between points
        // The border is silver and carries no points.
        QCOMPARE(img.pixel(100, 500 - 40), qRgb(192, 192, 192));
        QCOMPARE(img.pixel(100 + 40, 500), qRgb(192, 192, 192));
        QCOMPARE(img.pixel(700, 300), qRgb(192, 192, 192));
    }

    // Each step multiplies the client size by 1 ± 0.1. Zooming out is refused when the result
    // would be smaller than the panel: 850 x 0.9 = 765 < 800 and 800 x 0.9 = 720 < 800 give no
    // size.
    void zoomStep_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<QSize>("expected");  // invalid: nothing happens
        QTest::newRow("in from panel size")
            << 1 << QSize(800, 600) << QSize(800, 600) << QSize(880, 660);
        QTest::newRow("out at panel size") << -1 << QSize(800, 600) << QSize(800, 600) << QSize();
        QTest::newRow("out while larger")
            << -1 << QSize(1000, 800) << QSize(800, 600) << QSize(900, 720);
        QTest::newRow("out to below panel") << -1 << QSize(850, 640) << QSize(800, 600) << QSize();
    }
    void zoomStep() {
        QFETCH(int, direction);
        QFETCH(QSize, client);
        QFETCH(QSize, panel);
        QFETCH(QSize, expected);
        TCrtez c;  // 10 % steps
        TSistem s;
        s.KDijM = 2;
        // ZoomStep returns the new size and scales without writing to s. KDijM 2 comes back as 2.2
        // going in and 1.8 going out, while the deformation scale, at its default, comes back as z
        // itself.
        const auto r = ZoomStep(c, s, direction, client.width(), client.height(), panel.width(),
                                panel.height());
        QCOMPARE(s.KDijM, 2.0);  // the caller stores the new scales
        if (!expected.isValid()) {
            QVERIFY(!r.has_value());
            return;
        }
        QVERIFY(r.has_value());
        QCOMPARE(QSize(r->width, r->height), expected);
        const double z = 1 + direction * 0.1;
        QCOMPARE(r->scales.moment, 2 * z);
        QCOMPARE(r->scales.deformation, z);
        QCOMPARE(r->scales.mode, 1.0);  // the mode shape and the loads are not zoomed
    }

    // Each picture scales only its own factor: the structure picture scales the loads, and the
    // reactions picture scales nothing.
    void ordinateStepScalesTheShownPicture_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("changed");  // index into the factor list below, -1 none
        QTest::newRow("structure") << int(icKonstr) << 0;
        QTest::newRow("moment") << int(icMomenat) << 1;
        QTest::newRow("shear") << int(icTransSila) << 2;
        QTest::newRow("axial") << int(icNormSila) << 3;
        QTest::newRow("deformed") << int(icDefLinija) << 4;
        QTest::newRow("mode") << int(icMod) << 5;
        QTest::newRow("reactions") << int(icReakcije) << -1;
    }
    void ordinateStepScalesTheShownPicture() {
        QFETCH(int, picture);
        QFETCH(int, changed);
        TCrtez c;
        // A 25 % step downwards (direction -1) gives 1 - 0.25 = 0.75 for the factor of the shown
        // picture and 1 for all others.
        c.procSkaliranja = 25;
        c.IndexCrteza = static_cast<TIndexCrteza>(picture);
        TSistem s;
        const DrawingScales r = OrdinateStep(c, s, -1);
        const DiagramScales& d = r.diagrams;
        const double f[] = {r.loads, d.moment, d.shear, d.axial, d.deformation, d.mode};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(f[i], i == changed ? 0.75 : 1.0);
        // The mode picture scales its rotation ordinates together with its displacements.
        QCOMPARE(d.modeRotation, changed == 5 ? 0.75 : 1.0);
        QVERIFY(DiagramScalesOf(s) == DiagramScales{});  // the caller stores them
        QCOMPARE(s.KKontOpt, 1.0);
    }

    void jointFillClass_data() {
        // Joint 1 joins members 0 (0->1) and 1 (1->2); `releases` are those of the two
        // members; a third member 1->3 is added when `third` is set.
        QTest::addColumn<int>("rel0");
        // Joints sit at (0,0), (1,1), (2,0) and (3,1), so the members meeting at joint 1 are never
        // collinear.
        QTest::addColumn<int>("rel1");
        QTest::addColumn<bool>("third");
        QTest::addColumn<int>("expected");
        QTest::newRow("rigid") << 0 << 0 << false << 1;
        QTest::newRow("one released: hinge") << int(kReleaseMomentJ) << 0 << false << 0;
        QTest::newRow("all released: unstable")
            << int(kReleaseMomentJ) << int(kReleaseMomentI) << false << -1;
        QTest::newRow("three members, one released") << 0 << int(kReleaseMomentI) << true << 1;
        QTest::newRow("three members, two released")
            << int(kReleaseMomentJ) << int(kReleaseMomentI) << true << 0;
    }
    // The expected class is 1 for a rigid joint, 0 for a hinge and -1 for an unstable joint, as
    // the row names give. A third unreleased member keeps joint 1 rigid when one member is
    // released and makes it a hinge when two are.
    void jointFillClass() {
        QFETCH(int, rel0);
        QFETCH(int, rel1);
        QFETCH(bool, third);
        QFETCH(int, expected);
        TModel m;
        for (int i = 0; i < 4; ++i)
            AddJoint(m, i, i % 2);
        AddMember(m, 0, 1, static_cast<std::uint8_t>(rel0));
        AddMember(m, 1, 2, static_cast<std::uint8_t>(rel1));
        if (third) AddMember(m, 1, 3);
        QCOMPARE(JointFillClass(m, 1), expected);
        // Joint 0 is the start of member 0, so only that member's start release, kReleaseMomentI,
        // matters there.
        QCOMPARE(JointFillClass(m, 0), rel0 & kReleaseMomentI ? -1 : 1);  // end of one member
        m.Konstrukcija.Cvor[1].Rt = 1;
        QCOMPARE(JointFillClass(m, 1), 1);  // held rotation is always stable
        // A joint index out of range gives -1 rather than failing.
        QCOMPARE(JointFillClass(m, 99), -1);
    }

    void fixedText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("expected");
        // Twelve is the field width passed to FixedText in every row.
        QTest::newRow("two decimals") << 12.345 << 2 << "12.35";
        QTest::newRow("negative") << -0.5 << 2 << "-0.50";
        // Rounded to two decimals, -0.001 is zero, and the expected text carries no minus sign.
        QTest::newRow("negative zero") << -0.001 << 2 << "0.00";
        QTest::newRow("six decimals") << -0.0123456 << 6 << "-0.012346";
        // The fixed form of 1.5e13 with two decimals takes 17 characters against the 12 passed;
        // the expected text is in exponent form.
        QTest::newRow("beyond the precision") << 1.5e13 << 2 << "1.50E+13";
    }
    void fixedText() {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, expected);
        QCOMPARE(FixedText(value, 12, digits), expected);
    }

    void highDpiKeepsTheLogicalLayout() {
        // At a device-pixel ratio of 2 the picture has twice the pixels and the same layout:
        // joint 0 of a 6 x 4 portal sits at logical (100, 500).
        TModel m = DeterminatePortal(4, 6, 20, 10);
        TCrtez c;
        c.Mreza = false;
        c.crtPrikaz = kShowJoints;
        // Logical 800 x 600 at ratio 2 gives 1600 x 1200 device pixels, so logical (100, 500)
        // becomes device (200, 1000).
        const QImage img = RenderImage(m, c, 800, 600, 2.0);
        QCOMPARE(img.size(), QSize(1600, 1200));
        QCOMPARE(img.devicePixelRatio(), 2.0);
        QVERIFY(qGray(img.pixel(201, 1001)) < 64);  // inside the joint circle
        // Device (400, 600) is logical (200, 300), inside the portal, away from every member and
        // joint, and only joints are shown, so it keeps the white background.
        QCOMPARE(img.pixel(400, 600), qRgb(255, 255, 255));
    }

    void invertingPenRestoresThePicture() {
        // The rubber band: the same line drawn twice with the NOT-XOR pen leaves no trace.
        QImage img(200, 100, QImage::Format_RGB32);
        // A mid-grey fill makes both the first and second inversion visible as changes of colour.
        img.fill(QColor(160, 160, 164));
        const QImage before = img.copy();
        QPainter painter(&img);
        Canvas cv(painter, QFont(QStringLiteral("DejaVu Sans")));
        cv.setInvertingPen(true);
        cv.line({10, 10}, {190, 90});
        painter.end();
        QVERIFY(img != before);
        painter.begin(&img);
        // A fresh Canvas on the reopened painter turns the inverting pen on again for the second
        // pass.
        Canvas again(painter, QFont(QStringLiteral("DejaVu Sans")));
        again.setInvertingPen(true);
        again.line({10, 10}, {190, 90});
        painter.end();
        QCOMPARE(img, before);
    }

    void hostileValuesDrawWithoutFault() {
        // Indices out of range, NaN and huge coordinates: drawn without fault.
        TModel m;
        // Joint 1 has a NaN x and a y of 1e300; member 1 ends at joint 7, which does not exist.
        AddJoint(m, 0, 0, 1, 1, 1);
        AddJoint(m, std::nan(""), 1e300);
        AddJoint(m, 5, 0);
        AddMember(m, 0, 2);
        AddMember(m, 0, 7);
        // Member type 12, load indices 5 and -1, and mass 3 all point past their tables.
        m.Konstrukcija.Stap[0].BrTipaStapa = 12;
        m.Konstrukcija.Stap[0].PridruzenoOpterecenje = {5, -1};
        m.Konstrukcija.Cvor[2].PridruzeneMase = {3};
        m.Tacke.resize(1);
        // Both results are marked computed while the diagram table holds one empty row, so the
        // diagram pictures must cope with missing points.
        m.Sistem.ProracunatSistem = m.Sistem.ProracunatModalSistem = true;
        TCrtez c;
        c.Mreza = false;
        c.crtPrikaz = 0xFFFF;
        c.Kombinacija = 40;
        c.Mode = 9;
        // All ten picture indices are drawn; only the image size is checked, so the test passes as
        // long as drawing completes.
        for (int ic = 0; ic <= 9; ++ic) {
            c.IndexCrteza = static_cast<TIndexCrteza>(ic);
            const QImage img = RenderImage(m, c, 320, 240);
            QCOMPARE(img.size(), QSize(320, 240));
        }
    }
};

VAMORA_REGISTER_TEST(GeometryTest)
#include "geometry_test.moc"
