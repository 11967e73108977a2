#pragma once
// Regular plane frames for the benchmarks: S storeys by B bays on fixed bases, columns and beams
// of two member types, three load cases (dead and live load as uniform loads on the beams,
// wind as point loads at the storey joints of the windward column) and two combinations.

#include "model/model.h"

namespace vamora::bench {

struct FrameOptions {
    int storeys = 5;
    int bays = 5;
    bool shuffle = false;       // number the joints in a random order
    unsigned seed = 1;          // of the random order
    double storeyHeight = 3.5;  // m
    double bayWidth = 6.0;      // m
    double beamAreaFactor = 1;  // beams' area relative to the usual one (stiff links)
};

/// The frame as a project: (S + 1)(B + 1) joints, S(B + 1) columns and S B beams.
TModel GenerateFrame(const FrameOptions& options);

/// Adds a point mass of `mass` t (horizontal and vertical) at every joint above the base, asks
/// for `modes` modes and adds a ground acceleration record of a few pulses integrated over
/// `steps` time steps of 0.01 s.
void AddFloorMassesAndGroundMotion(TModel& m, double mass, int modes, int steps);

}  // namespace vamora::bench
