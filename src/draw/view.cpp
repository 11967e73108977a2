/*
 * Turns a view state and a model into a fixed pixel transform and back. FitView measures the
 * model's joints, or the grid rectangle in grid mode, and FitBox sizes the drawing box and its
 * scale from those extents. WorldToScreen, GridRectangle and ScreenToWorld then all read that same
 * ViewFit, so the pixels drawn and the coordinates read under the mouse agree. The zoom and
 * ordinate steps only return new sizes and scales for the caller to store.
 */
#include "draw/view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "draw/diagram_scales.h"
#include "model/units.h"

namespace vamora {

namespace {

/// An extent that is not a usable length becomes 1 mm, so a single joint or a straight row of
/// joints still has a transform.
double UsableExtent(double e) {
    // Without this, a single joint or a row of joints at equal Y would give zero, and FitBox would
    // divide by it.
    if (!std::isfinite(e) || std::fabs(e) < 1e-9) return 0.001;
    return std::fabs(e);
}

/// Sets Sirina, Visina, Pomak, Wide and Scale for the current extents and margin.
void FitBox(ViewFit& c, int W, int H, int margin) {
    c.Margin = margin;
    // Wide when SirinaSistema / VisinaSistema >= W / H, compared without dividing by H.
    c.Wide = c.SirinaSistema * H >= c.VisinaSistema * W;
    if (c.Wide) {
        c.Sirina = W - 2 * margin;
        // Continuing the example with margin 100: Sirina 600, Visina round(600 / 10 * 5) = 300,
        // Pomak (600 - 300) / 2 = 150 and Scale 60 pixels per metre.
        c.Visina = RoundPx(c.Sirina / c.SirinaSistema * c.VisinaSistema);
        c.Pomak = (H - c.Visina) / 2;
        c.Scale = c.Sirina / c.SirinaSistema;
    } else {
        c.Visina = H - 2 * margin;
        c.Sirina = RoundPx(c.Visina / c.VisinaSistema * c.SirinaSistema);
        c.Pomak = (W - c.Sirina) / 2;
        c.Scale = c.Visina / c.VisinaSistema;
    }
    c.valid = true;
}

}  // namespace

int RoundPx(double v) {
    // Pixel coordinates far outside any canvas are clamped, so no conversion overflows.
    constexpr double kLimit = 1.0e8;
    // NaN has no meaningful clamp, so it is mapped to the origin.
    if (std::isnan(v)) return 0;
    if (v > kLimit) v = kLimit;
    if (v < -kLimit) v = -kLimit;
    return static_cast<int>(std::nearbyint(v));
}

ViewFit FitView(const TCrtez& crtez, const TModel& model, int W, int H, int margin) {
    const auto& cvor = model.Konstrukcija.Cvor;
    ViewFit c;
    c.W = W;
    c.H = H;
    c.grid = crtez.Mreza;
    c.hasJoints = !cvor.empty();
    if (crtez.Mreza) {
        // The grid always keeps a fixed margin of 100 pixels; the structure is drawn with the
        // same transform so that it lies on the grid.
        c.SirinaSistema = UsableExtent(crtez.SirinaMreze);
        c.VisinaSistema = UsableExtent(crtez.VisinaMreze);
        c.XKoord = crtez.KoordPocX;
        c.YKoord = crtez.KoordPocY;
        // The caller's margin is ignored here. CvorL and CvorD keep 0 because no joints are
        // scanned in grid mode.
        FitBox(c, W, H, 100);
        return c;
    }
    // An empty model outside grid mode keeps valid false, and ScreenToWorld then returns nullopt.
    if (cvor.empty()) return c;
    std::size_t iMinX = 0, iMaxX = 0, iMinY = 0, iMaxY = 0;
    // The scan starts from joint 0 as every extreme. Strict comparisons keep the first joint of
    // equal coordinates.
    for (std::size_t i = 1; i < cvor.size(); ++i) {
        if (cvor[i].X < cvor[iMinX].X) iMinX = i;
        if (cvor[i].X > cvor[iMaxX].X) iMaxX = i;
        if (cvor[i].Y < cvor[iMinY].Y) iMinY = i;
        if (cvor[i].Y > cvor[iMaxY].Y) iMaxY = i;
    }
    c.CvorL = static_cast<int>(iMinX);
    c.CvorD = static_cast<int>(iMaxX);
    c.SirinaSistema = UsableExtent(cvor[iMaxX].X - cvor[iMinX].X);
    c.VisinaSistema = UsableExtent(cvor[iMaxY].Y - cvor[iMinY].Y);
    // The lowest X and lowest Y may belong to different joints, so the model corner under the
    // box's lower left need not be a joint.
    c.XKoord = cvor[iMinX].X;
    c.YKoord = cvor[iMinY].Y;
    FitBox(c, W, H, margin);
    return c;
}

QPoint WorldToScreen(const ViewFit& c, double X, double Y) {
    const int dx = RoundPx((X - c.XKoord) * c.Scale);
    const int dy = RoundPx((Y - c.YKoord) * c.Scale);
    // Screen y grows downwards, so model height is subtracted from the box bottom. In the example,
    // the model corner lands at (100, 450).
    if (c.Wide) return {dx + c.Margin, -dy + c.Visina + c.Pomak};
    return {dx + c.Pomak, -dy + c.Visina + c.Margin};
}

GridGeometry GridRectangle(const TCrtez& crtez, const ViewFit& c) {
    GridGeometry g;
    if (c.Wide) {
        // 100 matches the fixed margin that FitView uses for grids.
        g.left = 100;
        g.top = c.Pomak;
    } else {
        g.left = c.Pomak;
        g.top = 100;
    }
    g.right = g.left + c.Sirina;
    g.bottom = g.top + c.Visina;
    // A spacing of zero or less gives no points instead of dividing by it.
    const double nx = crtez.RasterX > 0 ? std::round(c.SirinaSistema / crtez.RasterX) : 0;
    const double ny = crtez.RasterY > 0 ? std::round(c.VisinaSistema / crtez.RasterY) : 0;
    // More points than pixels would only paint the rectangle white; such a grid shows none.
    const double limitX = std::max(c.Sirina, 0), limitY = std::max(c.Visina, 0);
    g.nx = (std::isfinite(nx) && nx <= limitX) ? static_cast<int>(nx) : 0;
    g.ny = (std::isfinite(ny) && ny <= limitY) ? static_cast<int>(ny) : 0;
    return g;
}

std::optional<std::pair<double, double>> ScreenToWorld(const TCrtez& crtez, const ViewFit& c,
                                                       int px, int py, bool snap) {
    const bool valid = c.valid && (c.grid || (c.hasJoints && std::fabs(c.SirinaSistema) >= 1e-7 &&
                                              std::fabs(c.VisinaSistema) >= 1e-7));
    if (!valid || c.Sirina == 0 || c.Visina == 0) return std::nullopt;
    constexpr int kScreenMargin = 100;
    const int W = c.W, H = c.H;
    double X = 0, Y = 0;
    // This uses the same test as FitBox, so it picks the axis that the fit itself used.
    if (c.SirinaSistema * H >= c.VisinaSistema * W) {
        // The factor q is metres per pixel, the inverse of Scale measured on the rounded box.
        const double q = c.SirinaSistema / c.Sirina;
        X = q * (px - kScreenMargin) + c.XKoord;
        Y = q * (c.Visina + c.Pomak - py) + c.YKoord;
    } else {
        const double q = c.VisinaSistema / c.Visina;
        X = q * (px - c.Pomak) + c.XKoord;
        Y = q * (c.Visina + kScreenMargin - py) + c.YKoord;
    }
    if (snap) {
        // This rounds to the nearest multiple of the spacing. For example, X = 2.4 with a 1 m
        // spacing becomes 2.
        if (crtez.RasterX > 0) X = std::round(X / crtez.RasterX) * crtez.RasterX;
        if (crtez.RasterY > 0) Y = std::round(Y / crtez.RasterY) * crtez.RasterY;
    }
    return std::make_pair(X, Y);
}

std::string CoordinateStatusText(const TCrtez& crtez, const DrawFrame& frame, int px, int py,
                                 bool snap) {
    const auto p = ScreenToWorld(crtez, frame.fit, px, py, snap);
    if (!p) return "";
    const double fL = LengthUnitFactor(frame.lengthUnits);
    char buf[96];
    // The model works in metres; the factor gives the drawn model's length units.
    std::snprintf(buf, sizeof buf, "X= %.2f  Y= %.2f", p->first * fL, p->second * fL);
    return buf;
}

std::optional<ZoomResult> ZoomStep(const TCrtez& c, const TSistem& s, int direction, int clientW,
                                   int clientH, int panelW, int panelH) {
    // Example: a step of 10 % with direction -1 gives z = 0.9. A 1000 x 800 area then becomes 900
    // x 720, and a panel 950 wide refuses that step.
    const double z = direction * c.procSkaliranja / 100.0 + 1.0;
    const int w = RoundPx(clientW * z), h = RoundPx(clientH * z);
    // The drawing area never becomes smaller than its panel.
    if (panelW >= w || panelH >= h) return std::nullopt;
    ZoomResult r{w, h, DiagramScalesOf(s)};
    r.scales.moment *= z;
    r.scales.shear *= z;
    r.scales.axial *= z;
    r.scales.deformation *= z;
    return r;
}

std::optional<DiagramScales> ZoomAll(const TModel& model, const TCrtez& c,
                                     const TTacke& dynamicPoints) {
    // The time history table holds the shown step alone, so it is read at result index 0.
    if (c.DinamickeTacke) return ResultDiagramScales(model, dynamicPoints, 0);
    return ResultDiagramScales(model, model.Tacke, c.Kombinacija);
}

DrawingScales OrdinateStep(const TCrtez& c, const TSistem& s, int direction) {
    const double z = direction * c.procSkaliranja / 100.0 + 1.0;
    // Every scale starts from the stored value, and only the shown picture's scale is multiplied.
    // Pictures without an ordinate get the stored scales back unchanged.
    DrawingScales r{DiagramScalesOf(s), s.KKontOpt};
    switch (c.IndexCrteza) {
        case icKonstr:
            r.loads *= z;
            break;
        case icMomenat:
            r.diagrams.moment *= z;
            break;
        case icTransSila:
            r.diagrams.shear *= z;
            break;
        case icNormSila:
            r.diagrams.axial *= z;
            break;
        case icDefLinija:
            r.diagrams.deformation *= z;
            break;
        case icMod:
            r.diagrams.mode *= z;
            r.diagrams.modeRotation *= z;
            break;
        default:
            break;
    }
    return r;
}

}  // namespace vamora
