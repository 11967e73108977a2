#pragma once
// Small builder of test structures: joints, member types, members, loads, cases and
// combinations, keeping the counters of TSistem equal to the vector sizes.

#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"

namespace vamora::test {

class Builder {
public:
    /// An empty project with `cases` load cases and no member type.
    explicit Builder(int cases = 1) {
        m.Konstrukcija = {};
        m.TipStapa.clear();
        m.SlucajOpterecenja.clear();
        for (int c = 0; c < cases; ++c)
            m.SlucajOpterecenja.emplace_back("CASE" + std::to_string(c + 1));
        Sync();
    }

    int Joint(double x, double y, int rx = 0, int ry = 0, int rt = 0, double csRotation = 0) {
        TCvor c(x, y);
        c.Rx = static_cast<std::uint8_t>(rx);
        c.Ry = static_cast<std::uint8_t>(ry);
        c.Rt = static_cast<std::uint8_t>(rt);
        c.csRotation = csRotation;
        m.Konstrukcija.Cvor.push_back(c);
        return static_cast<int>(m.Konstrukcija.Cvor.size()) - 1;
    }
    int Type(double E, double A, double I, double alpha = 1.2e-5) {
        TTipStapa t;
        t.NazivTipa = "TYPE" + std::to_string(m.TipStapa.size() + 1);
        t.E = E;
        t.A = A;
        t.I = I;
        t.alpha = alpha;
        m.TipStapa.push_back(t);
        Sync();
        return static_cast<int>(m.TipStapa.size()) - 1;
    }
    int Member(int ji, int jj, int type = 0, std::uint8_t releases = 0) {
        m.Konstrukcija.Stap.emplace_back(ji, jj, type, releases);
        return static_cast<int>(m.Konstrukcija.Stap.size()) - 1;
    }
    /// Point load (X, Y, M along the joint's nodal axes) on joint j in case c.
    int JointLoad(int j, int c, double X, double Y, double M = 0) {
        TOpterecenje o;
        o.VrstaOpt = vrKonc;
        o.SlucajOpt = c;
        o.X = X;
        o.Y = Y;
        o.M = M;
        return AddToJoint(j, o);
    }
    /// Support settlement (X, Y, rotation) of joint j in case c.
    int Settlement(int j, int c, double X, double Y, double M = 0) {
        TOpterecenje o;
        o.VrstaOpt = vrPom;
        o.SlucajOpt = c;
        o.px = X != 0;
        o.py = Y != 0;
        o.pt = M != 0;
        o.X = X;
        o.Y = Y;
        o.M = M;
        return AddToJoint(j, o);
    }
    /// Distributed load from p1 to p2 over the whole member; koordPravac as stored (1 local y,
    /// 3 global Y, ...).
    int Distributed(int member, int c, double p1, double p2, int koordPravac) {
        TOpterecenje o;
        o.VrstaOpt = vrRasp;
        o.SlucajOpt = c;
        o.KoordPravac = koordPravac;
        o.Polozaj = 2;
        o.X = p1;
        o.Y = p2;
        o.l1 = 0;
        o.l2 = 1;
        return AddToMember(member, o);
    }
    /// Point load (local or global components) at distance a from the member's start.
    int MemberPoint(int member, int c, double X, double Y, double M, double a, bool global) {
        TOpterecenje o;
        o.VrstaOpt = vrKonc;
        o.SlucajOpt = c;
        o.KoordPravac = global ? 1 : 0;
        o.Polozaj = 0;
        o.X = X;
        o.Y = Y;
        o.M = M;
        o.l1 = a;
        return AddToMember(member, o);
    }
    /// Temperature load: uniform change t0 (K) and gradient dt/h (K/m).
    int Temperature(int member, int c, double t0, double dth) {
        TOpterecenje o;
        o.VrstaOpt = vrTemp;
        o.SlucajOpt = c;
        o.X = t0;
        o.M = dth;
        return AddToMember(member, o);
    }
    void Combination(std::vector<double> factors, std::string name = "COMB") {
        TKombOpterecenja k;
        k.Naziv = std::move(name);
        k.KoefSig = std::move(factors);
        m.KombOpterecenja.push_back(k);
        Sync();
    }

    TModel m;

private:
    int AddToJoint(int j, const TOpterecenje& o) {
        m.Opterecenje.push_back(o);
        const int l = static_cast<int>(m.Opterecenje.size()) - 1;
        m.Konstrukcija.Cvor.at(static_cast<std::size_t>(j)).PridruzenoOpterecenje.push_back(l);
        Sync();
        return l;
    }
    int AddToMember(int s, const TOpterecenje& o) {
        m.Opterecenje.push_back(o);
        const int l = static_cast<int>(m.Opterecenje.size()) - 1;
        m.Konstrukcija.Stap.at(static_cast<std::size_t>(s)).PridruzenoOpterecenje.push_back(l);
        Sync();
        return l;
    }
    void Sync() {
        TSistem& s = m.Sistem;
        s.BrojOpterecenja = static_cast<int>(m.Opterecenje.size());
        s.BrojSlucajevaOpt = static_cast<int>(m.SlucajOpterecenja.size());
        s.BrojKombOpt = static_cast<int>(m.KombOpterecenja.size());
        s.BrojTipova = static_cast<int>(m.TipStapa.size());
    }
};

}  // namespace vamora::test
