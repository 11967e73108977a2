// Members in the structure picture: the line, the concrete marker, local axes, the label and
// the end-release symbols.

#include <cmath>

#include "draw/draw_parts.h"

namespace vamora {

namespace {

const TTipStapa* MemberType(const TModel& m, const TStap& st) {
    // An index outside the type table gives null. Callers then skip the concrete marker and show
    // an empty type name.
    if (st.BrTipaStapa < 0 || static_cast<std::size_t>(st.BrTipaStapa) >= m.TipStapa.size())
        return nullptr;
    return &m.TipStapa[static_cast<std::size_t>(st.BrTipaStapa)];
}

/// Open polyline through member-frame points at a (unscaled pixels).
void FramePolyline(Canvas& cv, QPoint a, QPoint b, std::initializer_list<QPointF> pts) {
    bool first = true;
    for (const QPointF& q : pts) {
        // Each point is given in the member frame: x along a→b and y across it, in pixels that are
        // not scaled by the symbol size.
        const QPoint p = FramePoint(a, b, q.x(), q.y());
        if (first)
            cv.moveTo(p);
        else
            cv.lineTo(p);
        first = false;
    }
}

/// Release symbols at the end p0 of the segment p0 -> p1; bits: moment, shear, axial.
void EndReleases(DrawContext& dc, QPoint p0, QPoint p1, bool moment, bool shear, bool axial,
                 bool hingeJoint) {
    Canvas& cv = dc.cv;
    const int r = dc.S(dc.crtez.r_cvora);
    const QColor pen = dc.print ? Qt::black : Qt::white;
    cv.setPen(pen, 2);
    bool hingeDrawn = false;
    // The open hinge circle sits S(10) along the member from p0.
    if (moment && !hingeJoint) {
        // A hinge joint already shows as an open circle; elsewhere the released end gets one.
        const QPoint c = FramePoint(p0, p1, dc.S(10), 0);
        cv.setBrush(dc.print ? Qt::white : Qt::black, BrushStyle::Solid);
        cv.ellipse(c.x() - r, c.y() - r, c.x() + r, c.y() + r);
        hingeDrawn = true;
    }
    // The symbols are spaced along the member from p0. Shear bars start at S(20) after a hinge
    // circle and at S(12) otherwise. Axial bars follow S(8) further on when shear bars are drawn.
    int d = hingeDrawn ? dc.S(20) : dc.S(12);
    if (shear) {
        // Shear release: two bars across the member at d − r and d + r.
        cv.line(FramePoint(p0, p1, d - r, -r), FramePoint(p0, p1, d - r, r));
        cv.line(FramePoint(p0, p1, d + r, -r), FramePoint(p0, p1, d + r, r));
        d += dc.S(8);
    }
    if (axial) {
        // Axial release: two bars along the member, one on each side at ±r.
        cv.line(FramePoint(p0, p1, d - r, -r), FramePoint(p0, p1, d + r, -r));
        cv.line(FramePoint(p0, p1, d - r, r), FramePoint(p0, p1, d + r, r));
    }
    cv.setPen(Qt::black, 1);
    cv.setBrushStyle(BrushStyle::Clear);
}

}  // namespace

void DrawMember(DrawContext& dc, int iStap, QPoint a, QPoint b) {
    Canvas& cv = dc.cv;
    const TStap& st = dc.model.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    const bool selected = !dc.print && dc.model.Sistem.SelectedStap(iStap);
    const QColor colour = selected ? colours::kSelected : QColor(Qt::black);
    cv.setPen(colour, 2);
    cv.line(a, b);
    cv.setPenWidth(1);

    const TTipStapa* type = MemberType(dc.model, st);
    if (type && type->Tip == tipAB) {
        // Concrete members: a dotted line 4 pixels to the local -y side.
        cv.setPen(colour, 1, PenStyle::Dotted);
        // The second point is taken from b towards a with a −4 offset, which keeps both ends on
        // the same side as the first.
        cv.line(FramePoint(a, b, 0, 4), FramePoint(b, a, 0, -4));
        cv.setPen(colour, 1);
    }

    if (dc.crtez.crtPrikaz & kShowLocalAxes) {
        cv.setPen(selected ? colours::kSelected : QColor(Qt::red), 1);
        // These three polylines draw fixed-size local-axis arrows near a: one arrowhead on the −y
        // side and one pointing along the member.
        FramePolyline(cv, a, b, {{15, -40}, {10, -30}, {20, -30}, {15, -40}});
        FramePolyline(cv, a, b, {{15, -30}, {15, -10}, {35, -10}});
        FramePolyline(cv, a, b, {{45, -10}, {35, -15}, {35, -5}, {45, -10}});
        cv.setPen(colour, 1);
    }

    QString label;
    // Showing types takes precedence over showing numbers. A member without a valid type shows its
    // number and a dash.
    if (dc.crtez.crtPrikaz & kShowMemberTypes)
        label = QString::number(iStap) + QStringLiteral(" - ") +
                (type ? QString::fromStdString(type->NazivTipa) : QString());
    else if (dc.crtez.crtPrikaz & kShowMemberNumbers)
        label = QString::number(iStap);
    if (!label.isEmpty()) TextAlongMember(dc, a, b, label, TextAlong::Centre, false, colour);

    if (dc.crtez.crtPrikaz & kShowLoads) DrawMemberLoads(dc, iStap, a, b);
    cv.setPen(Qt::black, 1);
    cv.setBrushStyle(BrushStyle::Clear);
}

void DrawReleases(DrawContext& dc, int iStap, QPoint a, QPoint b) {
    const TStap& st = dc.model.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    const std::uint8_t r = st.IndexVeza;
    // Each end is drawn with the segment oriented from that end, so its symbols sit just inside
    // the member. JointClass 0 marks a hinge joint, which gets no extra circle.
    if (r & (kReleaseAxialI | kReleaseShearI | kReleaseMomentI))
        EndReleases(dc, a, b, r & kReleaseMomentI, r & kReleaseShearI, r & kReleaseAxialI,
                    dc.JointClass(st.JI) == 0);
    if (r & (kReleaseAxialJ | kReleaseShearJ | kReleaseMomentJ))
        EndReleases(dc, b, a, r & kReleaseMomentJ, r & kReleaseShearJ, r & kReleaseAxialJ,
                    dc.JointClass(st.JJ) == 0);
}

}  // namespace vamora
