// Member stiffness, condensation of end releases and rotations of a plane-frame member.

#include "analysis/member_stiffness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/member_loads.h"

namespace vamora {

namespace {

// NaN fails the comparison, so NaN, infinities, zero and negatives are all refused.
bool PositiveFinite(double x) {
    return std::isfinite(x) && x > 0.0;
}

// Block-diagonal rotation with R(cI, sI) at the start and R(cJ, sJ) at the end; R maps local
// (x, y) components to the outer system, moments and rotations pass unchanged.
TMatrica66 Rotation(double cI, double sI, double cJ, double sJ) {
    // R is (c, -s; s, c) acting on local (x, y): for a member along +Y (c = 0, s = 1), a local
    // axial component 1 becomes global (0, 1).
    TMatrica66 T = Zero66();
    T[0][0] = cI;
    T[0][1] = -sI;
    T[1][0] = sI;
    T[1][1] = cI;
    T[2][2] = 1.0;
    T[3][3] = cJ;
    T[3][4] = -sJ;
    T[4][3] = sJ;
    T[4][4] = cJ;
    T[5][5] = 1.0;
    return T;
}

}  // namespace

std::string MemberResultText(MemberResult result, int iStap) {
    const std::string member = "Member " + std::to_string(iStap);
    switch (result) {
        case MemberResult::Ok:
            return "";
        case MemberResult::InvalidMember:
            return member + ": a joint, member type or load index is out of range.";
        case MemberResult::ZeroLength:
            return member + ": the member has zero length.";
        case MemberResult::InvalidSection:
            return member + ": E, A and I of the member type must be positive.";
        case MemberResult::SingularRelease:
            return member + ": the end releases make the member unstable.";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

std::optional<MemberGeometry> GetMemberGeometry(const TModel& m, int iStap) {
    const auto& cvor = m.Konstrukcija.Cvor;
    const auto& stap = m.Konstrukcija.Stap;
    if (!InRange(iStap, stap.size())) return std::nullopt;
    const TStap& s = stap[static_cast<std::size_t>(iStap)];
    if (!InRange(s.JI, cvor.size()) || !InRange(s.JJ, cvor.size())) return std::nullopt;
    const TCvor& a = cvor[static_cast<std::size_t>(s.JI)];
    const TCvor& b = cvor[static_cast<std::size_t>(s.JJ)];
    MemberGeometry g;
    g.XI = a.X;
    g.YI = a.Y;
    g.XJ = b.X;
    g.YJ = b.Y;
    g.dx = b.X - a.X;
    g.dy = b.Y - a.Y;
    // A member from (0, 0) to (3, 4) gives dx = 3, dy = 4 and L = 5; coincident joints give L = 0
    // without refusal here.
    g.L = std::sqrt(g.dx * g.dx + g.dy * g.dy);
    g.csRotI = a.csRotation;
    g.csRotJ = b.csRotation;
    return g;
}

// Checks run in a fixed order (member, both joints, type, each attached load index, then length,
// then section), and the first failure is the one returned.
MemberResult CheckMember(const TModel& m, int iStap) {
    const auto g = GetMemberGeometry(m, iStap);
    if (!g) return MemberResult::InvalidMember;
    const TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    if (!InRange(s.BrTipaStapa, m.TipStapa.size())) return MemberResult::InvalidMember;
    for (int iOpt : s.PridruzenoOpterecenje) {
        if (!InRange(iOpt, m.Opterecenje.size())) return MemberResult::InvalidMember;
    }
    // A NaN or infinite length is reported as ZeroLength as well.
    if (!std::isfinite(g->L) || g->L < kMinMemberLength) return MemberResult::ZeroLength;
    const TTipStapa& t = m.TipStapa[static_cast<std::size_t>(s.BrTipaStapa)];
    if (!PositiveFinite(t.E) || !PositiveFinite(t.A) || !PositiveFinite(t.I)) {
        return MemberResult::InvalidSection;
    }
    return MemberResult::Ok;
}

double MemberAngle(const MemberGeometry& g) {
    // A near-vertical axis snaps to exactly +-pi/2, and a member with both dx and dy near zero
    // gets angle 0.
    if (std::fabs(g.dx) <= 1e-12) {
        if (g.dy > 0) return std::numbers::pi / 2;
        if (g.dy < 0) return -std::numbers::pi / 2;
        return 0.0;
    }
    return std::atan2(g.dy, g.dx);
}

MemberResult Form_MKe(const TModel& m, int iStap, TMatrica66& Ke) {
    // Zeroed before the check, so a refused member hands back a zero matrix.
    Ke = Zero66();
    const MemberResult check = CheckMember(m, iStap);
    if (check != MemberResult::Ok) return check;
    const double L = GetMemberGeometry(m, iStap)->L;
    const TStap& s = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)];
    const TTipStapa& t = m.TipStapa[static_cast<std::size_t>(s.BrTipaStapa)];
    const double EA = t.E * t.A;
    const double EI = t.E * t.I;
    const double L2 = L * L;
    const double L3 = L2 * L;
    // Upper triangle of the Euler-Bernoulli beam with axial stiffness.
    Ke[0][0] = EA / L;
    Ke[3][3] = EA / L;
    Ke[0][3] = -EA / L;
    Ke[1][1] = 12.0 * EI / L3;
    Ke[4][4] = 12.0 * EI / L3;
    Ke[1][4] = -12.0 * EI / L3;
    Ke[1][2] = 6.0 * EI / L2;
    Ke[1][5] = 6.0 * EI / L2;
    Ke[2][4] = -6.0 * EI / L2;
    Ke[4][5] = -6.0 * EI / L2;
    Ke[2][2] = 4.0 * EI / L;
    Ke[5][5] = 4.0 * EI / L;
    // 2EI/L, the carry-over term: with EI = 1000 and L = 2 the entries are 1500, 1500, 2000 and
    // 1000.
    Ke[2][5] = 0.5 * (4.0 * EI / L);
    // Mirrors the upper triangle, which keeps Ke symmetric; condensation and Te * Ke * Te^T keep
    // that symmetry.
    for (int r = 1; r < 6; ++r) {
        for (int c = 0; c < r; ++c)
            Ke[r][c] = Ke[c][r];
    }
    return MemberResult::Ok;
}

bool KondenzacijaMKe(std::uint8_t IndexVeza, TMatrica66& Ke, TNizVektor6& locF, int locFLen,
                     Messages& msg) {
    // The vector count is clamped to [0, locF.size()], so an empty locF condenses only the matrix.
    const int nVec = std::max(0, std::min(locFLen, static_cast<int>(locF.size())));
    // A pivot is taken as zero when it has cancelled to round-off of the stiffness that degree
    // of freedom had before any elimination (or is below the absolute floor 1e-12).
    TVektor6 original{};
    // Diagonals are captured before any elimination, so the zero-pivot test below stays relative
    // to the degree of freedom's own stiffness, e.g. a threshold of 2e-6 for an original 2000.
    for (int i = 0; i < 6; ++i)
        original[i] = std::fabs(Ke[i][i]);
    for (int i = 0; i < 6; ++i) {
        // A degree of freedom is eliminated only when all bits of kReleaseBit[i] are set in
        // IndexVeza.
        if ((IndexVeza & kReleaseBit[i]) != kReleaseBit[i]) continue;
        const double pivot = Ke[i][i];
        // Written as a negation so that a NaN pivot also counts as zero.
        if (!(std::fabs(pivot) > std::max(1e-12, 1e-9 * original[i]))) {
            msg.information("__Matrica stapa je singularna !");
            return false;
        }
        // K starts at zero, so row and column i are zero after this elimination. Pinning fi_j of
        // the 2000/1000 example leaves Ke[2][2] = 2000 - 1000 * 1000 / 2000 = 1500, i.e. 3EI/L.
        TMatrica66 K = Zero66();
        TNizVektor6 F(static_cast<std::size_t>(nVec), TVektor6{});
        for (int j = 0; j < 6; ++j) {
            if (j == i) continue;
            const double factor = Ke[j][i] / pivot;
            for (int k = 0; k < 6; ++k) {
                if (k != i) K[j][k] = Ke[j][k] - factor * Ke[i][k];
            }
            for (int c = 0; c < nVec; ++c) {
                // Component i of each load vector is never written into F, so it ends as zero.
                F[c][j] = locF[c][j] - factor * locF[c][i];
            }
        }
        // Each release is eliminated from the already condensed matrix, so several releases are
        // handled one after another in index order.
        Ke = K;
        for (int c = 0; c < nVec; ++c)
            locF[c] = F[c];
    }
    return true;
}

bool KondenzacijaMKe(const TModel& m, int iStap, TMatrica66& Ke, TNizVektor6& locF, int locFLen,
                     Messages& msg) {
    // An out-of-range member returns false without a message.
    if (!InRange(iStap, m.Konstrukcija.Stap.size())) return false;
    return KondenzacijaMKe(m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)].IndexVeza, Ke, locF,
                           locFLen, msg);
}

