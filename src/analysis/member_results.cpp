// Member end forces, released-end displacements and diagram points.

#include "analysis/member_results.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/member_loads.h"

namespace vamora {

namespace {

// Number of equal divisions of a member; a hostile file could hold anything, the program
// works with 4..20.
int Divisions(const TModel& m) {
    // Clamping guards both the point count and the division by nd in DiagramPointLayout.
    return std::clamp(m.Sistem.BrTacNaSt, 4, 20);
}

bool IsPointOrDistributed(const TOpterecenje& load) {
    return load.VrstaOpt == vrKonc || load.VrstaOpt == vrRasp;
}

// Solves the symmetric positive definite block K x = b (n <= 6) by Cholesky factorization.
// Returns false when a pivot has cancelled to round-off of its original diagonal.
bool SolveReleasedBlock(double K[6][6], double b[6], int n) {
    // Lf is the lower factor with K = Lf·Lfᵀ, and only the top-left n×n block is used. The forward
    // pass solves into z. The backward pass writes the solution into b from the last row up, so
    // the b[k] it reads for k > i are already solution values. With n = 0 nothing changes and the
    // result is true.
    double Lf[6][6] = {};
    for (int i = 0; i < n; ++i) {
        double x = K[i][i];
        for (int k = 0; k < i; ++k)
            x -= Lf[i][k] * Lf[i][k];
        // The pivot must exceed 1e-12 and 1e-9 of the original diagonal, e.g. 1e-6 for K[i][i] =
        // 1000. The negated test also rejects a NaN pivot.
        if (!(x > std::max(1e-12, 1e-9 * std::fabs(K[i][i])))) return false;
        Lf[i][i] = std::sqrt(x);
        for (int j = i + 1; j < n; ++j) {
            double y = K[j][i];
            for (int k = 0; k < i; ++k)
                y -= Lf[j][k] * Lf[i][k];
            Lf[j][i] = y / Lf[i][i];
        }
    }
    double z[6] = {};
    for (int i = 0; i < n; ++i) {
        double y = b[i];
        for (int k = 0; k < i; ++k)
            y -= Lf[i][k] * z[k];
        z[i] = y / Lf[i][i];
    }
    for (int i = n - 1; i >= 0; --i) {
        double y = z[i];
        for (int k = i + 1; k < n; ++k)
            y -= Lf[k][i] * b[k];
        b[i] = y / Lf[i][i];
    }
    return true;
}

bool AllFinite(const LoadIncrements& d) {
    return std::isfinite(d.du) && std::isfinite(d.dv) && std::isfinite(d.df) &&
           std::isfinite(d.dN) && std::isfinite(d.dT) && std::isfinite(d.dM);
}

}  // namespace

MemberResult ExtractEndForces(const TModel& m, int iStap, TNizVektor6& q, TNizVektor6& F, int count,
                              Messages& msg) {
    TMatrica66 Ke;
    const MemberResult check = Form_MKe(m, iStap, Ke);
    if (check != MemberResult::Ok) {
        msg.error(MemberResultText(check, iStap));
        return check;
    }
    const int n =
        std::max(0, std::min({count, static_cast<int>(q.size()), static_cast<int>(F.size())}));
    const std::uint8_t veza = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)].IndexVeza;
    if (veza != 0) {
        // rel lists the released component indices in ascending order; a component counts as
        // released only when all bits of its kReleaseBit mask are set.
        int rel[6], nRel = 0;
        for (int i = 0; i < 6; ++i) {
            if ((veza & kReleaseBit[i]) == kReleaseBit[i]) rel[nRel++] = i;
        }
        // Released ends carry no force: K_rr q_r = F_r - K_ru q_u gives the member's own end
        // displacements there (for a hinge, the rotation of the member end).
        for (int k = 0; k < n; ++k) {
            // For each column k, rhs = F_r - K_ru·q_u and Kcc = K_rr, so solving yields the
            // released displacements q_r.
            double Kcc[6][6] = {};
            double rhs[6] = {};
            for (int a = 0; a < nRel; ++a) {
                rhs[a] = F[k][rel[a]];
                for (int j = 0; j < 6; ++j) {
                    if ((veza & kReleaseBit[j]) != kReleaseBit[j])
                        rhs[a] -= Ke[rel[a]][j] * q[k][j];
                }
                for (int b = 0; b < nRel; ++b)
                    Kcc[a][b] = Ke[rel[a]][rel[b]];
            }
            if (!SolveReleasedBlock(Kcc, rhs, nRel)) {
                // Columns before k already have their q values overwritten when this failure
                // returns.
                msg.information("__Matrica stapa je singularna !");
                return MemberResult::SingularRelease;
            }
            for (int a = 0; a < nRel; ++a)
                q[k][rel[a]] = rhs[a];
        }
        // KondenzacijaMKe runs only after every column's q is filled; its failure also ends with
        // SingularRelease.
        if (!KondenzacijaMKe(veza, Ke, F, n, msg)) return MemberResult::SingularRelease;
    }
    for (int k = 0; k < n; ++k) {
        // F = Ke·q - F. Example: with q = 0, F becomes minus the equivalent load vector, i.e. the
        // fixed-end reactions.
        const TVektor6 Kq = Multiply6(Ke, q[k]);
        for (int i = 0; i < 6; ++i)
            F[k][i] = Kq[i] - F[k][i];
    }
    return MemberResult::Ok;
}

