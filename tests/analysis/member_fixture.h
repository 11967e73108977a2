#pragma once
// A tiny model for the member-level tests: joints, one member type, members and loads placed
// directly in the model's vectors.

#include <cmath>
#include <cstdint>
#include <numbers>

#include "model/messages.h"
#include "model/model.h"
#include "model/recording_messages.h"

namespace vamora::test {

inline constexpr double kPi = std::numbers::pi;

struct MemberFixture {
    TModel m;
    RecordingMessages msg;

    /// A model with one member type (E, A, I, alpha) and `cases` load cases.
    explicit MemberFixture(double E = 2e8, double A = 0.01, double I = 1e-4, int cases = 1,
                           double alpha = 1.2e-5) {
        m.TipStapa.assign(1, TTipStapa{});
        m.TipStapa[0].E = E;
        m.TipStapa[0].A = A;
        m.TipStapa[0].I = I;
        m.TipStapa[0].alpha = alpha;
        m.SlucajOpterecenja.assign(static_cast<std::size_t>(cases), TSlucajOpterecenja("C"));
        m.Sistem.BrojSlucajevaOpt = cases;
        m.Sistem.BrAnSl = cases;
        m.Sistem.BrTacNaSt = 4;
    }

    int joint(double x, double y, double csRotation = 0) {
        m.Konstrukcija.Cvor.emplace_back(x, y);
        m.Konstrukcija.Cvor.back().csRotation = csRotation;
        return static_cast<int>(m.Konstrukcija.Cvor.size()) - 1;
    }

    /// A member between two new joints.
    int member(double x1, double y1, double x2, double y2, std::uint8_t veza = 0) {
        const int a = joint(x1, y1);
        const int b = joint(x2, y2);
        m.Konstrukcija.Stap.emplace_back(a, b, 0, veza);
        return static_cast<int>(m.Konstrukcija.Stap.size()) - 1;
    }

    /// Assigns `load` to member iStap; returns the load index.
    int load(int iStap, const TOpterecenje& load) {
        m.Opterecenje.push_back(load);
        const int iOpt = static_cast<int>(m.Opterecenje.size()) - 1;
        m.Konstrukcija.Stap[static_cast<std::size_t>(iStap)].PridruzenoOpterecenje.push_back(iOpt);
        return iOpt;
    }
};

/// Distributed load p1 -> p2 in direction `pravac` between l1 and l2 (Polozaj as given).
inline TOpterecenje Distributed(int pravac, double p1, double p2, double l1 = 0, double l2 = 1,
                                int polozaj = 2, int slucaj = 0) {
    TOpterecenje o;
    o.VrstaOpt = vrRasp;
    o.KoordPravac = pravac;
    o.X = p1;
    o.Y = p2;
    o.l1 = l1;
    o.l2 = l2;
    o.Polozaj = polozaj;
    o.SlucajOpt = slucaj;
    return o;
}

/// Point load (X, Y, M) at l1; pravac 0 local, 1 global; polozaj 0 absolute, 1 relative.
inline TOpterecenje Point(double X, double Y, double M, double l1, int polozaj = 0, int pravac = 0,
                          int slucaj = 0) {
    TOpterecenje o;
    o.VrstaOpt = vrKonc;
    o.KoordPravac = pravac;
    o.X = X;
    o.Y = Y;
    o.M = M;
    o.l1 = l1;
    o.Polozaj = polozaj;
    o.SlucajOpt = slucaj;
    return o;
}

/// Temperature load: uniform change t0 (K) and gradient dt/h (K/m).
inline TOpterecenje Temperature(double t0, double dth, int slucaj = 0) {
    TOpterecenje o;
    o.VrstaOpt = vrTemp;
    o.X = t0;
    o.M = dth;
    o.SlucajOpt = slucaj;
    return o;
}

}  // namespace vamora::test
