// Joints: the joint circle, support symbols, springs, loads, masses, the displaced position in
// the deformed and mode pictures, degree-of-freedom labels and the joint number.

#include <cmath>
#include <numbers>
#include <optional>

#include "draw/draw_parts.h"

namespace vamora {

namespace {

constexpr double kPi = std::numbers::pi;

/// Member-independent support geometry in symbol units, turned by psi about p.
std::vector<QPoint> Turned(const DrawContext& dc, QPoint p, double psi,
                           std::initializer_list<QPointF> pts) {
    // Each symbol-unit coordinate is scaled with dc.S before RotateAbout turns it by psi about p,
    // so a support keeps its shape at any symbol size and joint rotation.
    std::vector<QPoint> out;
    for (const QPointF& q : pts)
        out.push_back(RotateAbout(p, dc.S(q.x()), dc.S(q.y()), psi));
    return out;
}

// An empty list draws nothing. Otherwise the pen moves to the first point and draws to each later
// point in order, leaving the path open.
void Polyline(Canvas& cv, const std::vector<QPoint>& pts) {
    if (pts.empty()) return;
    cv.moveTo(pts.front());
    for (std::size_t i = 1; i < pts.size(); ++i)
        cv.lineTo(pts[i]);
}

void JointCircle(DrawContext& dc, QPoint p, const QColor& pen, const QColor& fill) {
    // The radius is r_cvora passed through dc.S. The brush goes back to Clear afterwards, so later
    // polygons and rectangles are not filled with the joint's fill.
    const int r = dc.S(dc.crtez.r_cvora);
    dc.cv.setPen(pen);
    dc.cv.setBrush(fill, BrushStyle::Solid);
    dc.cv.ellipse(p.x() - r, p.y() - r, p.x() + r, p.y() + r);
    dc.cv.setBrushStyle(BrushStyle::Clear);
}

}  // namespace

void DrawSupport(DrawContext& dc, const TCvor& c, QPoint p, const QColor& pen, const QColor& fill) {
    Canvas& cv = dc.cv;
    // Supports are turned by the negative of the joint's nodal rotation csRotation, as are the
    // springs and the displaced position.
    const double psi = -c.csRotation;
    cv.setPen(pen);
    cv.setBrushStyle(BrushStyle::Clear);
    // The code packs the held directions as Rx=4, Ry=2, Rt=1. For example, x and y held with
    // rotation free gives 6, which draws the pinned triangle. The cases cover all eight codes.
    // Only codes 0, 2, 4 and 6 finish with the joint circle.
    const int code = (c.Rx ? 4 : 0) | (c.Ry ? 2 : 0) | (c.Rt ? 1 : 0);
    switch (code) {
        case 0:
            JointCircle(dc, p, pen, fill);
            break;
        case 6:  // pinned
        case 2:  // roller, free along x
            // Code 6 is the triangle alone. Code 2 adds a bar 20 units below the tip.
            cv.polygon(Turned(dc, p, psi, {{0, 0}, {-12, 15}, {12, 15}}));
            if (code == 2)
                cv.line(RotateAbout(p, -dc.S(12), dc.S(20), psi),
                        RotateAbout(p, dc.S(12), dc.S(20), psi));
            JointCircle(dc, p, pen, fill);
            break;
        case 4:  // roller, free along y
            cv.polygon(Turned(dc, p, psi, {{0, 0}, {15, -12}, {15, 12}}));
            cv.line(RotateAbout(p, dc.S(20), -dc.S(12), psi),
                    RotateAbout(p, dc.S(20), dc.S(12), psi));
            JointCircle(dc, p, pen, fill);
            break;
        case 1: {  // rotation held only
            const int h = dc.S(dc.crtez.r_cvora);
            cv.setBrush(fill, BrushStyle::Solid);
            // The square uses the joint radius as its half-size. The text sits about 25 pixels
            // above the joint.
            cv.rectangle(p.x() - h, p.y() - h, p.x() + h, p.y() + h);
            cv.setBrushStyle(BrushStyle::Clear);
            cv.setFontColour(pen);
            cv.textOut(p.x() - 5, p.y() - 25, QStringLiteral("ROT = 0"), TextFit::Always);
            break;
        }
        case 3:  // guided: held in y and rotation
        case 7:  // fixed
            // The hatched block is drawn in black whatever the pen is, so it does not take the
            // selection colour.
            cv.setBrush(Qt::black, BrushStyle::BackDiagonal);
            cv.polygon(Turned(dc, p, psi, {{-20, 0}, {-20, 12}, {20, 12}, {20, 0}}));
            cv.setBrushStyle(BrushStyle::Clear);
            if (code == 3)
                cv.line(RotateAbout(p, -dc.S(20), dc.S(16), psi),
                        RotateAbout(p, dc.S(20), dc.S(16), psi));
            break;
        case 5:  // guided: held in x and rotation
            cv.setBrush(Qt::black, BrushStyle::BackDiagonal);
            cv.polygon(Turned(dc, p, psi, {{0, -20}, {12, -20}, {12, 20}, {0, 20}}));
            cv.setBrushStyle(BrushStyle::Clear);
            cv.line(RotateAbout(p, dc.S(16), -dc.S(20), psi),
                    RotateAbout(p, dc.S(16), dc.S(20), psi));
            break;
        default:
            break;
    }
}

void DrawSprings(DrawContext& dc, const TCvor& c, QPoint p, const QColor& pen) {
    Canvas& cv = dc.cv;
    const double psi = -c.csRotation;
    cv.setPen(pen);
    cv.setBrushStyle(BrushStyle::Clear);
    // A translational spring is drawn only in a direction that is free and has a nonzero
    // stiffness. A held direction already shows as the support.
    if (!c.Ry && c.springY != 0) {
        auto pts =
            Turned(dc, p, psi, {{0, 0}, {0, 10}, {-10, 14}, {10, 18}, {-10, 22}, {0, 25}, {0, 35}});
        Polyline(cv, pts);
        cv.line(RotateAbout(p, -dc.S(12), dc.S(35), psi), RotateAbout(p, dc.S(12), dc.S(35), psi));
    }
    if (!c.Rx && c.springX != 0) {
        auto pts =
            Turned(dc, p, psi, {{0, 0}, {10, 0}, {14, -10}, {18, 10}, {22, -10}, {25, 0}, {35, 0}});
        Polyline(cv, pts);
        cv.line(RotateAbout(p, dc.S(35), -dc.S(12), psi), RotateAbout(p, dc.S(35), dc.S(12), psi));
    }
    if (!c.Rt && c.springRot != 0) {
        // A spiral in fixed pixels, not turned with the support axes.
        cv.moveTo(p);
        // The n range 66..114 draws 49 points. Because phi = n·π/12, the spiral spans 4π, which is
        // two turns. Its radius r = 0.0015·n² grows from about 6.5 px to about 19.5 px. At both n
        // = 66 and n = 114, cos φ = 0 and sin φ = −1, so the spiral starts and ends straight above
        // p. The stem then rises to 30 px above p.
        for (int n = 66; n <= 114; ++n) {
            const double phi = n * kPi / 12, r = 0.0015 * n * n;
            cv.lineTo(p.x() - RoundPx(r * std::cos(phi)), p.y() + RoundPx(r * std::sin(phi)));
        }
        cv.lineTo(p.x(), p.y() - 30);
        cv.line({p.x() - 12, p.y() - 30}, {p.x() + 12, p.y() - 30});
    }
}

std::optional<QPoint> DisplacedJoint(const DrawContext& dc, int iCvor, QPoint p) {
    const TCvor& c = dc.model.Konstrukcija.Cvor[static_cast<std::size_t>(iCvor)];
    const TSistem& s = dc.model.Sistem;
    const TIndexCrteza pic = dc.crtez.IndexCrteza;
    const double unit = dc.symbolUnit;
    // The deformed joint is shown only when static or dynamic results exist. DinamickeTacke picks
    // the shown time step's dynamic displacements instead of the combination's static ones.
    if (pic == icDefLinija && (s.ProracunatSistem || s.ProracunatDinSistem)) {
        double u = 0, v = 0;
        if (!dc.crtez.DinamickeTacke) {
            u = ResultAt(c.u, dc.crtez.Kombinacija);
            v = ResultAt(c.v, dc.crtez.Kombinacija);
        } else {
            u = ResultAt(c.dinU, dc.crtez.TimeStep);
            v = ResultAt(c.dinV, dc.crtez.TimeStep);
        }
        // u and v are scaled by symbolUnit and KDef, and v is negated. The offset is then turned
        // back from the nodal axes by −csRotation. The mode branch below adds its offset without
        // any turning.
        return RotateAbout(p, RoundPx(unit * u * s.KDef), -RoundPx(unit * v * s.KDef),
                           -c.csRotation);
    }
    if (pic == icMod && s.ProracunatModalSistem)
        return p + QPoint(RoundPx(unit * ResultAt(c.modx, dc.crtez.Mode) * s.KMod),
                          -RoundPx(unit * ResultAt(c.mody, dc.crtez.Mode) * s.KMod));
    // Other pictures, or pictures without results, show the joint only in place.
    return std::nullopt;
}

void DrawJoint(DrawContext& dc, int iCvor, QPoint p) {
    const TCvor& c = dc.model.Konstrukcija.Cvor[static_cast<std::size_t>(iCvor)];
    Canvas& cv = dc.cv;
    const TIndexCrteza pic = dc.crtez.IndexCrteza;
    // Selection colours are used only on screen. A printed picture ignores the selection.
    const bool selected = !dc.print && dc.model.Sistem.SelectedCvor(iCvor);
    QColor pen = Qt::black, fill, text = Qt::black;
    if (selected) {
        pen = fill = text = colours::kSelected;
    } else {
        // JointClass 1 and 0 get two fills that differ between screen and print. Any other class
        // is filled red.
        switch (dc.JointClass(iCvor)) {
            case 1:
                fill = dc.print ? QColor(Qt::black) : colours::kTooltip;
                break;
            case 0:
                fill = dc.print ? QColor(Qt::white) : colours::kPanel;
                break;
            default:
                fill = Qt::red;
                break;
        }
    }
    // Springs first, so the joint circle stays on top of their lines.
    DrawSprings(dc, c, p, pen);
    DrawSupport(dc, c, p, pen, fill);

    // Loads and masses are drawn only in the structure picture and in pictures indexed after
    // icReakcije.
    const bool structure = pic == icKonstr || pic > icReakcije;
    if (structure && (dc.crtez.crtPrikaz & kShowLoads)) DrawJointLoads(dc, iCvor, p);

    // The labels are drawn only when a table is present and has a row for this joint. Held
    // directions are labelled in red.
    if ((dc.crtez.crtPrikaz & kShowDofNumbers) && dc.dofNumbers &&
        static_cast<std::size_t>(iCvor) < dc.dofNumbers->size()) {
        const auto& eq = (*dc.dofNumbers)[static_cast<std::size_t>(iCvor)];
        const bool held[3] = {c.Rx != 0, c.Ry != 0, c.Rt != 0};
        const auto col = [&](int d) { return held[d] ? QColor(Qt::red) : colours::kLoad; };
        ForceArrow(dc, p, 0, QString::number(eq[0]), col(0), 0.7);
        ForceArrow(dc, p, -0.5 * kPi, QString::number(eq[1]), col(1), 0.7);
        MomentSymbol(dc, p, QString::number(eq[2]), col(2), 0.7);
    }

    int radius = dc.crtez.r_cvora;
    if (structure && (dc.crtez.crtPrikaz & kShowMasses) && DrawJointMasses(dc, iCvor, p))
        radius = std::max(radius, 10);

    const std::optional<QPoint> displaced = DisplacedJoint(dc, iCvor, p);
    const QPoint at = displaced.value_or(p);
    // A displaced joint gets a second circle at its new place. The joint number below then follows
    // that place.
    if (displaced)
        JointCircle(dc, at, colours::kLoad, dc.print ? colours::kLoad : QColor(Qt::white));

    if (dc.crtez.crtPrikaz & kShowJointNumbers) {
        const QString label = QString::number(iCvor);
        // The label sits up and to the left of the joint: 1.5 text widths plus the scaled radius
        // to the left, and one text height plus the scaled radius above.
        const int x = at.x() - RoundPx(1.5 * cv.textWidth(label) + dc.symbolUnit * radius);
        const int y = at.y() - RoundPx(cv.textHeight(QStringLiteral("X")) + dc.symbolUnit * radius);
        cv.setBrushStyle(BrushStyle::Clear);
        cv.setFontColour(text);
        cv.textOut(x, y, label);
    }
    // Resets the pen to black so the next joint or member starts from a known pen.
    cv.setPen(Qt::black);
}

}  // namespace vamora