MemberResult Extract_KondPom_Sile(const TModel& m, int iStap, TNizVektor6& q, TNizVektor6& Fres,
                                  Messages& msg) {
    const int nCases = std::max(0, m.Sistem.BrojSlucajevaOpt);
    // q must cover every load case. Fres gets max(BrAnSl, nCases) entries, and only the first
    // nCases are formed and passed on.
    if (static_cast<int>(q.size()) < nCases) {
        msg.error(MemberResultText(MemberResult::InvalidMember, iStap));
        return MemberResult::InvalidMember;
    }
    Fres.assign(static_cast<std::size_t>(std::max(m.Sistem.BrAnSl, nCases)), TVektor6{});
    for (int c = 0; c < nCases; ++c) {
        const MemberResult r = Form_VektOpt(m, iStap, c, Fres[static_cast<std::size_t>(c)], msg);
        if (r != MemberResult::Ok) {
            msg.error(MemberResultText(r, iStap));
            return r;
        }
    }
    return ExtractEndForces(m, iStap, q, Fres, nCases, msg);
}

int DiagramPointCount(const TModel& m, int iStap) {
    if (!InRange(iStap, m.Konstrukcija.Stap.size())) return 0;
    // The count is 1 start point + (nd + 1) division points, plus two per point or distributed
    // load. Example: BrTacNaSt = 10 with one of each gives 16.
    int n = Divisions(m) + 2;
    for (int iOpt : m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)].PridruzenoOpterecenje) {
        if (InRange(iOpt, m.Opterecenje.size()) &&
            IsPointOrDistributed(m.Opterecenje[static_cast<std::size_t>(iOpt)])) {
            n += 2;
        }
    }
    return n;
}

