// Whole pictures compared with stored PNGs. On a mismatch the test writes the new picture as
// golden/NAME.new.png beside the stored one; VAMORA_UPDATE_GOLDEN=1 rewrites the stored ones.

#include <QDir>
#include <QImage>
#include <QTest>
#include <cmath>
#include <numbers>

#include "analysis/modal_analysis.h"
#include "analysis/static_run.h"
#include "draw/diagram_scales.h"
#include "draw/diagrams.h"
#include "draw/picture_export.h"
#include "fixtures.h"
#include "model/counting_progress.h"
#include "model/recording_messages.h"
#include "test_registry.h"

using namespace vamora;
using namespace vamora::drawtest;

namespace {

/// Every support kind, springs, a rotated support, releases of every kind, a concrete member,
/// local axes and member type labels.
TModel SupportsFrame(TCrtez& c) {
    TModel m;
    AddJoint(m, 0, 0, 1, 1, 1);   // 0 fixed
    AddJoint(m, 4, 0, 1, 1, 0);   // 1 pinned
    AddJoint(m, 8, 0, 0, 1, 0);   // 2 roller
    AddJoint(m, 12, 0);           // 3 springs in x, y and rotation
    AddJoint(m, 16, 0, 1, 0, 0);  // 4 roller on a vertical plane
    AddJoint(m, 20, 0, 0, 1, 1);  // 5 guided, held in y and rotation
    AddJoint(m, 0, 4);            // 6
    AddJoint(m, 4, 4, 0, 0, 1);   // 7 rotation held only
    AddJoint(m, 8, 4, 1, 0, 1);   // 8 guided, held in x and rotation
    AddJoint(m, 12, 4);           // 9
    AddJoint(m, 16, 4, 1, 1, 0);  // 10 pinned, support axes turned by 90 degrees
    auto& cv = m.Konstrukcija.Cvor;
    cv[3].springX = cv[3].springY = 1000;
    cv[3].springRot = 500;
    cv[10].csRotation = std::numbers::pi / 2;
    for (int i = 0; i < 5; ++i)
        AddMember(m, i, i + 1);
    for (int i = 0; i < 5; ++i)
        AddMember(m, i, i + 6);
    AddMember(m, 6, 7, kReleaseMomentJ);                   // rigid joint 7: release circle shown
    AddMember(m, 7, 8, kReleaseShearI);                    // shear release
    AddMember(m, 8, 9, kReleaseAxialJ | kReleaseMomentJ);  // axial and moment at joint 9
    AddMember(m, 9, 10, kReleaseMomentI | kReleaseShearI);
    TTipStapa rc;
    rc.NazivTipa = "RC40";
    rc.Tip = tipAB;
    rc.ABpresjek = TABPresjek{};
    m.TipStapa.push_back(rc);
    m.Sistem.BrojTipova = 2;
    m.Konstrukcija.Stap[1].BrTipaStapa = 1;
    c.crtPrikaz = kShowJoints | kShowJointNumbers | kShowMemberTypes | kShowLocalAxes;
    return m;
}

/// A frame carrying every kind of load, a settlement and masses.
TModel LoadedFrame(TCrtez& c) {
    TModel m;
    AddJoint(m, 0, 0, 1, 1, 1);   // 0
    AddJoint(m, 0, 4);            // 1
    AddJoint(m, 6, 4);            // 2
    AddJoint(m, 6, 0, 1, 1, 1);   // 3
    AddJoint(m, 10, 7);           // 4
    AddJoint(m, 13, 1, 1, 1, 0);  // 5, settles
    AddMember(m, 0, 1);
    AddMember(m, 1, 2);
    AddMember(m, 2, 4);
    AddMember(m, 4, 5);
    AddMember(m, 3, 2);
    AddLoad(m, true, 0, Load(vrRasp, 2, 2, 5, 10, 0, 0, 1));     // global X, trapezoid
    AddLoad(m, true, 1, Load(vrRasp, 1, 2, -10, -10, 0, 0, 1));  // local Y, uniform
    AddLoad(m, true, 1, Load(vrKonc, 1, 1, 0, -20, 0, 0.5));     // global point force
    AddLoad(m, true, 1, Load(vrKonc, 0, 0, 0, 0, 15, 1.5));      // point moment
    AddLoad(m, true, 2, Load(vrRasp, 5, 2, -8, -8, 0, 0, 1));    // on the X projection
    AddLoad(m, true, 2, Load(vrKonc, 0, 1, 12, 0, 0, 0.5));      // local axial force
    AddLoad(m, true, 2, Load(vrRasp, 0, 1, 4, 4, 0, 0.2, 0.6));  // local X, partial
    AddLoad(m, true, 3, Load(vrRasp, 4, 2, 6, 6, 0, 0, 1));      // on the Y projection
    AddLoad(m, true, 4, Load(vrTemp, 0, 0, 20, 0, 10));          // temperature
    AddLoad(m, false, 1, Load(vrKonc, 1, 0, 25, 0, 0));          // joint force
    AddLoad(m, false, 4, Load(vrKonc, 1, 0, 0, 10, -30));        // joint force and moment
    TOpterecenje settle = Load(vrPom, 0, 0, 0.01, -0.02, 0.001);
    settle.px = settle.py = settle.pt = true;
    AddLoad(m, false, 5, settle);
    TMasa mass;
    mass.Mx = mass.My = 2;
    mass.Irot = 0.5;
    m.Masa.push_back(mass);
    m.Sistem.BrojMasa = 1;
    m.Konstrukcija.Cvor[2].PridruzeneMase.push_back(0);
    m.Sistem.KKontOpt = 20.0 / 4;  // the smallest intensity is drawn 20 px long
    c.crtPrikaz = 119;
    return m;
}

TModel Portal(TCrtez& c, TIndexCrteza picture) {
    TModel m = DeterminatePortal(4, 6, 20, 10);
    ScalesFromTable(m);
    c.IndexCrteza = picture;
    c.crtPrikaz = kShowJoints | kShowValues;
    return m;
}

TModel BeamDeformed(TCrtez& c) {
    TModel m = SimpleBeam(8, 10, 2e4, 8);
    for (auto& j : m.Konstrukcija.Cvor)
        j.u = j.v = j.fi = {0};
    ScalesFromTable(m);
    c.IndexCrteza = icDefLinija;
    c.crtPrikaz = kShowJoints | kShowJointNumbers | kShowValues;
    return m;
}

/// Fixed-base portal swaying in its first mode.
TModel PortalMode(TCrtez& c) {
    TModel m;
    AddJoint(m, 0, 0, 1, 1, 1);
    AddJoint(m, 0, 4);
    AddJoint(m, 6, 4);
    AddJoint(m, 6, 0, 1, 1, 1);
    AddMember(m, 0, 1);
    AddMember(m, 1, 2);
    AddMember(m, 2, 3);
    auto& j = m.Konstrukcija.Cvor;
    const double mx[] = {0, 1, 1, 0}, my[] = {0, 0.05, -0.05, 0}, mf[] = {0, -0.2, -0.2, 0};
    for (int i = 0; i < 4; ++i) {
        j[static_cast<std::size_t>(i)].modx = {mx[i]};
        j[static_cast<std::size_t>(i)].mody = {my[i]};
        j[static_cast<std::size_t>(i)].modfi = {mf[i]};
    }
    m.Sistem.ProracunatModalSistem = true;
    m.Sistem.KMod = ModeShapeScale(m, 0);
    c.IndexCrteza = icMod;
    c.Mode = 0;
    c.crtPrikaz = kShowJoints | kShowJointNumbers;
    return m;
}

/// The loaded frame through the static analysis, showing result column 0 as `picture`.
TModel AnalysedFrame(TCrtez& c, TIndexCrteza picture) {
    TModel m = LoadedFrame(c);
    RecordingMessages msg;
    CountingProgress progress;
    if (!StaticAnalysis(m, msg, progress)) return m;  // the picture then shows no diagrams
    m.Sistem.ProracunatSistem = true;
    SetDiagramScales(m, ResultDiagramScales(m, m.Tacke, 0).value());
    c.IndexCrteza = picture;
    c.crtPrikaz = kShowJoints | kShowJointNumbers | kShowValues;
    return m;
}

/// The loaded frame's second mode, with a second mass at joint 4.
TModel AnalysedMode(TCrtez& c) {
    TModel m = LoadedFrame(c);
    m.Masa.push_back(m.Masa[0]);
    m.Sistem.BrojMasa = 2;
    m.Konstrukcija.Cvor[4].PridruzeneMase.push_back(1);
    m.Sistem.BrojModova = 2;
    RecordingMessages msg;
    CountingProgress progress;
    if (!ModalAnalysis(m, msg, progress)) return m;
    c.IndexCrteza = icMod;
    c.Mode = 1;
    m.Sistem.KMod = ModeShapeScale(m, c.Mode);
    c.crtPrikaz = kShowJoints | kShowJointNumbers;
    return m;
}

struct Picture {
    const char* name;
    TModel (*make)(TCrtez&);
};

const Picture kPictures[] = {
    {"supports", SupportsFrame},
    {"loads", LoadedFrame},
    {"portal-moment", [](TCrtez& c) { return Portal(c, icMomenat); }},
    {"portal-shear", [](TCrtez& c) { return Portal(c, icTransSila); }},
    {"portal-axial", [](TCrtez& c) { return Portal(c, icNormSila); }},
    {"portal-reactions", [](TCrtez& c) { return Portal(c, icReakcije); }},
    {"beam-deformed", BeamDeformed},
    {"portal-mode", PortalMode},
    {"analysed-moment", [](TCrtez& c) { return AnalysedFrame(c, icMomenat); }},
    {"analysed-shear", [](TCrtez& c) { return AnalysedFrame(c, icTransSila); }},
    {"analysed-axial", [](TCrtez& c) { return AnalysedFrame(c, icNormSila); }},
    {"analysed-deformed", [](TCrtez& c) { return AnalysedFrame(c, icDefLinija); }},
    {"analysed-reactions", [](TCrtez& c) { return AnalysedFrame(c, icReakcije); }},
    {"analysed-mode", AnalysedMode},
};

/// Number of pixels whose colour differs by more than `tolerance` in some channel.
int DifferentPixels(const QImage& a, const QImage& b, int tolerance) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance ||
                std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++count;
        }
    return count;
}

}  // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void matchesStoredPicture_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(kPictures)); ++i)
            QTest::newRow(kPictures[i].name) << i;
    }
    void matchesStoredPicture() {
        QFETCH(int, index);
        const Picture& pic = kPictures[index];
        TCrtez c;
        c.Mreza = false;
        TModel m = pic.make(c);
        if (QByteArray(pic.name).startsWith("analysed"))
            QVERIFY(m.Sistem.ProracunatSistem || m.Sistem.ProracunatModalSistem);
        const QImage actual = RenderImage(m, c, 800, 600).convertToFormat(QImage::Format_RGB32);
        const QDir dir(QStringLiteral(VAMORA_DRAW_GOLDEN_DIR));
        const QString stored = dir.filePath(QString::fromLatin1(pic.name) + ".png");
        const QString fresh = dir.filePath(QString::fromLatin1(pic.name) + ".new.png");
        if (qEnvironmentVariableIntValue("VAMORA_UPDATE_GOLDEN") == 1) {
            QVERIFY(actual.save(stored));
            QFile::remove(fresh);
            return;
        }
        const QImage expected = QImage(stored).convertToFormat(QImage::Format_RGB32);
        if (expected.isNull()) {
            actual.save(fresh);
            QFAIL(qPrintable("no stored picture " + stored + "; new one written to " + fresh));
        }
        QCOMPARE(actual.size(), expected.size());
        // Anti-aliased edges may move by a shade between font and raster versions: a pixel
        // counts as different past 48 levels, and a few such pixels are allowed.
        const int differing = DifferentPixels(actual, expected, 48);
        if (differing > 20) {
            actual.save(fresh);
            QFAIL(qPrintable(QString("%1 pixels differ from %2; new picture written to %3")
                                 .arg(differing)
                                 .arg(stored, fresh)));
        }
        QFile::remove(fresh);
    }
};

VAMORA_REGISTER_TEST(PictureTest)
#include "picture_test.moc"
