// Result diagrams against beam theory: ordinates at known points, the extreme points, the
// mode-shape interpolation and its scale, colours of the axial picture.

#include <QImage>
#include <QTest>
#include <set>

#include "draw/diagram_scales.h"
#include "draw/diagrams.h"
#include "draw/picture_export.h"
#include "fixtures.h"
#include "test_registry.h"

using namespace vamora;
using namespace vamora::drawtest;

namespace {

/// Set of distinct colours of an image.
std::set<QRgb> Colours(const QImage& img) {
    std::set<QRgb> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            out.insert(img.pixel(x, y) | 0xFF000000u);
    return out;
}

/// Cantilever (0,0) fixed -> (L,0) with a tip load P downwards.
TModel Cantilever(double L, double P) {
    TModel m;
    AddJoint(m, 0, 0, 1, 1, 1);
    AddJoint(m, L, 0);
    AddMember(m, 0, 1);
    FillRow(m, 0, 0, 4, [=](double x) {
        Section s;
        s.M = -P * (L - x);  // hogging: stretches the upper (+y) side
        s.T = P;             // dM/dx = -T
        return s;
    });
    m.Sistem.ProracunatSistem = true;
    return m;
}

}  // namespace

class DiagramTest : public QObject {
    Q_OBJECT

private slots:
    void momentOrdinatesFollowTheMomentCurve_data() {
        QTest::addColumn<double>("KDijM");
        QTest::newRow("scale of the analysis") << 0.6;  // 60 / max|M| = 60 / (q L^2 / 8)
        QTest::newRow("after an ordinate step") << 0.66;
        QTest::newRow("doubled") << 1.2;
    }
    void momentOrdinatesFollowTheMomentCurve() {
        QFETCH(double, KDijM);
        const double L = 10, q = 8, EI = 1e4;
        TModel m = SimpleBeam(L, q, EI, 10);
        m.Sistem.KDijM = KDijM;
        const auto& row = m.Tacke[0][0];
        const QPoint a(100, 300), b(700, 300);  // 60 px per metre
        const auto pts = ForceDiagramPoints(m, icMomenat, row, L, 1.0, a, b);
        QCOMPARE(pts.size(), std::size_t(11));  // from the first division point on
        for (int i = 0; i <= 10; ++i) {
            const double x = i;  // m
            const double M = q * x * (L - x) / 2;
            // Sagging moments lie below a left-to-right beam.
            QCOMPARE(pts[static_cast<std::size_t>(i)],
                     QPoint(100 + 60 * i, 300 + qRound(M * KDijM)));
        }
        QCOMPARE(pts[5].y() - 300, qRound(q * L * L / 8 * KDijM));
    }

    void shearIsDrawnWithTheOppositeOrientation() {
        const double L = 10, q = 8;
        TModel m = SimpleBeam(L, q, 1e4, 10);
        m.Sistem.KDijT = 60 / (q * L / 2);
        const auto pts =
            ForceDiagramPoints(m, icTransSila, m.Tacke[0][0], L, 1.0, {100, 300}, {700, 300});
        QCOMPARE(pts.front(), QPoint(100, 360));  // T = -qL/2 at the start: below
        QCOMPARE(pts.back(), QPoint(700, 240));   // T = +qL/2 at the end: above
    }

    void ordinatesTurnWithTheMember() {
        // A vertical member drawn upwards: the local -y side is to the right on the canvas.
        TModel m = Cantilever(4, 10);
        m.Konstrukcija.Cvor[1].X = 0;
        m.Konstrukcija.Cvor[1].Y = 4;
        FillRow(m, 0, 0, 4, [](double) {
            Section s;
            s.M = 10;
            return s;
        });
        const auto pts =
            ForceDiagramPoints(m, icMomenat, m.Tacke[0][0], 4, 2.0, {300, 500}, {300, 100});
        for (const QPoint& p : pts)
            QCOMPARE(p.x(), 300 + 20);  // ordinate s M K = 2*10*1
    }

