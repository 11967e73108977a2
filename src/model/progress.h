#pragma once
// The interface through which a long run reports its progress and learns that the user asked
// it to stop. The window shows a progress bar and a stop button; the command line and tests
// count (counting_progress.h).

namespace vamora {

/// Progress of a long operation; the user may ask it to stop.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setMaximum(int maximum) = 0;
    virtual void step(int count = 1) = 0;
    /// Whether the user asked to stop (e.g. "Stop Analysis").
    virtual bool stopRequested() = 0;
    /// Lets the caller process pending window events.
    virtual void processEvents() = 0;
};

}  // namespace vamora
