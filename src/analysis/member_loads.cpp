// Equivalent nodal loads of point, distributed and temperature loads on a member.

#include "analysis/member_loads.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vamora {

namespace {

// Global -> local rotation of the (X, Y) pairs of a six-vector along a member of geometry g.
TVektor6 GlobalToLocal(const MemberGeometry& g, const TVektor6& v) {
    // A member shorter than kMinMemberLength, or with a NaN length, has no direction, so the
    // vector comes back unrotated. c = dx/L and s = dy/L are the direction cosines. Only the pairs
    // (0,1) and (3,4) rotate; the moments at 2 and 5 are the same in both systems. Example: a
    // member along global Y (c = 0, s = 1) turns global (1, 0) into local (0, -1).
    if (!(g.L >= kMinMemberLength)) return v;
    const double c = g.dx / g.L;
    const double s = g.dy / g.L;
    TVektor6 r = v;
    r[0] = c * v[0] + s * v[1];
    r[1] = -s * v[0] + c * v[1];
    r[3] = c * v[3] + s * v[4];
    r[4] = -s * v[3] + c * v[4];
    return r;
}

// Projection lengths of the member on the global Y axis (ly) and on the global X axis (lx).
double ProjectionY(const MemberGeometry& g) {
    return std::fabs(g.YI - g.YJ);
}
double ProjectionX(const MemberGeometry& g) {
    return std::fabs(g.XI - g.XJ);
}

// Projections at or below this length make kinds 4 and 5 give zero intensities, and they set
// LoadSpan::zeroProjection.
constexpr double kMinProjection = 1e-7;  // m

// Local intensities of a distributed load per unit member length (qx0, qy0, 0, qx1, qy1, 0).
TVektor6 DistributedIntensities(const TOpterecenje& load, const MemberGeometry& g) {
    TVektor6 w{};
    const double L = g.L;
    if (!(L >= kMinMemberLength)) return w;
    // load.X is the intensity at the start of the load and load.Y the one at its end. Slots 0/3
    // hold the axial part and 1/4 the transverse part. Kinds 2 to 5 are filled in global slots and
    // then rotated to local.
    switch (load.KoordPravac) {
        case 0:  // local x
            w[0] = load.X;
            w[3] = load.Y;
            return w;
        case 1:  // local y
            w[1] = load.X;
            w[4] = load.Y;
            return w;
        case 2:  // global X per unit member length
            w[0] = load.X;
            w[3] = load.Y;
            return GlobalToLocal(g, w);
        case 3:  // global Y per unit member length
            w[1] = load.X;
            w[4] = load.Y;
            return GlobalToLocal(g, w);
        case 4: {  // global X per unit length of the projection on the Y axis
            const double ly = ProjectionY(g);
            if (ly <= kMinProjection) return TVektor6{};
            // An intensity per unit of projection is scaled by ly/L so the total stays the same
            // along the longer member axis. Example: ly = 3, L = 5, X = 10 gives 6 per metre of
            // member, and 30 in total either way.
            w[0] = ly * load.X / L;
            w[3] = ly * load.Y / L;
            return GlobalToLocal(g, w);
        }
        case 5: {  // global Y per unit length of the projection on the X axis
            const double lx = ProjectionX(g);
            if (lx <= kMinProjection) return TVektor6{};
            w[1] = lx * load.X / L;
            w[4] = lx * load.Y / L;
            return GlobalToLocal(g, w);
        }
        default:
            return w;
    }
}

}  // namespace

double PointLoadPosition(const TOpterecenje& load, double L) {
    // With Polozaj 0, l1 is a distance in metres. Otherwise l1 is a fraction of L: L = 4 and l1 =
    // 0.25 give a = 1 m.
    return load.Polozaj == 0 ? load.l1 : L * load.l1;
}

