// The drawing area: coordinates and units in the status panel, the clipboard picture, the
// cached picture after selection changes, zoom and pan.

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "analysis/analysis_runs.h"
#include "frame_generator.h"
#include "model/collections.h"
#include "model/counting_progress.h"
#include "model/joints_members.h"
#include "test_registry.h"
#include "ui/actions/draw_actions.h"
#include "ui/dialogs/export_dialog.h"
#include "ui/services/screen_picture.h"
#include "ui/view/drawing_panel.h"
#include "ui/view/status_panel.h"
#include "window_fixture.h"

namespace vamora::uitest {

namespace {

// The two numbers of "X= ...  Y= ...".
std::pair<double, double> Coordinates(const QString& text) {
    // Captures the two numbers after "X=" and "Y=", each an optional minus and then digits, dots
    // or commas, with at least one space between them; "X= -1,50  Y= 2.25" gives -1.50 and 2.25.
    static const QRegularExpression re(QStringLiteral("X=\\s*(-?[0-9.,]+)\\s+Y=\\s*(-?[0-9.,]+)"));
    const auto m = re.match(text);
    // With no match both values are NaN, so the caller's isfinite check fails and prints the
    // status text.
    if (!m.hasMatch()) return {std::nan(""), std::nan("")};
    auto number = [](QString s) {
        return s.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    return {number(m.captured(1)), number(m.captured(2))};
}

}  // namespace

// Each slot builds its own WindowFixture, so no window, settings or clipboard expectation carries
// from one test to the next.
class ViewTest : public QObject {
    Q_OBJECT

private slots:
    // Switching to the fourth unit must scale the shown coordinates by exactly 100, while the
    // serialized project stays byte for byte the same and the document stays unmodified.
    void unitsNcmMultiplyTheCoordinatesByAHundredAndLeaveTheModel() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        f.area()->picture();  // the transform of a drawn picture
        // The point is a third of the way across and halfway down, so it lies inside the drawn
        // area and the status shows coordinates.
        const QPoint at(f.area()->width() / 3, f.area()->height() / 2);
        QTest::mouseMove(f.area(), at);
        auto* status = f.window->parts().status;
        const auto [x, y] = Coordinates(status->coordinates());
        QVERIFY2(std::isfinite(x) && std::isfinite(y), qPrintable(status->coordinates()));
        // These bytes are compared after the unit change.
        const auto before = f.bytes();

        QMenu* popup = status->unitPopup();
        QCOMPARE(popup->objectName(), QStringLiteral("PopupJedinice"));
        // The fourth action is the one that sets the unit value checked on the next line.
        popup->actions().at(3)->trigger();  // "N-cm"
        QCOMPARE(f.model().Sistem.Jedinice, 3);
        // Moving away by one pixel and back sends fresh move events, so the status text is worked
        // out again in the new unit rather than kept from before.
        QTest::mouseMove(f.area(), at + QPoint(1, 0));
        QTest::mouseMove(f.area(), at);
        const auto [xc, yc] = Coordinates(status->coordinates());
        // If x reads 2.35 before, xc must read 235 now; QCOMPARE on doubles allows rounding-level
        // differences.
        QCOMPARE(xc, 100 * x);
        QCOMPARE(yc, 100 * y);
        QVERIFY(f.bytes() == before);
        QVERIFY(!f.doc().modified());
        // The unit label in the status bar must follow the popup choice.
        auto* unitLabel = f.window->findChild<QLabel*>(QStringLiteral("StatusKoordinatePanel1"));
        QCOMPARE(unitLabel->text(), QStringLiteral("N-cm"));
    }

