/*
 * Paints one view of the model through a QPainter, either the structure itself or one of its
 * result pictures. DrawStructure fits the view into the canvas and wraps the painter in a Canvas
 * and a DrawContext, which the member, release, diagram, joint and reaction routines share. It
 * records on screen where each member and joint landed and returns that in a DrawFrame. Per-joint
 * stability classes are worked out once, before anything is drawn, so the joint routines can read
 * them from the context. Members are drawn before joints, so joint symbols land on top of member
 * lines. The painter's state is saved at entry and restored at exit.
 */
#include "draw/draw_structure.h"

#include <cmath>

#include "analysis/dynamic_step_points.h"
#include "analysis/stability.h"
#include "draw/diagrams.h"
#include "draw/draw_parts.h"
#include "model/recording_messages.h"

namespace vamora {

namespace {

// Member end indices come from the model and may be out of range; a negative index is rejected
// before the size_t cast turns it into a huge one.
bool ValidJoint(const TModel& m, int j) {
    return j >= 0 && static_cast<std::size_t>(j) < m.Konstrukcija.Cvor.size();
}

/// The pictures 7..9 have no results behind them and draw as the structure.
TIndexCrteza EffectivePicture(TIndexCrteza ic) {
    // Relies on the enumerator order: every index after icReakcije falls back to the plain
    // structure.
    return ic > icReakcije ? icKonstr : ic;
}

}  // namespace

QFont DrawingFont(const TCrtez& crtez) {
    QFont font(QString::fromStdString(crtez.FontFamily));
    // The size is set in pixels, not points, so it is in the painter's own coordinates; a
    // FontPixelSize of 0 or below falls back to 13.
    font.setPixelSize(crtez.FontPixelSize > 0 ? crtez.FontPixelSize : 13);
    font.setBold(crtez.FontBold);
    font.setItalic(crtez.FontItalic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

int JointFillClass(const TModel& model, int iCvor) {
    // Works out one joint's class directly, whereas DrawStructure derives all classes from a
    // single CountJointMembers pass.
    return JointStability(model, iCvor, nullptr);
}

// Draws the frame, then one white dot at each inner grid crossing. The indices start at 1 and stop
// before ny and nx, so no dot falls on the frame. Rows count upward from g.bottom, matching the
// model's upward y; with RasterY 1 and scale 40, dots sit 40, 80, … pixels above the bottom edge.
void DrawGrid(DrawContext& dc) {
    const GridGeometry g = GridRectangle(dc.crtez, dc.fit);
    Canvas& cv = dc.cv;
    cv.setPen(colours::kGridFrame);
    cv.setBrushStyle(BrushStyle::Clear);
    cv.rectangle(g.left, g.top, g.right, g.bottom);
    const TCrtez& c = dc.crtez;
    const double scale = dc.fit.Scale;
    for (int t = 1; t < g.ny; ++t) {
        const int y = g.bottom - RoundPx(t * c.RasterY * scale);
        for (int a = 1; a < g.nx; ++a)
            cv.setPixel(g.left + RoundPx(a * c.RasterX * scale), y, Qt::white);
    }
}

DrawFrame DrawStructure(QPainter& painter, const TModel& model, const TCrtez& crtez,
                        const DrawParams& params) {
    DrawFrame frame;
    frame.lengthUnits = model.Sistem.Jedinice;
    // With symbolUnit 1 and marginFactor 1 the margin is 100 px; doubling symbolUnit doubles it.
    const int margin = RoundPx(100 * params.symbolUnit * params.marginFactor);
    frame.fit = FitView(crtez, model, params.W, params.H, margin);
    const ViewFit& fit = frame.fit;
    const auto& cvor = model.Konstrukcija.Cvor;
    const auto& stap = model.Konstrukcija.Stap;
    // With no joints to fit, both lists stay empty and the caller gets no hit areas.
    frame.jointBoxes.resize(fit.hasJoints ? cvor.size() : 0);
    frame.memberEnds.resize(fit.hasJoints ? stap.size() : 0);

    // The points of the shown time step, when the caller has not given them.
    DynamicStepPoints ownPoints;
    const TTacke* dynamicPoints = params.dynamicPoints;
    // Points are computed here only when the view asks for them, the caller gave none and the
    // dynamic system has been computed. ownPoints lives until the function returns, so the pointer
    // stays valid for the whole drawing.
    if (crtez.DinamickeTacke && !dynamicPoints && model.Sistem.ProracunatDinSistem &&
        fit.hasJoints) {
        RecordingMessages ignored;  // a member without points draws no diagram
        ownPoints = DynamicPointsAt(model, crtez.TimeStep, ignored);
        dynamicPoints = &ownPoints.table;
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Pixel centres: one-pixel lines on integer coordinates stay crisp with anti-aliasing.
    painter.translate(0.5, 0.5);
    Canvas cv(painter, DrawingFont(crtez));
    // A repaint of part of the picture (a selection change) draws only what reaches it.
    if (painter.hasClipping()) cv.setCullRect(painter.clipBoundingRect());
    DrawContext dc(cv, model, crtez, frame);
    dc.symbolUnit = params.symbolUnit;
    dc.W = params.W;
    dc.H = params.H;
    dc.print = params.print;
    dc.dofNumbers = params.dofNumbers;
    dc.dynamicPoints = dynamicPoints;

    {
        // One counting pass serves all joints; jointClass is sized to every joint, even when the
        // view has none to fit.
        const JointMemberCounts counts = CountJointMembers(model);
        dc.jointClass.resize(cvor.size());
        for (std::size_t j = 0; j < cvor.size(); ++j)
            dc.jointClass[j] =
                JointStabilityFromCounts(cvor[j].Rt != 0, counts.members[j], counts.released[j]);
    }
    if (crtez.Mreza) DrawGrid(dc);
    if (fit.hasJoints) {
        cv.setPen(Qt::black);
        cv.setBrushStyle(BrushStyle::Clear);
        const TIndexCrteza pic = EffectivePicture(crtez.IndexCrteza);
        for (std::size_t i = 0; i < stap.size(); ++i) {
            const TStap& st = stap[i];
            // A member with an invalid end is skipped, and its memberEnds entry keeps a default
            // QLine.
            if (!ValidJoint(model, st.JI) || !ValidJoint(model, st.JJ)) continue;
            const TCvor& ci = cvor[static_cast<std::size_t>(st.JI)];
            const TCvor& cj = cvor[static_cast<std::size_t>(st.JJ)];
            const QPoint a = WorldToScreen(fit, ci.X, ci.Y);
            const QPoint b = WorldToScreen(fit, cj.X, cj.Y);
            frame.memberEnds[i] = QLine(a, b);
            // A result picture draws the member as its diagram for the chosen combination; only
            // the structure picture draws the member line and, with the joints flag, its releases.
            if (pic != icKonstr) {
                DrawMemberDiagram(dc, static_cast<int>(i), crtez.Kombinacija, a, b);
            } else {
                DrawMember(dc, static_cast<int>(i), a, b);
                if (crtez.crtPrikaz & kShowJoints) DrawReleases(dc, static_cast<int>(i), a, b);
            }
        }
        const int rb = crtez.RubberBandJoint;
        // The rubber-band origin is set only while an operation is in progress and its joint is
        // valid.
        if (crtez.OperacijaUToku && ValidJoint(model, rb)) {
            const TCvor& c0 = cvor[static_cast<std::size_t>(rb)];
            frame.rubberBandOrigin = WorldToScreen(fit, c0.X, c0.Y);
        }
        // For diagram pictures no joint symbols are drawn; only the hit boxes are recorded.
        const bool jointPicture =
            pic == icKonstr || pic == icDefLinija || pic == icMod || pic == icReakcije;
        for (std::size_t j = 0; j < cvor.size(); ++j) {
            const int iCvor = static_cast<int>(j);
            const QPoint p = WorldToScreen(fit, cvor[j].X, cvor[j].Y);
            // The hit box follows the displaced position when DisplacedJoint gives one, while
            // DrawJoint and DrawReactions below receive the undisplaced point p.
            const QPoint at = jointPicture ? DisplacedJoint(dc, iCvor, p).value_or(p) : p;
            // QRect built from two corner points includes both, so each box is 21 x 21 pixels
            // centred on the joint.
            frame.jointBoxes[j] =
                QRect(QPoint(at.x() - 10, at.y() - 10), QPoint(at.x() + 10, at.y() + 10));
            if (!jointPicture) continue;
            if (crtez.crtPrikaz & kShowJoints) DrawJoint(dc, iCvor, p);
            if (pic == icReakcije) DrawReactions(dc, iCvor, p);
        }
    }
    if (params.primitives) *params.primitives = cv.primitives();
    painter.restore();
    return frame;
}

}  // namespace vamora