    void extremePoints_data() {
        QTest::addColumn<bool>("cantilever");
        QTest::addColumn<int>("moment");
        QTest::addColumn<int>("deflection");
        // Simple beam, 10 divisions: points 0 (x = 0), 1..11 at x = 0..10 m; the shear changes
        // sign between x = 4 and x = 5 where |M| is larger, and the rotation at mid-span.
        QTest::newRow("simple beam") << false << 6 << 6;
        QTest::newRow("cantilever: shear never changes sign") << true << -1 << -1;
    }
    void extremePoints() {
        QFETCH(bool, cantilever);
        QFETCH(int, moment);
        QFETCH(int, deflection);
        TModel m = cantilever ? Cantilever(4, 10) : SimpleBeam(10, 8, 1e4, 10);
        QCOMPARE(ExtremeMomentPoint(m.Tacke[0][0]), moment);
        QCOMPARE(ExtremeDeflectionPoint(m.Tacke[0][0]), deflection);
    }

    void deformedShapeFollowsTheDeflection() {
        const double L = 8, q = 10, EI = 2e4;
        TModel m = SimpleBeam(L, q, EI, 8);
        const double vmax = 5 * q * L * L * L * L / (384 * EI);
        m.Sistem.KDef = 20 / vmax;
        const auto pts = DeformedShapePoints(m, m.Tacke[0][0], L, 1.0, {100, 300}, {740, 300});
        QCOMPARE(pts.size(), std::size_t(9));
        QCOMPARE(pts[4], QPoint(420, 320));  // mid-span sags 20 px
        QCOMPARE(pts.front(), QPoint(100, 300));
        QCOMPARE(pts.back(), QPoint(740, 300));
    }

    void modeShapeScale_data() {
        QTest::addColumn<double>("modx");
        QTest::addColumn<double>("fiI");
        QTest::addColumn<double>("fiJ");
        QTest::addColumn<double>("expected");
        // Translations only: 20 / max|mod|.
        QTest::newRow("translation") << 0.5 << 0.0 << 0.0 << 40.0;
        // End rotations +-0.1 on a 10 m member: the bulge at xi = 1/2 is
        // |(2/4 - 1/2 - 1/8) B fiI + (1/4 - 1/8) B fiJ| = 0.25 m.
        QTest::newRow("rotations") << 0.01 << 0.1 << -0.1 << 80.0;
        QTest::newRow("nothing moves") << 0.0 << 0.0 << 0.0 << 1.0;
    }
    void modeShapeScale() {
        QFETCH(double, modx);
        QFETCH(double, fiI);
        QFETCH(double, fiJ);
        QFETCH(double, expected);
        TModel m;
        AddJoint(m, 0, 0);
        AddJoint(m, 10, 0);
        AddMember(m, 0, 1);
        auto& c = m.Konstrukcija.Cvor;
        c[0].modx = c[1].modx = {modx};
        c[0].mody = c[1].mody = {0};
        c[0].modfi = {fiI};
        c[1].modfi = {fiJ};
        QCOMPARE(ModeShapeScale(m, 0), expected);
        QCOMPARE(ModeShapeScale(m, 3), 1.0);  // a mode that was not computed
    }

    void resultScalesFromTheLargestValues() {
        // Simply supported beam, L = 8, q = 10, EI = 2e4: the largest moment q L^2 / 8, the
        // largest shear q L / 2 and the mid-span deflection 5 q L^4 / (384 EI) are drawn 60, 60
        // and 20 units long; no axial force gives the factor 1. The mode-shape scales are kept.
        const double L = 8, q = 10, EI = 2e4;
        TModel m = SimpleBeam(L, q, EI);
        m.Sistem.KMod = 7;
        const auto scales = ResultDiagramScales(m, m.Tacke, 0);
        QVERIFY(scales.has_value());
        const double tol = 1e-9;
        QVERIFY(std::fabs(scales->moment - 60 / (q * L * L / 8)) < tol);
        QVERIFY(std::fabs(scales->shear - 60 / (q * L / 2)) < tol);
        const double vMax = 5 * q * L * L * L * L / (384 * EI);
        QVERIFY(std::fabs(scales->deformation / (20 / vMax) - 1) < 1e-6);
        QCOMPARE(scales->axial, 1.0);
        QCOMPARE(scales->mode, 7.0);
        QCOMPARE(m.Sistem.KDijM, 1.0);  // the model keeps its scales until the caller stores
        // A column beyond the table has no values (factor 1); without results nothing applies.
        QCOMPARE(ResultDiagramScales(m, m.Tacke, 5)->moment, 1.0);
        m.Sistem.ProracunatSistem = false;
        QVERIFY(!ResultDiagramScales(m, m.Tacke, 0).has_value());
    }