    // Ctrl+C must put two formats on the clipboard: an 800 by 600 PNG and an SVG.
    void copyScreenPutsAnEightHundredBySixHundredPngAndAnSvgOnTheClipboard() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        // The clipboard is cleared first, so an earlier copy cannot make the checks pass.
        QApplication::clipboard()->clear();
        f.key(Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        QImage png;
        QVERIFY(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
        QCOMPARE(png.size(), QSize(800, 600));
        const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
        QVERIFY(svg.contains("<svg"));
        // This checks only that the text 800 appears somewhere in the SVG.
        QVERIFY(svg.contains("800"));
        // Print mode: a white picture (not the grey of the screen) with the structure on it.
        QCOMPARE(png.pixelColor(2, 2), QColor(Qt::white));
        // Every second pixel in each direction is sampled, which is 400 times 300 samples, and
        // those with qGray below 64 are counted as drawn lines.
        int dark = 0;
        for (int y = 0; y < png.height(); y += 2)
            for (int x = 0; x < png.width(); x += 2)
                if (qGray(png.pixel(x, y)) < 64) ++dark;
        // More than 100 dark samples means the structure was drawn and not just the white
        // background.
        QVERIFY(dark > 100);
    }

    void exportPictureWritesTheRequestedSizeInTheChosenFormat() {
        // The temporary folder is declared before the fixture, so it outlives the window and is
        // removed last.
        QTemporaryDir dir;
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        struct Case {
            const char* name;
            int w, h;
        };
        // The file name's extension picks which check runs below: a pixel size for the PNG, a
        // viewBox for the SVG.
        for (const Case c : {Case{"pic.png", 320, 200}, Case{"pic.svg", 640, 480}}) {
            auto* dialog =
                qobject_cast<ui::ExportDialog*>(f.window->fileActions().openExportPicture());
            QVERIFY(dialog);
            dialog->pictureWidth->setValue(c.w);
            dialog->pictureHeight->setValue(c.h);
            const QString path = dir.filePath(QString::fromLatin1(c.name));
            // The fixture's chooser takes answers from the front of this queue, so the export
            // writes to this path without a file dialog.
            f.chooserAnswers = {path.toStdString()};
            // accept() is called directly, which runs the export without a modal loop.
            dialog->accept();
            QVERIFY(QFileInfo::exists(path));
            if (path.endsWith(QLatin1String(".png"))) {
                QCOMPARE(QImage(path).size(), QSize(c.w, c.h));
            } else {
                QFile svg(path);
                QVERIFY(svg.open(QIODevice::ReadOnly));
                const QByteArray text = svg.readAll();
                // Only the SVG case reaches here, so its 640 by 480 request must appear as the
                // viewBox.
                QVERIFY(text.contains("viewBox=\"0 0 640 480\""));
            }
        }
        // No message may be recorded during either export.
        QVERIFY(f.messages.entries.empty());
        QVERIFY(!f.doc().modified());
    }

    // PictureCaption is a plain function, so no window is built. Per the table, units 0 to 3 read
    // kN-m, kN-cm, N-m and N-cm.
    void captionsFollowThePicture() {
        struct Case {
            TIndexCrteza picture;
            bool dynamic;
            int units;
            const char* caption;
        };
        // Only the first case is dynamic, so only it adds a Time part. The icKonstr case names the
        // load case, the icMod case is the mode text alone, and the rest name the combination.
        const Case cases[] = {
            {icTransSila, true, 0, "Shear Force Diagram, Comb: DYNAMIC, Time: 1.20, Units: kN-m"},
            {icMomenat, false, 1, "Moment Diagram, Comb: DYNAMIC, Units: kN-cm"},
            {icKonstr, false, 3, "Structure, Load Case: CASE1, Units: N-cm"},
            {icMod, false, 0, "MODE1 T1= 0.500000"},
            {icReakcije, false, 2, "Reactions, Comb: DYNAMIC, Units: N-m"},
        };
        for (const Case& c : cases) {
            TCrtez v;
            v.IndexCrteza = c.picture;
            QCOMPARE(ui::PictureCaption(
                         v, c.units, QStringLiteral("CASE1"), QStringLiteral("DYNAMIC"), c.dynamic,
                         QStringLiteral("1.20"), QStringLiteral("MODE1 T1= 0.500000")),
                     QString::fromLatin1(c.caption));
        }
    }

    void aSelectionChangeRepaintsOnlyItsAreaAndGivesTheFullPicture() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        // The first picture is drawn before the loop, so each later picture comes from the cache
        // updated after a selection change.
        f.area()->picture();
        struct Step {
            std::vector<int> joints, members;
        };
        // The lambda replaces both lists at every step, so the steps do not add up. The last step
        // empties the selection again.
        for (const Step& s : {Step{{0}, {}}, Step{{}, {1}}, Step{{1, 2}, {0, 2}}, Step{{}, {}}}) {
            f.doc().changeSelection([&](TSistem& sys) {
                sys.OznacenCvor = s.joints;
                sys.OznacenStap = s.members;
            });
            // Converted to the reference's pixel format so that QImage equality compares only the
            // pixels.
            const QImage shown =
                f.area()->picture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // ReferencePicture draws the whole picture from scratch with the current selection.
            QVERIFY(shown == ReferencePicture(f.model(), f.window->view(), f.area()->size()));
        }
    }

