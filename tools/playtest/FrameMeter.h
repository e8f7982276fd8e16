#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "host/render/DrawStats.h"

namespace playtest {

// Takes the measure of a run of frames: how long each took by the wall clock, what it drew, and how often the main
// thread called operator new in it. Only what happens inside a frame counts, not the scenario's own work between them.
class FrameMeter {
public:
    explicit FrameMeter(int frames);

    void BeginFrame();
    void EndFrame(const host::DrawStats& drawn);
    bool IsFull() const { return std::ssize(_milliseconds) >= _frames; }

    double MeanMs() const;
    // The duration that this share of the frames stays within, such as 0.99.
    double PercentileMs(double share) const;
    double FramesPerSecond() const { return 1000 / MeanMs(); }
    double AllocationsPerFrame() const;
    double DrawCallsPerFrame() const;
    double TrianglesPerFrame() const;

    // Runs once, at the end of the last frame that is measured.
    std::function<void()> whenFull;

private:
    using Clock = std::chrono::steady_clock;

    double PerFrame(double total) const;

    int _frames;
    std::vector<double> _milliseconds;
    Clock::time_point _frameStart;
    int64_t _allocationsAtStart = 0;
    int64_t _allocations = 0;
    double _drawCalls = 0;
    double _triangles = 0;
};

}  // namespace playtest
