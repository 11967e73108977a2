#pragma once
// Progress for runs without a window (the command line, benchmarks, tests): counts the steps
// and asks to stop only when told to after a number of them.

#include "model/progress.h"

namespace vamora {

/// Progress that counts steps and never asks to stop (unless told to after a number of steps).
class CountingProgress : public Progress {
public:
    int maximum = 0;
    int position = 0;
    int stopAfterSteps = -1;  // -1: never ask to stop
    void setMaximum(int m) override {
        maximum = m;
        position = 0;
    }
    void step(int count = 1) override { position += count; }
    bool stopRequested() override { return stopAfterSteps >= 0 && position >= stopAfterSteps; }
    void processEvents() override {}
};

}  // namespace vamora