TMatrica66 BeamTransformation(const TModel& m, int iStap) {
    const auto g = GetMemberGeometry(m, iStap);
    // !(L >= min) also catches NaN, so every refused geometry yields the identity.
    if (!g || !(g->L >= kMinMemberLength) || !std::isfinite(g->L)) return Identity66();
    // Direction cosines: the (3, 4) member gives c = 0.6 and s = 0.8 at both ends.
    const double c = g->dx / g->L;
    const double s = g->dy / g->L;
    return Rotation(c, s, c, s);
}

TMatrica66 NodalTransformation(const TModel& m, int iStap) {
    const auto g = GetMemberGeometry(m, iStap);
    if (!g) return Identity66();
    const double angle = MemberAngle(*g);
    // Each end turns by the member angle less its joint's nodal angle: a vertical member at a
    // joint turned by pi/2 gets a zero angle there, an identity block.
    const double thI = angle - g->csRotI;
    const double thJ = angle - g->csRotJ;
    return Rotation(std::cos(thI), std::sin(thI), std::cos(thJ), std::sin(thJ));
}

TVektor6 getVectorTransformationBeamCS(const TModel& m, int iStap, const TVektor6& v,
                                       bool toGlobal) {
    const TMatrica66 T = BeamTransformation(m, iStap);
    // The transpose is used as the inverse, since every block is a pure rotation.
    return toGlobal ? Multiply6(T, v) : MultiplyTransposed6(T, v);
}

