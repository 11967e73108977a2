/*
 * Turns the diagram rows of one member into canvas points and draws them. Forces are drawn as an
 * outline with ordinate lines down to the member. The deformed shape and the mode shape are drawn
 * as polylines. Points are placed with FramePoint: a distance in pixels along a→b, and an offset
 * across the member. DrawMemberDiagram is the entry for each member. It picks the kind from
 * dc.crtez.IndexCrteza, sets the frame title, and draws values only when kShowValues is set.
 */
#include "draw/diagrams.h"

#include <cmath>
#include <numbers>

#include "model/units.h"

namespace vamora {

namespace {

int Sign(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

/// Pixels per metre along a member drawn from a to b whose length is L metres.
double PixelsPerMetre(QPoint a, QPoint b, double L) {
    // The pixel length is rounded first. For example, a=(0,0), b=(30,40) and L=5 give 50 px and 10
    // px per metre. L ≤ 0 gives 0, so every point falls at the start.
    const int px = RoundPx(std::hypot(b.x() - a.x(), b.y() - a.y()));
    return L > 0 ? px / L : 0.0;
}

const char* Title(TIndexCrteza ic) {
    switch (ic) {
        case icMomenat:
            return "   Bending moments";
        case icTransSila:
            return "   Shear forces";
        case icNormSila:
            return "   Axial forces";
        case icDefLinija:
            return "   Deformed shape";
        case icReakcije:
            return "   Reactions";
        default:
            return "";
    }
}

void DrawForceValues(DrawContext& dc, TIndexCrteza ic, const std::vector<TTackaDijagrama>& row,
                     const std::vector<QPoint>& pts, int i0, double kl, QPoint a, QPoint b) {
    // Values are converted with the factors for the model's unit setting Jedinice, using moment
    // units for moments and force units for shear and axial forces.
    const int j = dc.model.Sistem.Jedinice;
    const auto value = [&](const TTackaDijagrama& p) {
        if (ic == icMomenat) return FixedText(p.M * MomentUnitFactor(j), 12, 2);
        return FixedText((ic == icTransSila ? p.T : p.N) * ForceUnitFactor(j), 12, 2);
    };
    Canvas& cv = dc.cv;
    cv.setFontColour(Qt::black);
    cv.setBrushStyle(BrushStyle::Clear);
    // The row is not empty here: DiagramRow returns null for empty rows, and its caller stops on
    // null.
    const std::size_t n = row.size() - 1;
    TextInside(dc, pts.front().x(), pts.front().y(), value(row[static_cast<std::size_t>(i0)]));
    // The last value sits at the member's pixel length, like the last ordinate.
    const int px = RoundPx(std::hypot(b.x() - a.x(), b.y() - a.y()));
    const QPoint last =
        FramePoint(a, b, px, ForceOrdinate(dc.model.Sistem, ic, row[n], dc.symbolUnit));
    TextInside(dc, last.x(), last.y(), value(row[n]));
    if (ic == icMomenat) {
        // The extreme moment sits where the shear changes sign, so it is labelled on top of both
        // ends.
        const int e = ExtremeMomentPoint(row);
        if (e >= 0) {
            const auto& p = row[static_cast<std::size_t>(e)];
            const QPoint q = FramePoint(a, b, RoundPx(p.l * kl),
                                        ForceOrdinate(dc.model.Sistem, ic, p, dc.symbolUnit));
            TextInside(dc, q.x(), q.y(), value(p));
        }
    }
}

}  // namespace

const std::vector<TTackaDijagrama>* DiagramRow(const DrawContext& dc, int iStap, int k) {
    // Dynamic mode needs the points of a time step. Without them there is no row, and k is forced
    // to column 0 of that table.
    if (dc.crtez.DinamickeTacke && !dc.dynamicPoints) return nullptr;
    const TTacke& table = dc.crtez.DinamickeTacke ? *dc.dynamicPoints : dc.model.Tacke;
    if (dc.crtez.DinamickeTacke) k = 0;
    if (iStap < 0 || static_cast<std::size_t>(iStap) >= table.size()) return nullptr;
    const TTackeNaStapu& rows = table[static_cast<std::size_t>(iStap)];
    if (k < 0 || static_cast<std::size_t>(k) >= rows.size()) return nullptr;
    const auto& row = rows[static_cast<std::size_t>(k)];
    return row.empty() ? nullptr : &row;
}

int FirstDrawnPoint(const std::vector<TTackaDijagrama>& row) {
    for (std::size_t i = 0; i < row.size(); ++i)
        if (row[i].TAC & kTacRegular) return static_cast<int>(i);
    return 0;
}

int ExtremeMomentPoint(const std::vector<TTackaDijagrama>& row) {
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
        // Only the first sign change is used. For example, T = 5, 2, -3 changes sign between 1 and
        // 2, and the point with the larger |M| is returned. Zero counts as its own sign, so 5
        // followed by 0 is a change.
        if (Sign(row[i].T) != Sign(row[i + 1].T))
            return static_cast<int>(std::fabs(row[i].M) > std::fabs(row[i + 1].M) ? i : i + 1);
    }
    return -1;
}

int ExtremeDeflectionPoint(const std::vector<TTackaDijagrama>& row) {
    int best = -1;
    double bestV = -1;
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
        // The product is negative only for a strict change of sign of f. The point with the
        // largest |v| over all such changes wins.
        if (!(row[i].f * row[i + 1].f < 0)) continue;
        const std::size_t c = std::fabs(row[i].v) > std::fabs(row[i + 1].v) ? i : i + 1;
        if (std::fabs(row[c].v) > bestV) {
            bestV = std::fabs(row[c].v);
            best = static_cast<int>(c);
        }
    }
    return best;
}