    // A crowded picture: the moment diagram of an analysed 12 x 12 frame with its values, where
    // many labels give way to others. Repainting only a selection's rectangle must give the
    // pixels of the whole picture drawn with that selection, wherever the rectangle falls.
    void aPartialRepaintOfACrowdedDiagramEqualsTheWholePicture() {
        bench::FrameOptions o;
        o.storeys = 12;
        o.bays = 12;
        TModel m = bench::GenerateFrame(o);
        RecordingMessages msg;
        CountingProgress progress;
        // The moment diagram needs results, so the static run must succeed first.
        QVERIFY(Run(m, AnalysisKind::Static, msg, progress));
        TCrtez view;
        view.IndexCrteza = icMomenat;
        view.Mreza = false;
        // Values, member numbers and joint numbers are added to crowd the picture.
        view.crtPrikaz |= kShowValues | kShowMemberNumbers | kShowJointNumbers;
        const QSize size(640, 480);
        ui::DrawFrame frame;
        // The unselected picture also fills the frame record, which is used below for the
        // selection rectangle and the reused paint record.
        const QImage before = ui::RenderScreen(m, view, size, 1.0, &frame);
        const int members = static_cast<int>(m.Konstrukcija.Stap.size());
        for (const std::vector<int>& chosen :
             {std::vector<int>{0}, {members / 2}, {members - 1, 3}, {members / 3, members / 4}}) {
            // Each choice works on a fresh copy of the model, so selections never add up and
            // before stays unselected.
            TModel selected = m;
            for (int i : chosen)
                selected.Sistem.SelectStap(i);
            // No joints, only the chosen members; the rectangle is cut to the 640 by 480 image.
            const QRect clip = ui::SelectionArea(frame, {}, chosen) & QRect(QPoint(0, 0), size);
            // An empty rectangle would repaint nothing and prove nothing.
            QVERIFY(!clip.isEmpty());
            const QImage whole = ui::RenderScreen(selected, view, size, 1.0, nullptr);
            // With the record of the full drawing (what the window passes) and without it.
            QVERIFY(frame.core.paint);
            // The first pass reuses the unselected drawing's record; the null pointer makes
            // PaintScreen work without any record.
            for (const auto& reuse : {frame.core.paint, std::shared_ptr<const PaintRecord>()}) {
                // Each pass starts from its own copy of the unselected picture.
                QImage partial = before.copy();
                ui::PaintScreen(partial, selected, view, clip, reuse);
                QVERIFY(partial == whole);
            }
        }
    }

    void pointerClicksSelectAndTheJointToolAddsAnUndoableJoint() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        // The frame is taken by reference, so it shows the boxes filled by the picture() draw on
        // the next line.
        const ui::DrawFrame& frame = f.area()->frame();
        f.area()->picture();
        const QPoint joint0 = frame.jointBoxes.at(0).center();
        QTest::mouseClick(f.area(), Qt::LeftButton, {}, joint0);
        QCOMPARE(f.model().Sistem.OznacenCvor, std::vector<int>{0});
        // Clicking an already selected joint without Ctrl keeps it as the only selection.
        QTest::mouseClick(f.area(), Qt::LeftButton, {}, joint0);  // a plain click selects it
        QCOMPARE(f.model().Sistem.OznacenCvor, std::vector<int>{0});
        // Ctrl with a click adds or removes one element.
        QTest::mouseClick(f.area(), Qt::LeftButton, Qt::ControlModifier, joint0);
        // Ctrl-clicking the selected joint removes it, which leaves the selection empty.
        QVERIFY(f.model().Sistem.OznacenCvor.empty());
        QVERIFY(!f.doc().modified());  // the selection is not part of the project

