// Loads on members and joints, support settlements, reactions and joint masses.

#include <cmath>
#include <numbers>

#include "draw/draw_parts.h"
#include "model/units.h"

namespace vamora {

namespace {

constexpr double kTiny = 1e-9;  // a value at most this large draws no arrow or symbol

// Returns null for an index outside the load table, or for a load that belongs to a load case
// other than the one shown.
const TOpterecenje* LoadOfCase(const DrawContext& dc, int iOpt) {
    const auto& opt = dc.model.Opterecenje;
    if (iOpt < 0 || static_cast<std::size_t>(iOpt) >= opt.size()) return nullptr;
    const TOpterecenje& o = opt[static_cast<std::size_t>(iOpt)];
    return o.SlucajOpt == dc.crtez.SlucajOpt ? &o : nullptr;
}

/// Frame of a load per metre of a projection: from the member end sp straight to the level of
/// the other end ep, then across to ep.
void ProjectionFrame(Canvas& cv, QPoint sp, QPoint ep) {
    cv.setPen(colours::kProjection);
    cv.moveTo(sp);
    cv.lineTo(sp.x(), ep.y());
    cv.lineTo(ep);
}

void PointLoadOnMember(DrawContext& dc, const TOpterecenje& o, double L, QPoint a, QPoint b) {
    const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
    // When Polozaj is nonzero, l1 is already a fraction of the length. When it is zero, l1 is in
    // metres and is divided by L. For example, l1 = 1 on L = 4 gives 0.25; on a 200-px member the
    // load then sits 50 px from a. A zero length puts it at a.
    const double frac = o.Polozaj != 0 ? o.l1 : (L > 0 ? o.l1 / L : 0.0);
    const QPoint p = FramePoint(a, b, frac * len, 0);
    const double theta = CanvasAngle(a, b);
    // With KoordPravac 0 the arrows turn with the member angle theta. Any other value draws them
    // in canvas axes.
    const bool local = o.KoordPravac == 0;
    const double fF = ForceUnitFactor(dc.model.Sistem.Jedinice);
    const double fM = MomentUnitFactor(dc.model.Sistem.Jedinice);
    const QColor& blue = colours::kLoad;
    if (std::fabs(o.X) > kTiny)
        ForceArrow(dc, p, (local ? theta : 0.0) + (o.X < 0 ? kPi : 0.0), FixedText(o.X * fF, 12, 2),
                   blue);
    if (std::fabs(o.Y) > kTiny)
        ForceArrow(dc, p, (local ? theta : 0.0) - (o.Y < 0 ? 1.5 * kPi : 0.5 * kPi),
                   FixedText(o.Y * fF, 12, 2), blue);
    if (std::fabs(o.M) > kTiny) MomentSymbol(dc, p, FixedText(o.M * fM, 12, 2), blue);
    // A small filled square of half-size S(2) marks where the load acts, and it is drawn over the
    // arrows.
    const int h = dc.S(2);
    dc.cv.setPen(blue);
    dc.cv.setBrush(colours::kTooltip, BrushStyle::Solid);
    dc.cv.rectangle(p.x() - h, p.y() - h, p.x() + h, p.y() + h);
}

/// Canvas direction of a distributed load of intensity q (towards the member).
double DistributedDirection(int koord, double theta, double q) {
    // Direction codes: 0 is along the member and 1 is across it. Codes 2 and 4 are horizontal.
    // Every other code is vertical. A negative q flips the arrow by π.
    switch (koord) {
        case 0:
            return q < 0 ? theta + kPi : theta;
        case 1:
            return q < 0 ? theta + 0.5 * kPi : theta - 0.5 * kPi;
        case 2:
        case 4:
            return q < 0 ? kPi : 0.0;
        default:
            return q < 0 ? 0.5 * kPi : -0.5 * kPi;
    }
}

void DistributedLoad(DrawContext& dc, const TOpterecenje& o, const TCvor& ci, const TCvor& cj,
                     double L, QPoint a, QPoint b) {
    Canvas& cv = dc.cv;
    const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
    // By default l1 and l2 are fractions of L. Polozaj 0 means they are metres. For codes 4 and 5
    // they are fractions of the member's vertical or horizontal projection instead. For example,
    // joints 3 m apart in Y with l1 = 0.5 give sa = 1.5 m.
    double sa = o.l1 * L, sb = o.l2 * L;  // start and end along the member, m
    if (o.Polozaj == 0) {
        sa = o.l1;
        sb = o.l2;
    } else if (o.KoordPravac == 4) {
        sa = std::fabs((cj.Y - ci.Y) * o.l1);
        sb = std::fabs((cj.Y - ci.Y) * o.l2);
    } else if (o.KoordPravac == 5) {
        sa = std::fabs((cj.X - ci.X) * o.l1);
        sb = std::fabs((cj.X - ci.X) * o.l2);
    }
    // Metres along the member become pixels by scaling with len / L. For example, L = 5 m drawn
    // 250 px long with sa = 1 and sb = 4 gives pa = 50 and pb = 200. A zero L collapses both ends
    // onto a.
    const int pa = L > 0 ? RoundPx(len * sa / L) : 0, pb = L > 0 ? RoundPx(len * sb / L) : 0;
    const double k = dc.model.Sistem.KKontOpt;
    // o.X is the intensity at the start and o.Y the intensity at the end. Each is turned into a
    // pixel ordinate through KKontOpt and symbolUnit.
    const int o1 = RoundPx(dc.symbolUnit * o.X * k), o2 = RoundPx(dc.symbolUnit * o.Y * k);

    QPoint base1, base2, out1, out2;
    switch (o.KoordPravac) {
        case 0:
        case 1:
            base1 = FramePoint(a, b, pa, 0);
            base2 = FramePoint(a, b, pb, 0);
            out1 = FramePoint(a, b, pa, o1);
            out2 = FramePoint(a, b, pb, o2);
            break;
        case 2:
        case 3: {
            base1 = FramePoint(a, b, pa, 0);
            base2 = FramePoint(a, b, pb, 0);
            const bool gx = o.KoordPravac == 2;
            out1 = base1 + (gx ? QPoint(-o1, 0) : QPoint(0, o1));
            out2 = base2 + (gx ? QPoint(-o2, 0) : QPoint(0, o2));
            break;
        }
        case 4: {
            // Horizontal load per metre of the vertical projection, drawn on the frame's leg.
            const QPoint sp = a.x() <= b.x() ? a : b, ep = a.x() <= b.x() ? b : a;
            ProjectionFrame(cv, sp, ep);
            const double dy = ci.Y - cj.Y, h = std::fabs(b.y() - a.y());
            // A member with no vertical extent (|dy| ≤ 1e-7) would divide by zero. Both bases are
            // put at a's height instead.
            const int p1 = std::fabs(dy) > 1e-7 ? RoundPx(h * sa / dy) : 0;
            const int p2 = std::fabs(dy) > 1e-7 ? RoundPx(h * sb / dy) : 0;
            base1 = {sp.x(), a.y() + p1};
            base2 = {sp.x(), a.y() + p2};
            out1 = base1 - QPoint(o1, 0);
            out2 = base2 - QPoint(o2, 0);
            break;
        }
        default: {
            // Vertical load per metre of the horizontal projection.
            const QPoint sp = a.y() >= b.y() ? a : b, ep = a.y() >= b.y() ? b : a;
            ProjectionFrame(cv, sp, ep);
            const double dx = cj.X - ci.X, w = std::fabs(b.x() - a.x());
            const int p1 = std::fabs(dx) > 1e-7 ? RoundPx(w * sa / dx) : 0;
            const int p2 = std::fabs(dx) > 1e-7 ? RoundPx(w * sb / dx) : 0;
            base1 = {a.x() + p1, ep.y()};
            base2 = {a.x() + p2, ep.y()};
            out1 = base1 + QPoint(0, o1);
            out2 = base2 + QPoint(0, o2);
            break;
        }
    }
    const QColor& blue = colours::kLoad;
    cv.setPen(blue);
    cv.setBrush(blue, BrushStyle::Solid);
    // The closed outline runs base1 → out1 → out2 → base2 → base1, giving a trapezoid whose
    // heights are the two end intensities.
    cv.moveTo(base1);
    cv.lineTo(out1);
    cv.lineTo(out2);
    cv.lineTo(base2);
    cv.lineTo(base1);
    const double theta = CanvasAngle(a, b);
    const std::pair<QPoint, double> ends[2] = {{base1, o.X}, {base2, o.Y}};
    for (const auto& [p, q] : ends) {
        // An end whose intensity is at most kTiny gets no arrowhead. A load that falls to zero at
        // one end therefore shows a single head.
        if (std::fabs(q) <= kTiny) continue;
        const double dir = DistributedDirection(o.KoordPravac, theta, q);
        cv.polygon(
            {p, RotateAbout(p, -dc.S(12), -dc.S(5), dir), RotateAbout(p, -dc.S(12), dc.S(5), dir)});
    }
    const double fq =
        ForceUnitFactor(dc.model.Sistem.Jedinice) / LengthUnitFactor(dc.model.Sistem.Jedinice);
    const QString t1 = QLatin1Char(' ') + FixedText(o.X * fq, 12, 2) + QLatin1Char(' ');
    TextAlongMember(dc, base1, base2, t1, TextAlong::Start, false, blue);
    // Equal end intensities (a uniform load) get a single label at the start.
    if (o.Y != o.X) {
        const QString t2 = QLatin1Char(' ') + FixedText(o.Y * fq, 12, 2) + QLatin1Char(' ');
        TextAlongMember(dc, base1, base2, t2, TextAlong::End, false, blue);
    }
}

void TemperatureLoad(DrawContext& dc, int iStap, const TOpterecenje& o, QPoint a, QPoint b) {
    // The red overlay is skipped for a member selected on screen, so the selection colour stays
    // visible. In print it is always drawn.
    if (!dc.model.Sistem.SelectedStap(iStap) || dc.print) {
        dc.cv.setPen(Qt::red, 2);
        dc.cv.line(a, b);
        dc.cv.setPenWidth(1);
    }
    const QString text =
        QStringLiteral("to = %1; dt = %2").arg(FixedText(o.X, 18, 2), FixedText(o.M, 18, 2));
    TextAlongMember(dc, a, b, text, TextAlong::Centre, true, Qt::red, TextFit::Always);
}

}  // namespace

void DrawMemberLoads(DrawContext& dc, int iStap, QPoint a, QPoint b) {
    const auto& cvor = dc.model.Konstrukcija.Cvor;
    const TStap& st = dc.model.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    const TCvor& ci = cvor[static_cast<std::size_t>(st.JI)];
    const TCvor& cj = cvor[static_cast<std::size_t>(st.JJ)];
    const double L = st.Len(cvor);
    // Only the loads listed on the member are checked, and LoadOfCase drops those of other load
    // cases.
    for (int iOpt : st.PridruzenoOpterecenje) {
        const TOpterecenje* o = LoadOfCase(dc, iOpt);
        if (!o) continue;
        switch (o->VrstaOpt) {
            case vrKonc:
                PointLoadOnMember(dc, *o, L, a, b);
                break;
            case vrRasp:
                DistributedLoad(dc, *o, ci, cj, L, a, b);
                break;
            case vrTemp:
                TemperatureLoad(dc, iStap, *o, a, b);
                break;
            default:
                break;  // settlements belong to joints
        }
    }
}

void DrawJointForces(DrawContext& dc, const TCvor& cvor, QPoint p, double fx, double fy, double m,
                     const QColor& colour) {
    const double fF = ForceUnitFactor(dc.model.Sistem.Jedinice);
    const double fM = MomentUnitFactor(dc.model.Sistem.Jedinice);
    // Subtracting csRotation turns each arrow from the joint's nodal axes into canvas directions,
    // matching the support symbols.
    const double c = cvor.csRotation;  // the joint's forces act in its nodal axes
    if (std::fabs(fx) > kTiny)
        ForceArrow(dc, p, (fx < 0 ? kPi : 0.0) - c, FixedText(fx * fF, 12, 2), colour);
    if (std::fabs(fy) > kTiny)
        ForceArrow(dc, p, (fy < 0 ? -1.5 * kPi : -0.5 * kPi) - c, FixedText(fy * fF, 12, 2),
                   colour);
    if (std::fabs(m) > kTiny) MomentSymbol(dc, p, FixedText(m * fM, 12, 2), colour);
}

void DrawJointLoads(DrawContext& dc, int iCvor, QPoint p) {
    const TCvor& cvor = dc.model.Konstrukcija.Cvor[static_cast<std::size_t>(iCvor)];
    double fx = 0, fy = 0, m = 0, dx = 0, dy = 0, dr = 0;
    bool hasX = false, hasY = false, hasR = false;
    // Point loads of the shown case are summed into one arrow per direction. A settlement adds
    // only the components whose px, py or pt flag is set.
    for (int iOpt : cvor.PridruzenoOpterecenje) {
        const TOpterecenje* o = LoadOfCase(dc, iOpt);
        if (!o) continue;
        if (o->VrstaOpt == vrKonc) {
            fx += o->X;
            fy += o->Y;
            m += o->M;
        } else if (o->VrstaOpt == vrPom) {
            if (o->px) dx += o->X, hasX = true;
            if (o->py) dy += o->Y, hasY = true;
            if (o->pt) dr += o->M, hasR = true;
        }
    }
    DrawJointForces(dc, cvor, p, fx, fy, m, colours::kLoad);
    const double fL = LengthUnitFactor(dc.model.Sistem.Jedinice);
    const double c = cvor.csRotation;
    const QColor& col = colours::kSettlement;
    // The has flags keep unflagged components from drawing even when their sums are nonzero.
    // Settlements are shown in length units with three decimals.
    if (hasX && std::fabs(dx) > kTiny)
        DisplacementArrow(dc, p, (dx < 0 ? kPi : 0.0) - c, FixedText(dx * fL, 12, 3), col);
    if (hasY && std::fabs(dy) > kTiny)
        DisplacementArrow(dc, p, (dy >= 0 ? 1.5 * kPi : 0.5 * kPi) - c, FixedText(dy * fL, 12, 3),
                          col);
    // The rotation settlement is printed without a unit factor.
    if (hasR && std::fabs(dr) > kTiny) MomentSymbol(dc, p, FixedText(dr, 12, 3), col);
}

void DrawReactions(DrawContext& dc, int iCvor, QPoint p) {
    const TSistem& s = dc.model.Sistem;
    const TCvor& cvor = dc.model.Konstrukcija.Cvor[static_cast<std::size_t>(iCvor)];
    // Static reactions use the shown combination and dynamic ones the shown time step. Nothing is
    // drawn until that analysis has been run.
    if (!dc.crtez.DinamickeTacke) {
        if (!s.ProracunatSistem) return;
        const int k = dc.crtez.Kombinacija;
        DrawJointForces(dc, cvor, p, ResultAt(cvor.ReaktSilaX, k), ResultAt(cvor.ReaktSilaY, k),
                        ResultAt(cvor.ReaktSilaM, k), colours::kReaction);
    } else {
        if (!s.ProracunatDinSistem) return;
        const int t = dc.crtez.TimeStep;
        DrawJointForces(dc, cvor, p, ResultAt(cvor.dinRx, t), ResultAt(cvor.dinRy, t),
                        ResultAt(cvor.dinRt, t), colours::kReaction);
    }
}

bool DrawJointMasses(DrawContext& dc, int iCvor, QPoint p) {
    const TCvor& cvor = dc.model.Konstrukcija.Cvor[static_cast<std::size_t>(iCvor)];
    double mx = 0, my = 0, ir = 0;
    for (int iM : cvor.PridruzeneMase) {
        // Mass indices outside the mass table are skipped rather than read.
        if (iM < 0 || static_cast<std::size_t>(iM) >= dc.model.Masa.size()) continue;
        const TMasa& m = dc.model.Masa[static_cast<std::size_t>(iM)];
        mx += m.Mx;
        my += m.My;
        ir += m.Irot;
    }
    // When all three sums are at most kTiny, nothing is drawn and false is returned, so DrawJoint
    // keeps the normal label radius.
    if (std::fabs(mx) <= kTiny && std::fabs(my) <= kTiny && std::fabs(ir) <= kTiny) return false;
    Canvas& cv = dc.cv;
    const int r = dc.S(10);
    cv.setPen(Qt::red);
    cv.setBrush(Qt::red, BrushStyle::Solid);
    cv.ellipse(p.x() - r, p.y() - r, p.x() + r, p.y() + r);
    cv.setBrushStyle(BrushStyle::Clear);
    cv.setFontColour(Qt::red);
    const int th = cv.textHeight(QStringLiteral("X"));
    // Only nonzero components are listed. They are stacked one text height apart, starting at the
    // disc's lower-right corner.
    int y = p.y() + r;
    const std::pair<const char*, double> rows[3] = {{"Mx= ", mx}, {"My= ", my}, {"Irot= ", ir}};
    for (const auto& [name, v] : rows) {
        if (std::fabs(v) <= kTiny) continue;
        cv.textOut(p.x() + r, y, QLatin1String(name) + FixedText(v, 8, 2), TextFit::Always);
        y += th;
    }
    return true;
}

}  // namespace vamora