int ForceOrdinate(const TSistem& s, TIndexCrteza ic, const TTackaDijagrama& p, double su) {
    switch (ic) {
        case icMomenat:
            return RoundPx(su * p.M * s.KDijM);
        case icTransSila:
            // The shear ordinate alone is negated. Each ordinate is symbolUnit × value × the
            // system's KDij factor for that force.
            return -RoundPx(su * p.T * s.KDijT);
        case icNormSila:
            return RoundPx(su * p.N * s.KDijN);
        default:
            return 0;
    }
}

std::vector<QPoint> ForceDiagramPoints(const TModel& model, TIndexCrteza ic,
                                       const std::vector<TTackaDijagrama>& row, double L, double s,
                                       QPoint a, QPoint b) {
    std::vector<QPoint> pts;
    if (row.empty()) return pts;
    const double kl = PixelsPerMetre(a, b, L);
    const std::size_t i0 = static_cast<std::size_t>(FirstDrawnPoint(row));
    // The first drawn point goes at distance 0 whatever its l. The later points go at l × pixels
    // per metre, so pts[i - i0] belongs to row[i].
    pts.push_back(FramePoint(a, b, 0, ForceOrdinate(model.Sistem, ic, row[i0], s)));
    for (std::size_t i = i0 + 1; i < row.size(); ++i)
        pts.push_back(
            FramePoint(a, b, RoundPx(row[i].l * kl), ForceOrdinate(model.Sistem, ic, row[i], s)));
    return pts;
}

std::vector<QPoint> DeformedShapePoints(const TModel& model,
                                        const std::vector<TTackaDijagrama>& row, double L, double s,
                                        QPoint a, QPoint b) {
    std::vector<QPoint> pts;
    if (row.empty()) return pts;
    const double kl = PixelsPerMetre(a, b, L), k = model.Sistem.KDef;
    const std::size_t i0 = static_cast<std::size_t>(FirstDrawnPoint(row));
    pts.push_back(FramePoint(a, b, RoundPx(s * row[i0].u * k), -RoundPx(s * row[i0].v * k)));
    for (std::size_t i = i0 + 1; i < row.size(); ++i)
        pts.push_back(FramePoint(a, b, RoundPx(row[i].l * kl) + RoundPx(s * row[i].u * k),
                                 -RoundPx(s * row[i].v * k)));
    return pts;
}

std::vector<QPoint> ModeShapePoints(const TModel& model, int iStap, int m, double s, QPoint a,
                                    QPoint b) {
    const auto& cvor = model.Konstrukcija.Cvor;
    // at() throws on an out-of-range member or joint index.
    const TStap& st = model.Konstrukcija.Stap.at(static_cast<std::size_t>(iStap));
    const TCvor& ci = cvor.at(static_cast<std::size_t>(st.JI));
    const TCvor& cj = cvor.at(static_cast<std::size_t>(st.JJ));
    const double km = model.Sistem.KMod, L = st.Len(cvor), kl = PixelsPerMetre(a, b, L);
    const double xi_ = ResultAt(ci.modx, m), yi = ResultAt(ci.mody, m), xj = ResultAt(cj.modx, m),
                 yj = ResultAt(cj.mody, m);
    const double fi = ResultAt(ci.modfi, m), fj = ResultAt(cj.modfi, m);
    // Member direction in model axes (y up), from the canvas points.
    const int dx = b.x() - a.x(), dy = a.y() - b.y();
    const double beta = dx == 0
                            ? (dy > 0 ? std::numbers::pi / 2 : (dy < 0 ? -std::numbers::pi / 2 : 0))
                            : std::atan2(static_cast<double>(dy), static_cast<double>(dx));
    const double cb = std::cos(beta), sb = std::sin(beta);
    // The joint translations are turned into member axes: u along the member and w across it.
    const double uI = cb * xi_ + sb * yi, wI = -sb * xi_ + cb * yi;
    const double uJ = cb * xj + sb * yj, wJ = -sb * xj + cb * yj;

    std::vector<QPoint> pts;
    pts.push_back(a + QPoint(RoundPx(s * xi_ * km), -RoundPx(s * yi * km)));
    // Seven inner points at x = q/8 use cubic shape functions for w and straight interpolation for
    // u. At x = 0.5, n1 = n3 = 0.5, n2 = L/8 and n4 = -L/8. The end points use the global
    // translations directly.
    for (int q = 1; q <= 7; ++q) {
        const double x = q / 8.0, x2 = x * x, x3 = x2 * x;
        const double n1 = 1 - 3 * x2 + 2 * x3, n2 = (x - 2 * x2 + x3) * L;
        const double n3 = 3 * x2 - 2 * x3, n4 = (x3 - x2) * L;
        const double w = n1 * wI + n2 * fi + n3 * wJ + n4 * fj;
        const double u = uI - (uI - uJ) * x;
        pts.push_back(FramePoint(a, b, RoundPx(x * L * kl + s * u * km), -RoundPx(s * w * km)));
    }
    pts.push_back(b + QPoint(RoundPx(s * xj * km), -RoundPx(s * yj * km)));
    return pts;
}