MemberResult DiagramPointLayout(const TModel& m, int iStap, std::vector<TTackaDijagrama>& pts) {
    pts.clear();
    const MemberResult check = CheckMember(m, iStap);
    if (check != MemberResult::Ok) return check;
    const MemberGeometry g = *GetMemberGeometry(m, iStap);
    const int nd = Divisions(m);
    pts.reserve(static_cast<std::size_t>(DiagramPointCount(m, iStap)));
    auto add = [&pts](double l, std::uint8_t tac) {
        TTackaDijagrama p;
        p.l = l;
        p.TAC = tac;
        pts.push_back(p);
    };
    // The start point sits at exactly 0; division points are shifted by 1e-9, so the first of them
    // does not coincide with it.
    add(0.0, kTacBoundary);
    // The small offsets keep division points, load bounds and the two sides of a point load
    // apart, so each step of the walk along the member sees at most one discontinuity.
    for (int i = 0; i <= nd; ++i)
        add(g.L * i / nd + 1e-9, kTacRegular);
    // Offsets of 1e-9 (divisions), 1e-10 (span bounds) and 1e-11 (point loads) keep coinciding
    // positions in a fixed order. Example: a point load at a division point x = 2 gives 2 - 1e-11,
    // 2 + 1e-11, 2 + 1e-9.
    for (int iOpt : m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)].PridruzenoOpterecenje) {
        const TOpterecenje& load = m.Opterecenje[static_cast<std::size_t>(iOpt)];
        if (load.VrstaOpt == vrRasp) {
            const LoadSpan span = DistributedLoadSpan(load, g);
            // Both bounds lie just inside [s, e], so the steps between them fall wholly within the
            // load.
            add(span.s + 1e-10, kTacBoundary);
            add(span.e - 1e-10, kTacBoundary);
        } else if (load.VrstaOpt == vrKonc) {
            const double a = PointLoadPosition(load, g.L);
            add(a - 1e-11, kTacBesidePoint);
            add(a + 1e-11, kTacBesidePoint);
        }
    }
    // stable_sort keeps the insertion order of points with equal l.
    std::stable_sort(pts.begin(), pts.end(),
                     [](const TTackaDijagrama& x, const TTackaDijagrama& y) { return x.l < y.l; });
    return MemberResult::Ok;
}

namespace {

// What the walk along a member needs of one load, worked out once per member instead of once
// per step: kind, positions and local components or intensities.
struct PreparedLoad {
    const TOpterecenje* load = nullptr;
    double EA = 0, EI = 0, alpha = 0;
    double a = 0;      // point load position
    PointLoadLocal p;  // point load components
    LoadSpan span;     // distributed load stretch
    TVektor6 w{};      // distributed load intensities at span.s and span.e
};

PreparedLoad Prepare(const TModel& m, int iStap, int iOpt, const MemberGeometry& g,
                     const TTipStapa& tip) {
    // Only the fields of the load's own kind are filled; the rest keep their zero defaults.
    PreparedLoad pl;
    pl.load = &m.Opterecenje[static_cast<std::size_t>(iOpt)];
    pl.EA = tip.E * tip.A;
    pl.EI = tip.E * tip.I;
    pl.alpha = tip.alpha;
    if (pl.load->VrstaOpt == vrKonc) {
        pl.a = PointLoadPosition(*pl.load, g.L);
        pl.p = PointLoadComponents(m, iOpt, iStap);
    } else if (pl.load->VrstaOpt == vrRasp) {
        pl.span = DistributedLoadSpan(*pl.load, g);
        pl.w = SpanIntensities(m, iOpt, iStap, pl.span);
    }
    return pl;
}

LoadIncrements Increment(const PreparedLoad& pl, double x0, double x1, Messages& msg) {
    LoadIncrements d;
    const TOpterecenje& load = *pl.load;
    switch (load.VrstaOpt) {
        case vrKonc:
            // A point load enters only the step whose half-open range [x0, x1) holds a. dM is
            // taken about the step's right end, less the applied moment C.
            if (x0 <= pl.a && pl.a < x1) {
                d.dN = pl.p.P;
                d.dT = pl.p.Q;
                d.dM = (x1 - pl.a) * pl.p.Q - pl.p.C;
            }
            break;
        case vrRasp: {
            const double s = pl.span.s, e = pl.span.e;
            // A distributed load counts only when the whole step lies inside the span. Then e > s,
            // so the divisions below are defined; a step crossing a bound adds nothing, and the
            // inside bound points keep that lost piece tiny.
            if (!(s < x1 && x1 <= e) || x0 < s) break;
            const TVektor6& w = pl.w;
            const double t0 = (x0 - s) / (e - s);
            const double t1 = (x1 - s) / (e - s);
            const double dl = x1 - x0;
            // Kind 0 (local x) has no transverse part and kind 1 (local y) no axial part; kinds 2
            // to 5 have both. q1 and q2 are the intensities at the step ends.
            if (load.KoordPravac != 0) {  // transverse part
                const double q1 = w[1] + t0 * (w[4] - w[1]);
                const double q2 = w[1] + t1 * (w[4] - w[1]);
                // dT is the resultant and dM its moment about the right end. A uniform q gives
                // q·dl and q·dl²/2.
                d.dT = (q1 + q2) * dl / 2;
                d.dM = (2 * q1 + q2) * dl * dl / 6;
                // Deflection and rotation terms are formed only for steps longer than 1e-7. A
                // uniform q gives dv = q·dl⁴/24 and df = q·dl³/6.
                if (dl > 1e-7) {
                    d.dv = dl * dl * dl * dl * (4 * q1 + q2) / (120 * pl.EI);
                    d.df = dl * dl * dl * (3 * q1 + q2) / (24 * pl.EI);
                }
            }
            if (load.KoordPravac != 1) {  // axial part
                const double p1 = w[0] + t0 * (w[3] - w[0]);
                const double p2 = w[0] + t1 * (w[3] - w[0]);
                d.dN = (p1 + p2) * dl / 2;
                d.du = -dl * dl * (2 * p1 + p2) / (6 * pl.EA);
            }
            // Zero stiffness, for example, makes the divisions non-finite; the whole increment is
            // then dropped.
            if (!AllFinite(d)) {
                msg.information("Moguca greška kod crtanja!");
                d = LoadIncrements{};
            }
            break;
        }
        case vrTemp: {
            // Free thermal strain alpha*t0 and curvature alpha*dt/h over the step.
            const double dl = std::fabs(x1 - x0);
            d.du = pl.alpha * load.X * dl;
            d.dv = pl.alpha * load.M * dl * dl / 2;
            d.df = pl.alpha * load.M * dl;
            break;
        }
        case vrPom:
            break;
    }
    return d;
}

}  // namespace

