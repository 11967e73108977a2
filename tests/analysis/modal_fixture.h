#pragma once
// Frames with joint masses for the modal and time-history tests.

#include <cstdint>
#include <numbers>
#include <random>

#include "analysis/masses.h"
#include "model/assignment.h"
#include "model/collections.h"
#include "model/counting_progress.h"
#include "model/messages.h"
#include "model/model.h"
#include "model/recording_messages.h"

namespace vamora::test {

struct MassFrame {
    TModel m;
    RecordingMessages msg;
    CountingProgress progress;

    /// One member type (E kN/m2, A m2, I m4) and one load case.
    explicit MassFrame(double E = 2e8, double A = 0.01, double I = 1e-4) {
        m.TipStapa.assign(1, TTipStapa{});
        type(0, E, A, I);
        m.Sistem.BrojTipova = 1;
    }
    void type(std::size_t k, double E, double A, double I) {
        if (m.TipStapa.size() <= k) m.TipStapa.resize(k + 1);
        m.TipStapa[k].E = E;
        m.TipStapa[k].A = A;
        m.TipStapa[k].I = I;
        m.Sistem.BrojTipova = static_cast<int>(m.TipStapa.size());
    }
    int joint(double x, double y, std::uint8_t rx = 0, std::uint8_t ry = 0, std::uint8_t rt = 0) {
        m.Konstrukcija.Cvor.emplace_back(x, y);
        auto& c = m.Konstrukcija.Cvor.back();
        c.Rx = rx;
        c.Ry = ry;
        c.Rt = rt;
        return static_cast<int>(m.Konstrukcija.Cvor.size()) - 1;
    }
    int member(int a, int b, int type = 0, std::uint8_t veza = 0) {
        m.Konstrukcija.Stap.emplace_back(a, b, type, veza);
        return static_cast<int>(m.Konstrukcija.Stap.size()) - 1;
    }
    /// A new point mass assigned to joint j.
    void mass(int j, double mx, double my = 0, double irot = 0) {
        const int k = AddMasa(m);
        m.Masa[static_cast<std::size_t>(k)].Mx = mx;
        m.Masa[static_cast<std::size_t>(k)].My = my;
        m.Masa[static_cast<std::size_t>(k)].Irot = irot;
        AssignMass(m, ElementKind::Joint, {j}, k, msg);
    }
};

/// Shear building: one column line, fixed base, every floor joint with its rotation restrained
/// (rigid floors), so storey k has the lateral stiffness 12 E I / h^3 exactly; floor masses
/// act horizontally.
inline void ShearBuilding(MassFrame& f, const std::vector<double>& floorMass, double h) {
    int below = f.joint(0, 0, 1, 1, 1);
    for (std::size_t k = 0; k < floorMass.size(); ++k) {
        const int j = f.joint(0, h * static_cast<double>(k + 1), 0, 0, 1);
        f.member(below, j);
        f.mass(j, floorMass[k]);
        below = j;
    }
}

/// A random plane frame: a bays x storeys grid with jittered joints, fixed bases, random
/// member types and a mass on every DOF of every upper joint (M positive definite).
inline void RandomFrame(MassFrame& f, unsigned seed, int bays, int storeys) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    f.type(0, 3e7, 0.09, 6.75e-4);
    f.type(1, 2.1e8, 0.005, 8e-5);
    f.type(2, 3e7, 0.12, 1.6e-3);
    std::vector<std::vector<int>> id(static_cast<std::size_t>(storeys + 1));
    for (int s = 0; s <= storeys; ++s)
        for (int b = 0; b <= bays; ++b) {
            const double x = 5.0 * b + (s > 0 ? 0.4 * (u(rng) - 0.5) : 0.0);
            const double y = 3.2 * s + (s > 0 ? 0.3 * (u(rng) - 0.5) : 0.0);
            const std::uint8_t r = s == 0 ? 1 : 0;
            id[static_cast<std::size_t>(s)].push_back(f.joint(x, y, r, r, r));
        }
    for (int s = 1; s <= storeys; ++s)
        for (int b = 0; b <= bays; ++b) {
            const int j = id[static_cast<std::size_t>(s)][static_cast<std::size_t>(b)];
            f.member(id[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(b)], j,
                     static_cast<int>(rng() % 3));
            if (b > 0)
                f.member(id[static_cast<std::size_t>(s)][static_cast<std::size_t>(b - 1)], j, 2);
            f.mass(j, 5 + 20 * u(rng), 5 + 20 * u(rng), 0.5 + 2 * u(rng));
        }
}

}  // namespace vamora::test
