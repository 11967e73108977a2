// Drawing only reads the model and the view: pictures of the structure and of static, modal and
// dynamic results are painted twice, to the screen's image and to exported files, and the
// project's bytes, its results and the view stay exactly as they were. What the drawing leaves
// for the mouse and the status bar comes back in its frame.

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cstring>

#include "analysis/dynamic_step_points.h"
#include "analysis/modal_analysis.h"
#include "analysis/static_run.h"
#include "analysis/time_history.h"
#include "draw/diagram_scales.h"
#include "draw/draw_structure.h"
#include "draw/picture_export.h"
#include "files/project_reader.h"
#include "files/project_size.h"
#include "files/project_writer.h"
#include "model/counting_progress.h"
#include "model/drawing_scales.h"
#include "model/recording_messages.h"
#include "report/copy_texts.h"
#include "report/results_json.h"
#include "report/results_json_dynamic.h"
#include "report/results_json_modal.h"
#include "test_registry.h"

using namespace vamora;

namespace {

void Append(std::string& out, const void* p, std::size_t n) {
    out.append(static_cast<const char*>(p), n);
}

/// Diagram points of a table, value by value.
void AppendTable(std::string& out, const TTacke& table) {
    for (const auto& member : table) {
        out += '[';
        for (const auto& column : member) {
            out += '(';
            for (const TTackaDijagrama& p : column) {
                const double v[] = {p.l, p.u, p.v, p.f, p.M, p.T, p.N};
                Append(out, v, sizeof v);
                Append(out, &p.TAC, sizeof p.TAC);
            }
        }
    }
}

/// Everything of the model a drawing could change: the project file as it would be saved,
/// every result (as the results document writes them, with the diagram tables), the drawing
/// scales and flags kept beside the stored ones.
std::string ModelBytes(const TModel& m) {
    const std::vector<std::uint8_t> file = SerializeProject(m);
    std::string out(file.begin(), file.end());
    {
        JsonStream json(out);
        WriteStaticResults(json, m);
        WriteModalResults(json, m);
        WriteDynamicResults(json, m);
    }
    AppendTable(out, m.Tacke);
    AppendTable(out, m.DinTacke);
    const TSistem& s = m.Sistem;
    const double scales[] = {s.KKontOpt, s.KKontMase, s.KDef, s.KDijM,
                             s.KDijT,    s.KDijN,     s.KMod, s.KModRot};
    Append(out, scales, sizeof scales);
    const bool flags[] = {s.Promjenjen,
                          s.ProracunatSistem,
                          s.ProracunatModalSistem,
                          s.ProracunatDinSistem,
                          s.PrStaticOK,
                          s.PrModalOK,
                          s.PrDynaOK};
    Append(out, flags, sizeof flags);
    return out;
}

/// The example frame under a horizontal pulse with its static, modal and time-history results.
TModel AnalysedPulseFrame() {
    std::vector<std::uint8_t> bytes;
    const std::string path = std::string(VAMORA_EXAMPLES_DIR) + "/portal-frame-pulse.vmr";
    if (const auto error = ReadProjectBytes(path, bytes)) qFatal("%s", error->c_str());
    ParseOutcome parsed = ParseProject(bytes.data(), bytes.size(), TModel{});
    if (!parsed.project) qFatal("cannot read %s: %s", path.c_str(), parsed.detail.c_str());
    TModel m = std::move(parsed.project->model);
    RecordingMessages msg;
    CountingProgress progress;
    if (StaticAnalysis(m, msg, progress)) m.Sistem.ProracunatSistem = true;
    ModalAnalysis(m, msg, progress);
    TDinanaliza dynamic;
    dynamic.DinamickaAnaliza(m, msg, progress);
    return m;
}

struct Shown {
    const char* name;
    TIndexCrteza picture;
    bool dynamic;  // a time step of the time history
};

const Shown kShown[] = {
    {"structure", icKonstr, false},          {"static moment", icMomenat, false},
    {"static deformed", icDefLinija, false}, {"mode", icMod, false},
    {"dynamic moment", icMomenat, true},     {"dynamic deformed", icDefLinija, true},
    {"dynamic reactions", icReakcije, true},
};

TCrtez ViewOf(const Shown& shown, const TModel& m) {
    TCrtez c;
    c.Mreza = false;
    c.crtPrikaz = 0xFFFF;  // every option: loads, masses, numbers, values, axes
    c.IndexCrteza = shown.picture;
    c.DinamickeTacke = shown.dynamic;
    c.TimeStep = shown.dynamic ? m.Sistem.BrTimeStep / 2 : 0;
    c.OperacijaUToku = true;  // a member being drawn from joint 1
    c.RubberBandJoint = 1;
    return c;
}

QImage Paint(const TModel& m, const TCrtez& c, const TTacke* points, DrawFrame& frame) {
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawParams params;
    params.dynamicPoints = points;
    frame = DrawStructure(painter, m, c, params);
    painter.end();
    return image;
}

bool SameFrame(const DrawFrame& a, const DrawFrame& b) {
    return a.title == b.title && a.jointBoxes == b.jointBoxes && a.memberEnds == b.memberEnds &&
           a.rubberBandOrigin == b.rubberBandOrigin && a.fit.Scale == b.fit.Scale &&
           a.fit.XKoord == b.fit.XKoord && a.fit.Pomak == b.fit.Pomak;
}

}  // namespace