LoadSpan DistributedLoadSpan(const TOpterecenje& load, const MemberGeometry& g) {
    LoadSpan span;
    const double ly = ProjectionY(g);
    const double lx = ProjectionX(g);
    if (load.Polozaj == 0) {
        span.s = load.l1;
        span.e = load.l2;
    } else if (load.KoordPravac == 4) {
        span.s = std::fabs(ly * load.l1);
        span.e = std::fabs(ly * load.l2);
    } else if (load.KoordPravac == 5) {
        span.s = std::fabs(lx * load.l1);
        span.e = std::fabs(lx * load.l2);
    } else {
        span.s = g.L * load.l1;
        span.e = g.L * load.l2;
    }
    // Positions along a projection are carried over to the member axis.
    if (load.KoordPravac == 4 || load.KoordPravac == 5) {
        const double proj = load.KoordPravac == 4 ? ly : lx;
        if (proj <= kMinProjection) {
            // The positions stay unconverted here; Form_VektOpt reports the error and skips the
            // load.
            span.zeroProjection = true;
        } else {
            span.s = g.L * span.s / proj;
            span.e = g.L * span.e / proj;
        }
    }
    // The swap keeps s <= e. The reversed flag lets SpanIntensities exchange the end intensities,
    // so the value stored for l1 still acts at l1.
    if (span.s > span.e) {
        std::swap(span.s, span.e);
        span.reversed = true;
    }
    return span;
}

TVektor6 SpanIntensities(const TModel& m, int iOpt, int iStap, const LoadSpan& span) {
    TVektor6 w = OptULokKoordSist(m, iOpt, iStap);
    if (span.reversed) {
        std::swap(w[0], w[3]);
        std::swap(w[1], w[4]);
    }
    return w;
}

TVektor6 PointLoadVector(double P, double Q, double C, double a, double L) {
    // Closed-form fixed-end vector with b = L - a. The axial load splits in the ratio b : a.
    // Example: Q at midspan gives g[1] = g[4] = Q/2, g[2] = QL/8 and g[5] = -QL/8.
    TVektor6 g{};
    if (!(L >= kMinMemberLength)) return g;
    const double b = L - a;
    const double L2 = L * L;
    const double L3 = L2 * L;
    g[0] = P * b / L;
    g[3] = P * a / L;
    g[1] = Q * b * b * (L + 2 * a) / L3 - 6 * C * a * b / L3;
    g[4] = Q * a * a * (L + 2 * b) / L3 + 6 * C * a * b / L3;
    g[2] = Q * a * b * b / L2 - C * b * (2 * a - b) / L2;
    g[5] = -Q * a * a * b / L2 - C * a * (2 * b - a) / L2;
    return g;
}