LoadIncrements LoadIncrement(const TModel& m, int iStap, int iOpt, double x0, double x1,
                             Messages& msg) {
    // A member that fails CheckMember, or a load out of range, gives zero increments and no
    // message.
    if (CheckMember(m, iStap) != MemberResult::Ok || !InRange(iOpt, m.Opterecenje.size())) {
        return LoadIncrements{};
    }
    const MemberGeometry g = *GetMemberGeometry(m, iStap);
    const TStap& stap = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    const TTipStapa& tip = m.TipStapa[static_cast<std::size_t>(stap.BrTipaStapa)];
    return Increment(Prepare(m, iStap, iOpt, g, tip), x0, x1, msg);
}

MemberResult DiagramPoints(const TModel& m, int iStap, const TVektor6& Fres, const TVektor6& q,
                           const std::vector<double>& caseFactor, std::vector<TTackaDijagrama>& pts,
                           Messages& msg) {
    // The layout fails before anything else is read; pts is then left cleared by
    // DiagramPointLayout.
    const MemberResult layout = DiagramPointLayout(m, iStap, pts);
    if (layout != MemberResult::Ok) {
        msg.error(MemberResultText(layout, iStap));
        return layout;
    }
    const TStap& stap = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    const TTipStapa& tip = m.TipStapa[static_cast<std::size_t>(stap.BrTipaStapa)];
    const double EA = tip.E * tip.A;
    const double EI = tip.E * tip.I;
    // The loads that act in this walk, each with its factor.
    const MemberGeometry g = *GetMemberGeometry(m, iStap);
    std::vector<std::pair<double, PreparedLoad>> loads;
    for (int iOpt : stap.PridruzenoOpterecenje) {
        const int c = m.Opterecenje[static_cast<std::size_t>(iOpt)].SlucajOpt;
        // A load whose case has no entry in caseFactor, or a zero factor, is left out of the walk.
        if (!InRange(c, caseFactor.size())) continue;
        const double k = caseFactor[static_cast<std::size_t>(c)];
        if (k != 0.0) loads.emplace_back(k, Prepare(m, iStap, iOpt, g, tip));
    }
    TTackaDijagrama& p0 = pts.front();
    // Only the first point takes its values from the inputs; every later point builds on the one
    // before it.
    p0.N = Fres[0];
    p0.T = Fres[1];
    p0.M = Fres[2];
    p0.u = q[0];
    p0.v = q[1];
    p0.f = q[2];
    for (std::size_t R = 1; R < pts.size(); ++R) {
        const TTackaDijagrama& a = pts[R - 1];
        TTackaDijagrama& b = pts[R];
        const double x0 = a.l, x1 = b.l;
        const double dl = std::fabs(x1 - x0);
        LoadIncrements sum;
        for (const auto& [k, pl] : loads) {
            const LoadIncrements d = Increment(pl, x0, x1, msg);
            sum.du += k * d.du;
            sum.dv += k * d.dv;
            sum.df += k * d.df;
            sum.dN += k * d.dN;
            sum.dT += k * d.dT;
            sum.dM += k * d.dM;
        }
        // Exact beam solution over a step with the section forces of its left end, plus what
        // the loads inside the step add (dM/dx = -T, f' = M/EI, v' = f, u' = N/EA).
        b.u = a.u + a.N * dl / EA + sum.du;
        // Each step adds the unloaded beam response to the start values plus the load increments.
        // Example: with only a.M nonzero, f grows by M·dl/EI and v by M·dl²/(2EI).
        b.v = a.v + a.f * dl + a.M * dl * dl / (2 * EI) - a.T * dl * dl * dl / (6 * EI) + sum.dv;
        b.f = a.f + a.M * dl / EI - a.T * dl * dl / (2 * EI) + sum.df;
        // T and N fall by the load resultants, and M changes by -T·dl plus the load's own moment.
        b.T = a.T - sum.dT;
        b.M = a.M - a.T * dl + sum.dM;
        b.N = a.N - sum.dN;
    }
    return MemberResult::Ok;
}

