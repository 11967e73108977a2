#pragma once
// Small models for the drawing tests. Result fields are filled from closed forms of statically
// determinate structures, so the pictures do not depend on the analysis code.

#include <algorithm>
#include <cmath>
#include <functional>

#include "model/model.h"

namespace vamora::drawtest {

/// Section forces and local displacements at distance x from a member's start.
struct Section {
    double M = 0, T = 0, N = 0, u = 0, v = 0, f = 0;
};

inline int AddJoint(TModel& m, double x, double y, int rx = 0, int ry = 0, int rt = 0) {
    TCvor c(x, y);
    c.Rx = static_cast<std::uint8_t>(rx);
    c.Ry = static_cast<std::uint8_t>(ry);
    c.Rt = static_cast<std::uint8_t>(rt);
    m.Konstrukcija.Cvor.push_back(c);
    return static_cast<int>(m.Konstrukcija.Cvor.size()) - 1;
}

inline int AddMember(TModel& m, int i, int j, std::uint8_t releases = 0) {
    m.Konstrukcija.Stap.emplace_back(i, j, 0, releases);
    return static_cast<int>(m.Konstrukcija.Stap.size()) - 1;
}

/// Appends a load of case 0 and assigns it to a member (onMember) or a joint.
inline int AddLoad(TModel& m, bool onMember, int target, TOpterecenje o) {
    m.Opterecenje.push_back(o);
    const int idx = static_cast<int>(m.Opterecenje.size()) - 1;
    if (onMember)
        m.Konstrukcija.Stap[static_cast<std::size_t>(target)].PridruzenoOpterecenje.push_back(idx);
    else
        m.Konstrukcija.Cvor[static_cast<std::size_t>(target)].PridruzenoOpterecenje.push_back(idx);
    m.Sistem.BrojOpterecenja = static_cast<int>(m.Opterecenje.size());
    return idx;
}

inline TOpterecenje Load(TVrstaOpt kind, int koord, int polozaj, double x, double y, double mo,
                         double l1 = 0, double l2 = 0) {
    TOpterecenje o;
    o.VrstaOpt = kind;
    o.KoordPravac = koord;
    o.Polozaj = polozaj;
    o.X = x;
    o.Y = y;
    o.M = mo;
    o.l1 = l1;
    o.l2 = l2;
    return o;
}

/// Fills the diagram row of result column k of a member with n equal divisions: point 0 at the
/// start, then the division points at L i / n + 1e-9 (as the analysis lays them out).
inline void FillRow(TModel& m, int iStap, int k, int n, const std::function<Section(double)>& at) {
    auto& tacke = m.Tacke;
    if (tacke.size() < m.Konstrukcija.Stap.size()) tacke.resize(m.Konstrukcija.Stap.size());
    auto& rows = tacke[static_cast<std::size_t>(iStap)];
    if (rows.size() <= static_cast<std::size_t>(k)) rows.resize(static_cast<std::size_t>(k) + 1);
    const double L = m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)].Len(m.Konstrukcija.Cvor);
    auto& row = rows[static_cast<std::size_t>(k)];
    row.clear();
    const auto point = [&](double x, std::uint8_t tac) {
        const Section s = at(x);
        TTackaDijagrama p;
        p.M = s.M;
        p.T = s.T;
        p.N = s.N;
        p.u = s.u;
        p.v = s.v;
        p.f = s.f;
        p.l = x;
        p.TAC = tac;
        row.push_back(p);
    };
    point(0, kTacBoundary);
    for (int i = 0; i <= n; ++i)
        point(L * i / n + 1e-9, kTacRegular);
}

