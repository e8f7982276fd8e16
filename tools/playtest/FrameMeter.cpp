/*
 * Gathers time, allocations and draw figures over a fixed number of frames and works out averages
 * and percentiles from them. BeginFrame and EndFrame must be called in pairs on the same thread,
 * since allocations are counted per thread. Once the meter is full both do nothing, so the results
 * stay fixed.
 */
#include "playtest/FrameMeter.h"

#include <algorithm>
#include <cmath>

#include "host/core/Error.h"
#include "playtest/AllocationCounter.h"

namespace playtest {

FrameMeter::FrameMeter(int frames) : _frames(frames) {
    if (frames <= 0) throw host::Error("a meter must measure at least one frame, not {}", frames);
    _milliseconds.reserve(frames);
}

void FrameMeter::BeginFrame() {
    if (IsFull()) return;
    // The counter runs on from the start of the program, so a frame's share is the difference from
    // this value.
    _allocationsAtStart = AllocationCounter::Count();
    AllocationCounter::Start();
    // The clock is read last here and first in EndFrame, which keeps the meter's own bookkeeping
    // out of the measured time.
    _frameStart = Clock::now();
}

void FrameMeter::EndFrame(const host::DrawStats& drawn) {
    if (IsFull()) return;
    const Clock::time_point end = Clock::now();
    AllocationCounter::Stop();
    _milliseconds.push_back(std::chrono::duration<double, std::milli>(end - _frameStart).count());
    _allocations += AllocationCounter::Count() - _allocationsAtStart;
    _drawCalls += drawn.drawCalls;
    _triangles += drawn.triangles;
    if (IsFull() && whenFull) whenFull();
}

double FrameMeter::MeanMs() const {
    double total = 0;
    for (const double milliseconds : _milliseconds) total += milliseconds;
    return PerFrame(total);
}

double FrameMeter::PercentileMs(double share) const {
    if (_milliseconds.empty()) throw host::Error("no frame has been measured");
    std::vector<double> sorted = _milliseconds;
    std::ranges::sort(sorted);
    // The rank counts from 1: a share of 0.5 over 5 frames gives 2.5, rounded up to 3, the third
    // shortest. The clamp lets a share of 0 give the shortest frame.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

double FrameMeter::AllocationsPerFrame() const {
    return PerFrame(static_cast<double>(_allocations));
}

double FrameMeter::DrawCallsPerFrame() const {
    return PerFrame(_drawCalls);
}

double FrameMeter::TrianglesPerFrame() const {
    return PerFrame(_triangles);
}

double FrameMeter::PerFrame(double total) const {
    if (_milliseconds.empty()) throw host::Error("no frame has been measured");
    return total / static_cast<double>(_milliseconds.size());
}

}  // namespace playtest