class ReadOnlyTest : public QObject {
    Q_OBJECT

private slots:
    void paintingLeavesModelAndViewUnchanged_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(kShown)); ++i)
            QTest::newRow(kShown[i].name) << i;
    }
    void paintingLeavesModelAndViewUnchanged() {
        QFETCH(int, index);
        const Shown& shown = kShown[index];
        static const TModel analysed = AnalysedPulseFrame();
        TModel m = analysed;
        QVERIFY(m.Sistem.ProracunatSistem && m.Sistem.ProracunatModalSistem &&
                m.Sistem.ProracunatDinSistem);
        const TCrtez c = ViewOf(shown, m);
        const TCrtez viewBefore = c;
        RecordingMessages msg;
        const DynamicStepPoints step = DynamicPointsAt(m, c.TimeStep, msg);
        QVERIFY(step.complete);
        if (const auto scales = shown.dynamic ? ResultDiagramScales(m, step.table, 0)
                                              : ResultDiagramScales(m, m.Tacke, 0))
            SetDiagramScales(m, *scales);
        const std::string before = ModelBytes(m);

        // Twice to the screen, with the caller's points of the time step and without them,
        // and once to each exported format between the two.
        DrawFrame first, second;
        const QImage a = Paint(m, c, shown.dynamic ? &step.table : nullptr, first);
        std::vector<std::uint8_t> bytes;
        std::string error;
        for (const char* file : {"out.png", "out.svg", "out.pdf"})
            QVERIFY2(EncodePicture(file, m, c, 320, 240, bytes, error), error.c_str());
        const QImage b = Paint(m, c, nullptr, second);

        QVERIFY(ModelBytes(m) == before);
        QVERIFY(c == viewBefore);
        // The drawing carries nothing over: the second picture and its frame are the first.
        QCOMPARE(a, b);
        QVERIFY(SameFrame(first, second));
        // The frame holds where every joint and member was drawn, and the rubber band.
        QCOMPARE(first.jointBoxes.size(), m.Konstrukcija.Cvor.size());
        QCOMPARE(first.memberEnds.size(), m.Konstrukcija.Stap.size());
        const QLine& member0 = first.memberEnds[0];
        const auto& joints = m.Konstrukcija.Cvor;
        const TStap& st = m.Konstrukcija.Stap[0];
        QCOMPARE(member0.p1(), WorldToScreen(first.fit, joints[std::size_t(st.JI)].X,
                                             joints[std::size_t(st.JI)].Y));
        QCOMPARE(*first.rubberBandOrigin, WorldToScreen(first.fit, joints[1].X, joints[1].Y));
        QCOMPARE(first.title.empty(), shown.picture == icKonstr);
    }

    void textsOnlyReadTheModel() {
        TModel m = AnalysedPulseFrame();
        const std::string before = ModelBytes(m);
        RecordingMessages msg;
        const std::string text = AllResultsCopyText(m, '.', msg);
        QVERIFY(!text.empty());
        QVERIFY(ModelBytes(m) == before);
        // The points of a step are the ones the time history keeps for step 0.
        std::string kept, computed;
        AppendTable(kept, m.DinTacke);
        AppendTable(computed, DynamicPointsAt(m, 0, msg).table);
        QVERIFY(kept == computed);
    }

    void storingScales() {
        // The diagram scales are view state the project file does not keep; the load drawing
        // scale is kept, so a change marks the project as modified.
        TModel m;
        const DiagramScales scales{2, 3, 4, 5, 6, 7};
        SetDiagramScales(m, scales);
        QVERIFY(DiagramScalesOf(m.Sistem) == scales);
        QVERIFY(!m.Sistem.Promjenjen);
        SetLoadDrawingScale(m, m.Sistem.KKontOpt);
        QVERIFY(!m.Sistem.Promjenjen);  // no change, nothing to save
        TCrtez c;
        c.IndexCrteza = icKonstr;
        SetLoadDrawingScale(m, OrdinateStep(c, m.Sistem, +1).loads);
        QCOMPARE(m.Sistem.KKontOpt, 1.1);
        QVERIFY(m.Sistem.Promjenjen);
    }
};

VAMORA_REGISTER_TEST(ReadOnlyTest)
#include "read_only_test.moc"
