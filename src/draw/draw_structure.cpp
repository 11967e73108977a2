#include "draw/draw_structure.h"

#include <cmath>

#include "analysis/stability.h"
#include "draw/diagrams.h"
#include "draw/draw_parts.h"

namespace vamora {

namespace {

bool ValidJoint(const TModel& m, int j) {
    return j >= 0 && static_cast<std::size_t>(j) < m.Konstrukcija.Cvor.size();
}

/// The pictures 7..9 have no results behind them and draw as the structure.
TIndexCrteza EffectivePicture(TIndexCrteza ic) {
    return ic > icReakcije ? icKonstr : ic;
}

}  // namespace

QFont DrawingFont(const TCrtez& crtez) {
    QFont font(QString::fromStdString(crtez.FontFamily));
    font.setPixelSize(crtez.FontPixelSize > 0 ? crtez.FontPixelSize : 13);
    font.setBold(crtez.FontBold);
    font.setItalic(crtez.FontItalic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

int JointFillClass(const TModel& model, int iCvor) {
    return JointStability(model, iCvor, nullptr);
}

void DrawGrid(DrawContext& dc) {
    const GridGeometry g = GridRectangle(dc.crtez);
    Canvas& cv = dc.cv;
    cv.setPen(colours::kGridFrame);
    cv.setBrushStyle(BrushStyle::Clear);
    cv.rectangle(g.left, g.top, g.right, g.bottom);
    const TCrtez& c = dc.crtez;
    for (int t = 1; t < g.ny; ++t) {
        const int y = g.bottom - RoundPx(t * c.RasterY * c.Scale);
        for (int a = 1; a < g.nx; ++a)
            cv.setPixel(g.left + RoundPx(a * c.RasterX * c.Scale), y, Qt::white);
    }
}

std::string DrawStructure(QPainter& painter, TModel& model, TCrtez& crtez,
                          const DrawParams& params) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Pixel centres: one-pixel lines on integer coordinates stay crisp with anti-aliasing.
    painter.translate(0.5, 0.5);
    Canvas cv(painter, DrawingFont(crtez));
    DrawContext dc(cv, model, crtez);
    dc.s = params.s;
    dc.W = params.W;
    dc.H = params.H;
    dc.print = params.print;
    dc.dofNumbers = params.dofNumbers;

    {
        const JointMemberCounts counts = CountJointMembers(model);
        const auto& cvor = model.Konstrukcija.Cvor;
        dc.jointClass.resize(cvor.size());
        for (std::size_t j = 0; j < cvor.size(); ++j)
            dc.jointClass[j] =
                JointStabilityFromCounts(cvor[j].Rt != 0, counts.members[j], counts.released[j]);
    }
    const int margin = RoundPx(100 * params.s * params.f);
    const bool drawModel = FitView(crtez, model, params.W, params.H, margin);
    if (crtez.Mreza) DrawGrid(dc);
    if (drawModel) {
        cv.setPen(Qt::black);
        cv.setBrushStyle(BrushStyle::Clear);
        const TIndexCrteza pic = EffectivePicture(crtez.IndexCrteza);
        auto& stap = model.Konstrukcija.Stap;
        for (std::size_t i = 0; i < stap.size(); ++i) {
            TStap& st = stap[i];
            if (!ValidJoint(model, st.JI) || !ValidJoint(model, st.JJ)) continue;
            const TCvor& ci = model.Konstrukcija.Cvor[static_cast<std::size_t>(st.JI)];
            const TCvor& cj = model.Konstrukcija.Cvor[static_cast<std::size_t>(st.JJ)];
            const QPoint a = WorldToScreen(crtez, ci.X, ci.Y);
            const QPoint b = WorldToScreen(crtez, cj.X, cj.Y);
            st.Poz = {a.x(), a.y(), b.x(), b.y()};
            if (pic != icKonstr) {
                DrawMemberDiagram(dc, static_cast<int>(i), crtez.Kombinacija, a, b);
            } else {
                DrawMember(dc, static_cast<int>(i), a, b);
                if (crtez.crtPrikaz & kShowJoints) DrawReleases(dc, static_cast<int>(i), a, b);
            }
        }
        const int rb = crtez.RubberBandJoint;
        if (crtez.OperacijaUToku && ValidJoint(model, rb)) {
            const TCvor& c0 = model.Konstrukcija.Cvor[static_cast<std::size_t>(rb)];
            crtez.RubberBandOrigin = WorldToScreen(crtez, c0.X, c0.Y);
        }
        if (pic == icKonstr || pic == icDefLinija || pic == icMod || pic == icReakcije) {
            auto& cvor = model.Konstrukcija.Cvor;
            for (std::size_t j = 0; j < cvor.size(); ++j) {
                const QPoint p = WorldToScreen(crtez, cvor[j].X, cvor[j].Y);
                if (crtez.crtPrikaz & kShowJoints) DrawJoint(dc, static_cast<int>(j), p);
                if (pic == icReakcije) DrawReactions(dc, static_cast<int>(j), p);
            }
        }
    }
    if (params.primitives) *params.primitives = cv.primitives();
    painter.restore();
    return dc.status;
}

}  // namespace vamora