        f.action("actDrawStJoint")->trigger();
        const std::size_t joints = f.model().Konstrukcija.Cvor.size();
        // With the joint tool, a click near the top-left corner adds one joint there.
        QTest::mouseClick(f.area(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), joints + 1);
        // Snapped to the grid spacing of 1 m.
        const TCvor& added = f.model().Konstrukcija.Cvor.back();
        // Whole-number coordinates show the snap to the 1 m grid.
        QCOMPARE(added.X, std::round(added.X));
        QCOMPARE(added.Y, std::round(added.Y));
        QCOMPARE(f.action("actEditUndo")->text(), QStringLiteral("Undo Add Joint"));
        // Ctrl+Z undoes the add, so the joint count is back to what it was.
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.model().Konstrukcija.Cvor.size(), joints);
    }

    void wheelZoomScalesTheCachedPictureAndDrawsSharplyWhenItEnds() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        ui::DrawingPanel* panel = f.window->parts().panel;
        ui::StructureView* area = f.area();
        area->picture();
        const QSize before = area->size();
        const double kdef = f.model().Sistem.KDef;
        // An angle delta of 120 in y is one wheel notch away from the user, which zooms in; there
        // is no pixel delta.
        QWheelEvent wheel(QPointF(100, 100), area->mapToGlobal(QPointF(100, 100)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &wheel);
        // The zoom factor for one step; with z = 1.1, an 800 by 600 area becomes 880 by 660.
        const double z = 1 + f.window->view().procSkaliranja / 100;
        QCOMPARE(area->size(), QSize(qRound(before.width() * z), qRound(before.height() * z)));
        // Once it has grown, the area no longer fills its panel.
        QVERIFY(!panel->fills());
        // KDef grows by the same factor as the area.
        QCOMPARE(f.model().Sistem.KDef, kdef * z);
        area->finishGesture();
        area->picture();  // drawn sharply on a worker; wait for it
        const QImage shown =
            area->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The sharp picture must equal a full drawing at the new size.
        QVERIFY(shown == ReferencePicture(f.model(), f.window->view(), area->size()));

        // Zooming out while the area equals the panel does nothing; Zoom All fills again.
        f.action("actZoomAll")->trigger();
        QVERIFY(panel->fills());
        QCOMPARE(area->size(), panel->size());
        // Zooming out while the area fills the panel leaves its size unchanged.
        f.action("actZoomMinus")->trigger();
        QCOMPARE(area->size(), panel->size());

        // The arrow keys move the area as a drag does: not while it fits the panel, and
        // never so far that the panel shows past its edge.
        const QPoint start = area->pos();
        f.key(Qt::Key_Right);
        // While the area fits the panel, the arrow key does not move it.
        QCOMPARE(area->pos(), start);
        f.action("actZoomPlus")->trigger();
        const QPoint zoomed = area->pos();  // left of the panel's edge: the zoom keeps the centre
        QVERIFY(zoomed.x() < 0);
        f.key(Qt::Key_Right);
        // One press moves 10 pixels but stops at 0: from -44 it goes to -34, and from -5 to 0.
        QCOMPARE(area->pos().x(), std::min(zoomed.x() + 10, 0));
        for (int k = 0; k < 200; ++k)
            f.key(Qt::Key_Right);
        // After 200 presses the area's left edge has stopped at the panel's left edge.
        QCOMPARE(area->pos().x(), 0);
        for (int k = 0; k < 400; ++k)
            f.key(Qt::Key_Left);
        // QRect::right is x + width - 1, so the area's right edge now lines up with the panel's
        // right edge.
        QCOMPARE(area->geometry().right(), panel->width() - 1);
    }

    void rightClickPopupsFollowTheToolAndThePicture() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        ui::DrawActions& draw = f.window->drawActions();
        // Before any run, no popup is returned for the structure picture.
        QVERIFY(!draw.popupAt(QPoint(10, 10)));  // the structure's popup is the editor's
        f.key(Qt::Key_Return);
        f.waitForRun();
        struct Case {
            Qt::Key key;
            bool valuesEnabled;
        };
        for (const Case c :
             {Case{Qt::Key_M, true}, Case{Qt::Key_D, true}, Case{Qt::Key_R, false}}) {
            f.key(c.key);
            QMenu* popup = draw.popupAt(QPoint(10, 10));
            QVERIFY(popup);
            QCOMPARE(popup->objectName(), QStringLiteral("PopUpNacrtajK"));
            QAction* values = popup->findChild<QAction*>(QStringLiteral("mnuPopupNumVal"));
            QCOMPARE(values->isEnabled(), c.valuesEnabled);
            // The check mark must follow the kShowValues bit of the view.
            QCOMPARE(values->isChecked(), bool(f.window->view().crtPrikaz & kShowValues));
            popup->close();
        }
        f.action("actZoomHandMove")->trigger();
        QMenu* pan = draw.popupAt(QPoint(10, 10));
        QCOMPARE(pan->objectName(), QStringLiteral("PanPopUp"));
        // The exit item of the pan popup unchecks the hand tool.
        pan->findChild<QAction*>(QStringLiteral("mnuPanExit"))->trigger();
        pan->close();
        QVERIFY(!f.action("actZoomHandMove")->isChecked());
    }

    // Shift+Up changes KKontOpt in the project and can be undone; the keypad plus on a result
    // picture changes KDijM without modifying the document.
    void theLoadOrdinateStepIsAnUndoableEditTheOthersAreNot() {
        WindowFixture f;
        QVERIFY(f.window->openStartupFile(QString::fromStdString(Example("portal-frame.vmr"))));
        const double k = f.model().Sistem.KKontOpt;
        const double z = 1 + f.window->view().procSkaliranja / 100;
        f.key(Qt::Key_Up, Qt::ShiftModifier);
        // Shift+Up multiplies the value by the same factor z as one zoom step.
        QCOMPARE(f.model().Sistem.KKontOpt, k * z);  // stored in the project file
        QVERIFY(f.doc().modified());
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.model().Sistem.KKontOpt, k);
        // Undo restores both the value and the unmodified state.
        QVERIFY(!f.doc().modified());

        f.key(Qt::Key_Return);
        f.waitForRun();
        f.key(Qt::Key_M);
        const double km = f.model().Sistem.KDijM;
        f.key(Qt::Key_Plus, Qt::KeypadModifier);
        // KDijM grows by z, but the document stays unmodified.
        QCOMPARE(f.model().Sistem.KDijM, km * z);
        QVERIFY(!f.doc().modified());
    }
};

VAMORA_REGISTER_UI_TEST(ViewTest)

}  // namespace vamora::uitest

#include "view_test.moc"
