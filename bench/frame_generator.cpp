/*
 * Builds the benchmark frame model. GenerateFrame lays out a grid of joints, two member types,
 * three load cases, two combinations and the loads, then sets the model's system counters from the
 * vector sizes. AddFloorMassesAndGroundMotion then adds one mass and a ground record to such a
 * model. Members and loads reach joints only through at(s, c), so the joint numbering order can
 * change without changing the geometry.
 */
#include "frame_generator.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>

#include "model/collections.h"

namespace vamora::bench {

TModel GenerateFrame(const FrameOptions& o) {
    TModel m;
    // nx joints per storey line and ny lines including the base; e.g. 5 bays by 5 storeys gives 6
    // x 6 = 36 joints.
    const int nx = o.bays + 1, ny = o.storeys + 1, n = nx * ny;
    std::vector<int> label(static_cast<std::size_t>(n));
    std::iota(label.begin(), label.end(), 0);
    // With shuffle, grid position (s, c) maps to a permuted joint index, and the seed fixes that
    // permutation.
    if (o.shuffle) std::shuffle(label.begin(), label.end(), std::mt19937(o.seed));
    auto at = [&](int s, int c) { return label[static_cast<std::size_t>(s * nx + c)]; };

    auto& joints = m.Konstrukcija.Cvor;
    joints.assign(static_cast<std::size_t>(n), TCvor{});
    for (int s = 0; s < ny; ++s)
        for (int c = 0; c < nx; ++c) {
            TCvor& j = joints[static_cast<std::size_t>(at(s, c))];
            j.X = c * o.bayWidth;
            j.Y = s * o.storeyHeight;
            // Only base joints get all three restraints; AddFloorMassesAndGroundMotion uses this
            // to tell them from the joints above.
            if (s == 0) j.Rx = j.Ry = j.Rt = 1;
        }

    m.TipStapa.clear();
    TTipStapa column;  // steel column section
    column.NazivTipa = "COLUMN";
    column.E = 2.1e8;
    column.A = 1.5e-2;
    column.I = 2.5e-4;
    // The beam starts as a copy of the column and overrides its name, E, A and I.
    TTipStapa beam = column;  // concrete beam
    beam.NazivTipa = "BEAM";
    beam.E = 3.0e7;
    beam.A = 0.12 * o.beamAreaFactor;
    beam.I = 1.6e-3;
    m.TipStapa = {column, beam};

    m.SlucajOpterecenja = {TSlucajOpterecenja("DEAD"), TSlucajOpterecenja("LIVE"),
                           TSlucajOpterecenja("WIND")};
    TKombOpterecenja uls;
    uls.Naziv = "ULS";
    // One factor per load case, in the order DEAD, LIVE, WIND.
    uls.KoefSig = {1.35, 1.5, 0.9};
    TKombOpterecenja sls;
    sls.Naziv = "SLS";
    sls.KoefSig = {1.0, 1.0, 0.6};
    m.KombOpterecenja = {uls, sls};

    auto addLoad = [&m](const TOpterecenje& l) {
        m.Opterecenje.push_back(l);
        return static_cast<int>(m.Opterecenje.size()) - 1;
    };
    TOpterecenje dead;  // kN/m, global Y over the whole beam
    dead.VrstaOpt = vrRasp;
    dead.KoordPravac = 3;
    dead.Polozaj = 2;
    dead.l2 = 1;
    dead.X = dead.Y = -25;
    TOpterecenje live = dead;
    // Live copies the dead load's shape, with case index 1 and a smaller intensity.
    live.SlucajOpt = 1;
    live.X = live.Y = -10;
    // addLoad returns each load's index in m.Opterecenje, which members and joints store to refer
    // to it.
    const int deadLoad = addLoad(dead), liveLoad = addLoad(live);

    auto& members = m.Konstrukcija.Stap;
    // storeys * (bays + 1) columns plus storeys * bays beams; e.g. 5 x 5 reserves 5 * 11 = 55.
    members.reserve(static_cast<std::size_t>(o.storeys * (2 * o.bays + 1)));
    for (int s = 1; s < ny; ++s) {
        for (int c = 0; c < nx; ++c)
            members.emplace_back(at(s - 1, c), at(s, c), 0, 0);
        for (int c = 1; c < nx; ++c) {
            members.emplace_back(at(s, c - 1), at(s, c), 1, 0);
            // Every beam carries both the dead and the live load.
            members.back().PridruzenoOpterecenje = {deadLoad, liveLoad};
        }
        TOpterecenje wind;  // kN at the windward joint of each storey
        wind.VrstaOpt = vrKonc;
        wind.SlucajOpt = 2;
        // Wind grows with height: storey 1 gets 5.5 and storey 5 gets 7.5.
        wind.X = 5.0 + 0.5 * s;
        // Each storey gets its own wind load entry, attached to column line c = 0.
        joints[static_cast<std::size_t>(at(s, 0))].PridruzenoOpterecenje.push_back(addLoad(wind));
    }

    TSistem& sys = m.Sistem;
    // Set after all loads are added, so each counter matches the size of its vector.
    sys.BrojOpterecenja = static_cast<int>(m.Opterecenje.size());
    sys.BrojSlucajevaOpt = static_cast<int>(m.SlucajOpterecenja.size());
    sys.BrojKombOpt = static_cast<int>(m.KombOpterecenja.size());
    sys.BrojTipova = static_cast<int>(m.TipStapa.size());
    sys.BrTacNaSt = 4;
    return m;
}

void AddFloorMassesAndGroundMotion(TModel& m, double mass, int modes, int steps) {
    // One mass entry, shared by index among the joints.
    const int k = AddMasa(m);
    m.Masa[static_cast<std::size_t>(k)].Mx = mass;
    m.Masa[static_cast<std::size_t>(k)].My = mass;
    for (auto& c : m.Konstrukcija.Cvor)
        if (!(c.Rx && c.Ry && c.Rt)) c.PridruzeneMase.push_back(k);
    m.Sistem.BrojModova = modes;
    // The time history's cost does not depend on the record's shape.
    m.DinamickoOpterecenje.clear();
    TDinamickoOpterecenje d;
    d.Naziv = "Mass Mx";
    // 41 samples at 0.05 s cover 0 to 2 s; the integration spans steps * 0.01 s, which can be
    // longer or shorter than the record.
    for (int i = 0; i <= 40; ++i) {
        d.Time.push_back(0.05 * i);
        d.Value.push_back(3.0 * std::sin(0.9 * i));
    }
    m.DinamickoOpterecenje.push_back(d);
    m.Sistem.BrojDinOpt = 1;
    m.Sistem.DinLoadType = 1;
    m.Sistem.TimeStep = 0.01;
    m.Sistem.BrTimeStep = steps;
}

}  // namespace vamora::bench