MemberResult StaticDiagramPoints(TModel& m, int iStap, int c, Messages& msg) {
    const int nCases = std::max(0, m.Sistem.BrojSlucajevaOpt);
    const std::size_t nMembers = m.Konstrukcija.Stap.size();
    if (!InRange(iStap, nMembers) || c < 0 || c >= nCases) {
        msg.error(MemberResultText(MemberResult::InvalidMember, iStap));
        return MemberResult::InvalidMember;
    }
    const TStap& stap = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    // Case c must exist in both the stored end forces and the stored end displacements of the
    // member.
    if (!InRange(c, stap.Fres.size()) || !InRange(c, stap.q.size())) {
        msg.error(MemberResultText(MemberResult::InvalidMember, iStap));
        return MemberResult::InvalidMember;
    }
    // Tacke grows to the member count, and the member's row to max(BrAnSl, c + 1), before they are
    // indexed.
    if (m.Tacke.size() < nMembers) m.Tacke.resize(nMembers);
    auto& row = m.Tacke[static_cast<std::size_t>(iStap)];
    const std::size_t columns = static_cast<std::size_t>(std::max(m.Sistem.BrAnSl, c + 1));
    if (row.size() < columns) row.resize(columns);
    std::vector<double> factor(static_cast<std::size_t>(nCases), 0.0);
    // A factor of 1 for case c only, so the walk adds just the loads of that case.
    factor[static_cast<std::size_t>(c)] = 1.0;
    const TVektor6 F = stap.Fres[static_cast<std::size_t>(c)];
    const TVektor6 q = stap.q[static_cast<std::size_t>(c)];
    return DiagramPoints(m, iStap, F, q, factor, row[static_cast<std::size_t>(c)], msg);
}

}  // namespace vamora