void DrawMemberDiagram(DrawContext& dc, int iStap, int k, QPoint a, QPoint b) {
    const TSistem& s = dc.model.Sistem;
    // Nothing is drawn until some static, modal or dynamic result exists.
    if (!s.ProracunatSistem && !s.ProracunatModalSistem && !s.ProracunatDinSistem) return;
    const TIndexCrteza ic = dc.crtez.IndexCrteza;
    Canvas& cv = dc.cv;
    const TStap& st = dc.model.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    const double L = st.Len(dc.model.Konstrukcija.Cvor);
    const bool values = dc.crtez.crtPrikaz & kShowValues;
    dc.frame.title = ic == icMod ? "   Mode " + std::to_string(dc.crtez.Mode + 1) : Title(ic);

    if (ic == icMod || ic == icDefLinija) {
        cv.setPen(colours::kGrey, 1);
        cv.line(b, a);
        std::vector<QPoint> pts;
        const std::vector<TTackaDijagrama>* row = nullptr;
        if (ic == icMod) {
            if (s.ProracunatModalSistem)
                pts = ModeShapePoints(dc.model, iStap, dc.crtez.Mode, dc.symbolUnit, a, b);
        } else if (s.ProracunatSistem || s.ProracunatDinSistem) {
            row = DiagramRow(dc, iStap, k);
            if (row) pts = DeformedShapePoints(dc.model, *row, L, dc.symbolUnit, a, b);
        }
        if (pts.empty()) return;
        cv.setPen(colours::kLoad, 1);
        cv.moveTo(pts.front());
        for (std::size_t i = 1; i < pts.size(); ++i)
            cv.lineTo(pts[i]);
        if (row && values) {
            const int e = ExtremeDeflectionPoint(*row);
            const int i0 = FirstDrawnPoint(*row);
            // pts starts at row point i0, so an extreme before it has no point and is skipped.
            if (e >= i0) {
                const QPoint q = pts[static_cast<std::size_t>(e - i0)];
                cv.setFontColour(Qt::black);
                TextInside(
                    dc, q.x(), q.y(),
                    FixedText((*row)[static_cast<std::size_t>(e)].v * LengthUnitFactor(s.Jedinice),
                              12, 6));
            }
        }
        return;
    }

    // The member is drawn from b to a, leaving the current point at a. The lineTo below then
    // closes the outline from the member start to the first ordinate.
    cv.setPen(Qt::black, 2);
    cv.line(b, a);
    cv.setPenWidth(1);
    if (ic == icReakcije) return;
    if (!(s.ProracunatSistem || s.ProracunatDinSistem)) return;
    const std::vector<TTackaDijagrama>* row = DiagramRow(dc, iStap, k);
    if (!row) return;
    const std::vector<QPoint> pts = ForceDiagramPoints(dc.model, ic, *row, L, dc.symbolUnit, a, b);
    const std::size_t i0 = static_cast<std::size_t>(FirstDrawnPoint(*row));
    const double kl = PixelsPerMetre(a, b, L);
    const auto penFor = [&](std::size_t i) {
        if (ic != icNormSila) return QColor(Qt::black);
        // Axial forces are coloured by sign. A zero force takes BojaNeg.
        return (*row)[i].N > 0 ? dc.crtez.BojaPoz : dc.crtez.BojaNeg;
    };
    cv.setPen(penFor(i0));
    cv.lineTo(pts.front());
    for (std::size_t i = i0 + 1; i < row->size(); ++i) {
        const QPoint p = pts[i - i0];
        cv.setPenColour(penFor(i));
        cv.lineTo(p);
        if ((*row)[i].TAC & kTacRegular) {
            // Ordinate lines at the division points shade the diagram area.
            cv.lineTo(FramePoint(a, b, RoundPx((*row)[i].l * kl), 0));
            cv.moveTo(p);
        }
    }
    if (values) DrawForceValues(dc, ic, *row, pts, static_cast<int>(i0), kl, a, b);
    // The pen is reset to black width 1 for whatever is drawn next.
    cv.setPen(Qt::black, 1);
}

}  // namespace vamora