TVektor6 getVectorTransformationNodalCS(const TModel& m, int iStap, const TVektor6& v,
                                        bool toNodal) {
    const TMatrica66 T = NodalTransformation(m, iStap);
    return toNodal ? Multiply6(T, v) : MultiplyTransposed6(T, v);
}

MemberResult TransformIntoGlobalCoordSystem(const TModel& m, int iStap, TMatrica66& Ke,
                                            TMatrica66& Te, TNizVektor6& loads) {
    if (!GetMemberGeometry(m, iStap)) return MemberResult::InvalidMember;
    Te = NodalTransformation(m, iStap);
    // The stiffness is rotated as Te * Ke * Te^T, and each load vector is rotated in place by Te.
    Ke = Multiply66(Multiply66(Te, Ke), Transpose66(Te));
    for (TVektor6& f : loads)
        f = Multiply6(Te, f);
    return MemberResult::Ok;
}

MemberResult Form_MKe_VektOpt(const TModel& m, int iStap, bool Opterecenje, TMatrica66& Ke,
                              TNizVektor6& tempF, Messages& msg, TMatrica66* Te) {
    tempF.clear();
    const MemberResult check = Form_MKe(m, iStap, Ke);
    if (check != MemberResult::Ok) {
        msg.error(MemberResultText(check, iStap));
        return check;
    }
    // A negative case count becomes zero. With Opterecenje false, tempF stays empty, so the
    // condensation below works on the matrix alone.
    const int nCases = std::max(0, m.Sistem.BrojSlucajevaOpt);
    if (Opterecenje) {
        tempF.assign(static_cast<std::size_t>(nCases), TVektor6{});
        for (int c = 0; c < nCases; ++c) {
            Form_VektOpt(m, iStap, c, tempF[static_cast<std::size_t>(c)], msg);
        }
    }
    MemberResult result = MemberResult::Ok;
    const std::uint8_t veza = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)].IndexVeza;
    // A member with no releases skips condensation entirely.
    if (veza != 0 && !KondenzacijaMKe(veza, Ke, tempF, nCases, msg)) {
        result = MemberResult::SingularRelease;
    }
    TMatrica66 scratch;
    // scratch receives Te when the caller passes none. The rotation runs even after a failed
    // condensation, and it cannot fail here because Form_MKe has already passed CheckMember.
    TransformIntoGlobalCoordSystem(m, iStap, Ke, Te ? *Te : scratch, tempF);
    return result;
}

TMatrica66 Zero66() {
    TMatrica66 z;
    for (auto& row : z)
        row.fill(0.0);
    return z;
}

TMatrica66 Identity66() {
    TMatrica66 a = Zero66();
    for (int i = 0; i < 6; ++i)
        a[i][i] = 1.0;
    return a;
}

TMatrica66 Multiply66(const TMatrica66& a, const TMatrica66& b) {
    TMatrica66 r = Zero66();
    for (int i = 0; i < 6; ++i) {
        for (int k = 0; k < 6; ++k) {
            // Accumulates a[i][k] * b[k][j] into r, which starts at zero.
            for (int j = 0; j < 6; ++j)
                r[i][j] += a[i][k] * b[k][j];
        }
    }
    return r;
}

TMatrica66 Transpose66(const TMatrica66& a) {
    TMatrica66 r;
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j)
            r[i][j] = a[j][i];
    }
    return r;
}

TVektor6 Multiply6(const TMatrica66& a, const TVektor6& v) {
    TVektor6 r{};
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j)
            r[i] += a[i][j] * v[j];
    }
    return r;
}

TVektor6 MultiplyTransposed6(const TMatrica66& a, const TVektor6& v) {
    TVektor6 r{};
    for (int i = 0; i < 6; ++i) {
        // Computes a^T v by reading a column-wise, without forming the transpose.
        for (int j = 0; j < 6; ++j)
            r[i] += a[j][i] * v[j];
    }
    return r;
}

}  // namespace vamora