/// Simply supported beam (0,0)-(L,0), pin and roller, uniform load q downwards (global Y),
/// E I given; its closed-form moment, shear and deflection in the diagram table.
inline TModel SimpleBeam(double L, double q, double EI, int divisions = 8) {
    TModel m;
    m.Konstrukcija.Cvor.clear();
    AddJoint(m, 0, 0, 1, 1, 0);
    AddJoint(m, L, 0, 0, 1, 0);
    AddMember(m, 0, 1);
    m.TipStapa[0].I = EI / m.TipStapa[0].E;
    AddLoad(m, true, 0, Load(vrRasp, 3, 2, -q, -q, 0, 0, 1));
    FillRow(m, 0, 0, divisions, [=](double x) {
        Section s;
        s.M = q * x * (L - x) / 2;  // sagging, stretches the -y (lower) side
        s.T = q * (x - L / 2);      // dM/dx = -T
        s.v = -q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI);
        s.f = -q * (L * L * L - 6 * L * x * x + 4 * x * x * x) / (24 * EI);
        return s;
    });
    m.Sistem.ProracunatSistem = true;
    m.Sistem.BrAnSl = 1;
    return m;
}

/// Portal frame 0 (0,0) pinned, 1 (0,h), 2 (b,h), 3 (b,0) on a roller; members 0->1, 1->2,
/// 2->3; a horizontal force H at joint 1 and a uniform load q downwards on the beam. Statically
/// determinate, so the section forces and reactions follow from equilibrium alone.
inline TModel DeterminatePortal(double h, double b, double H, double q) {
    TModel m;
    AddJoint(m, 0, 0, 1, 1, 0);
    AddJoint(m, 0, h);
    AddJoint(m, b, h);
    AddJoint(m, b, 0, 0, 1, 0);
    AddMember(m, 0, 1);
    AddMember(m, 1, 2);
    AddMember(m, 2, 3);
    AddLoad(m, false, 1, Load(vrKonc, 1, 0, H, 0, 0));
    AddLoad(m, true, 1, Load(vrRasp, 3, 2, -q, -q, 0, 0, 1));
    const double r0y = q * b / 2 - H * h / b, r3y = q * b / 2 + H * h / b;
    FillRow(m, 0, 0, 4, [=](double x) {  // left column, local y = -X
        Section s;
        s.N = -r0y;
        s.T = -H;
        s.M = H * x;
        return s;
    });
    FillRow(m, 1, 0, 4, [=](double x) {  // beam
        Section s;
        s.T = -r0y + q * x;
        s.M = H * h + r0y * x - q * x * x / 2;
        return s;
    });
    FillRow(m, 2, 0, 4, [=](double) {  // right column: axial force only
        Section s;
        s.N = -r3y;
        return s;
    });
    auto& c = m.Konstrukcija.Cvor;
    c[0].ReaktSilaX = {-H};
    c[0].ReaktSilaY = {r0y};
    c[0].ReaktSilaM = {0};
    c[3].ReaktSilaX = {0};
    c[3].ReaktSilaY = {r3y};
    c[3].ReaktSilaM = {0};
    for (auto& j : c)
        j.u = j.v = j.fi = {0};
    m.Sistem.ProracunatSistem = true;
    m.Sistem.BrAnSl = 1;
    return m;
}

/// Diagram scales as the analysis sets them: 60 px for the largest |M|, |T|, |N| of the table
/// and 20 px for the largest displacement.
inline void ScalesFromTable(TModel& m) {
    double M = 0, T = 0, N = 0, D = 0;
    for (const auto& rows : m.Tacke)
        for (const auto& row : rows)
            for (const auto& p : row) {
                M = std::max(M, std::fabs(p.M));
                T = std::max(T, std::fabs(p.T));
                N = std::max(N, std::fabs(p.N));
                D = std::max({D, std::fabs(p.u), std::fabs(p.v)});
            }
    m.Sistem.KDijM = M > 1e-7 ? 60 / M : 1;
    m.Sistem.KDijT = T > 1e-7 ? 60 / T : 1;
    m.Sistem.KDijN = N > 1e-7 ? 60 / N : 1;
    m.Sistem.KDef = D > 1e-7 ? 20 / D : 1;
}

}  // namespace vamora::drawtest