    void modeShapeIsHermiteAcrossAndLinearAlong() {
        TModel m;
        AddJoint(m, 0, 0);
        AddJoint(m, 10, 0);
        AddMember(m, 0, 1);
        auto& c = m.Konstrukcija.Cvor;
        c[0].modx = c[0].mody = c[1].modx = c[1].mody = {0};
        c[0].modfi = {0.1};
        c[1].modfi = {-0.1};
        m.Sistem.KMod = 36;
        const QPoint a(100, 300), b(500, 300);  // 40 px per metre
        auto pts = ModeShapePoints(m, 0, 0, 1.0, a, b);
        QCOMPARE(pts.size(), std::size_t(9));
        for (int q = 0; q <= 8; ++q) {
            const double x = q / 8.0, L = 10;
            // w = N2 fiI + N4 fiJ with N2 = (x - 2x^2 + x^3) L, N4 = (x^3 - x^2) L.
            const double w = (x - 2 * x * x + x * x * x) * L * 0.1 + (x * x * x - x * x) * L * -0.1;
            QCOMPARE(pts[static_cast<std::size_t>(q)],
                     QPoint(100 + qRound(x * 400), 300 - qRound(w * 36)));
        }
        // A member whose joints do not move lies on its axis.
        c[0].modfi = c[1].modfi = {0};
        pts = ModeShapePoints(m, 0, 0, 1.0, a, b);
        for (const QPoint& p : pts)
            QCOMPARE(p.y(), 300);
    }

    void axialColoursFollowTheSign_data() {
        QTest::addColumn<double>("n0");
        QTest::addColumn<double>("n1");
        QTest::addColumn<bool>("tension");
        QTest::addColumn<bool>("compression");
        QTest::newRow("tension") << 5.0 << 15.0 << true << false;
        QTest::newRow("compression") << -5.0 << -15.0 << false << true;
        QTest::newRow("sign change") << -10.0 << 10.0 << true << true;
    }
    void axialColoursFollowTheSign() {
        QFETCH(double, n0);
        QFETCH(double, n1);
        QFETCH(bool, tension);
        QFETCH(bool, compression);
        TModel m = Cantilever(4, 10);
        FillRow(m, 0, 0, 4, [=](double x) {
            Section s;
            s.N = n0 + (n1 - n0) * x / 4;
            return s;
        });
        m.Sistem.KDijN = 60 / std::max(std::fabs(n0), std::fabs(n1));
        TCrtez c;
        c.Mreza = false;
        c.IndexCrteza = icNormSila;
        c.crtPrikaz = 0;
        const auto cols = Colours(RenderImage(m, c, 400, 300));
        QCOMPARE(cols.count(c.BojaPoz.rgb()) > 0, tension);
        QCOMPARE(cols.count(c.BojaNeg.rgb()) > 0, compression);
    }

    void withoutResultsNothingIsDrawn() {
        TModel m = SimpleBeam(10, 8, 1e4);
        m.Sistem.ProracunatSistem = false;
        TCrtez c;
        c.Mreza = false;
        for (auto ic : {icMomenat, icTransSila, icNormSila}) {  // pictures without joints
            c.IndexCrteza = ic;
            const auto cols = Colours(RenderImage(m, c, 400, 300));
            QCOMPARE(cols, std::set<QRgb>{qRgb(255, 255, 255)});
        }
    }
};

VAMORA_REGISTER_TEST(DiagramTest)
#include "diagram_test.moc"