TVektor6 DistributedLoadVector(double wx0, double wy0, double wx1, double wy1, double s, double e,
                               double L) {
    TVektor6 g{};
    if (!(L >= kMinMemberLength)) return g;
    // d = e - s scales the Gauss weights, so an empty span (s = e) adds nothing. Each point t in
    // 0..1 is mapped onto [s, e], and xi is its position relative to the whole member. A uniform
    // qy over the full length gives g[1] = qL/2 and g[2] = qL²/12.
    const double d = e - s;
    // Three-point Gauss-Legendre rule: exact for the degree-4 products of a linear intensity
    // and the cubic shape functions of the beam.
    static constexpr double kPoint[3] = {-0.7745966692414833770, 0.0, 0.7745966692414833770};
    static constexpr double kWeight[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    for (int k = 0; k < 3; ++k) {
        const double t = 0.5 * (kPoint[k] + 1.0);  // 0..1 along [s, e]
        const double w = 0.5 * kWeight[k] * d;
        const double x = s + t * d;
        const double qx = wx0 + t * (wx1 - wx0);
        const double qy = wy0 + t * (wy1 - wy0);
        const double xi = x / L;
        const double xi2 = xi * xi;
        const double xi3 = xi2 * xi;
        g[0] += w * qx * (1 - xi);
        g[3] += w * qx * xi;
        g[1] += w * qy * (1 - 3 * xi2 + 2 * xi3);
        g[2] += w * qy * L * (xi - 2 * xi2 + xi3);
        g[4] += w * qy * (3 * xi2 - 2 * xi3);
        g[5] += w * qy * L * (-xi2 + xi3);
    }
    return g;
}

TVektor6 TemperatureLoadVector(double EA, double EI, double alpha, double t0, double dth) {
    TVektor6 g{};
    // The axial pair and the moment pair are equal and opposite, so the vector is
    // self-equilibrated. Example: EA = 1e6, alpha = 1e-5, t0 = 20 gives g[3] = 200 and g[0] =
    // -200.
    g[3] = EA * alpha * t0;
    g[0] = -g[3];
    g[5] = EI * alpha * dth;
    g[2] = -g[5];
    return g;
}

PointLoadLocal PointLoadComponents(const TModel& m, int iOpt, int iStap) {
    PointLoadLocal p;
    if (!InRange(iOpt, m.Opterecenje.size())) return p;
    const TOpterecenje& load = m.Opterecenje[static_cast<std::size_t>(iOpt)];
    TVektor6 v{load.X, load.Y, load.M, 0, 0, 0};
    // Only for KoordPravac 1 are the stored X, Y, M taken as global and rotated to local; any
    // other value uses them as local components.
    if (load.KoordPravac == 1) v = OptULokKoordSist(m, iOpt, iStap);
    p.P = v[0];
    p.Q = v[1];
    p.C = v[2];
    return p;
}

TVektor6 OptULokKoordSist(const TModel& m, int iOpt, int naStapu) {
    const auto g = GetMemberGeometry(m, naStapu);
    // Zero when GetMemberGeometry gives no geometry or the load index is out of range.
    if (!g || !InRange(iOpt, m.Opterecenje.size())) return TVektor6{};
    const TOpterecenje& load = m.Opterecenje[static_cast<std::size_t>(iOpt)];
    if (load.VrstaOpt == vrRasp) return DistributedIntensities(load, *g);
    if (load.VrstaOpt == vrKonc)
        return GlobalToLocal(*g, TVektor6{load.X, load.Y, load.M, 0, 0, 0});
    return TVektor6{};
}

MemberResult Form_VektOpt(const TModel& m, int iStap, int BrSluc, TVektor6& f, Messages& msg) {
    // f is cleared first so it is zero on every early return. CheckMember must pass before the
    // geometry is dereferenced and the member type is indexed.
    f = TVektor6{};
    const MemberResult check = CheckMember(m, iStap);
    if (check != MemberResult::Ok) return check;
    const MemberGeometry g = *GetMemberGeometry(m, iStap);
    const TStap& stap = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    const TTipStapa& tip = m.TipStapa[static_cast<std::size_t>(stap.BrTipaStapa)];
    for (int iOpt : stap.PridruzenoOpterecenje) {
        const TOpterecenje& load = m.Opterecenje[static_cast<std::size_t>(iOpt)];
        // Loads of other cases are skipped. Contributions of the same case are summed, so two
        // loads on a member add up.
        if (load.SlucajOpt != BrSluc) continue;
        TVektor6 add{};
        switch (load.VrstaOpt) {
            case vrKonc: {
                const PointLoadLocal p = PointLoadComponents(m, iOpt, iStap);
                add = PointLoadVector(p.P, p.Q, p.C, PointLoadPosition(load, g.L), g.L);
                break;
            }
            case vrRasp: {
                const LoadSpan span = DistributedLoadSpan(load, g);
                if (span.zeroProjection) {
                    msg.error(load.KoordPravac == 4 ? "Load on projection ly = 0!"
                                                    : "Load on projection lx = 0!");
                    // Only this load is dropped; the loop goes on with the member's other loads.
                    break;
                }
                const TVektor6 w = SpanIntensities(m, iOpt, iStap, span);
                add = DistributedLoadVector(w[0], w[1], w[3], w[4], span.s, span.e, g.L);
                break;
            }
            case vrTemp:
                add =
                    TemperatureLoadVector(tip.E * tip.A, tip.E * tip.I, tip.alpha, load.X, load.M);
                break;
            case vrPom:  // settlements act at the joints
                break;
        }
        for (int k = 0; k < 6; ++k)
            f[k] += add[k];
    }
    return MemberResult::Ok;
}

MemberResult Form_MKe_VektOpt_LocalCoord(const TModel& m, int iStap, TMatrica66& Ke,
                                         TNizVektor6& tempF, Messages& msg) {
    tempF.clear();
    // The stiffness is formed first; if that fails, tempF stays empty. nCases is clamped at 0
    // against a negative count, and a case whose Form_VektOpt fails keeps a zero vector.
    const MemberResult check = Form_MKe(m, iStap, Ke);
    if (check != MemberResult::Ok) {
        msg.error(MemberResultText(check, iStap));
        return check;
    }
    const int nCases = std::max(0, m.Sistem.BrojSlucajevaOpt);
    tempF.assign(static_cast<std::size_t>(nCases), TVektor6{});
    for (int c = 0; c < nCases; ++c)
        Form_VektOpt(m, iStap, c, tempF[static_cast<std::size_t>(c)], msg);
    return MemberResult::Ok;
}

}  // namespace vamora
