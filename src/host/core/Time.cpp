/*
 * Keeps a game clock and a real clock in file-level state, which BeginFrame moves on, and a store
 * of game time that physics has yet to simulate. NextPhysicsStep pays that store out in fixed
 * steps. The frame loop calls BeginFrame, then NextPhysicsStep until it answers false, which also
 * turns Delta back to the length of the frame.
 */
#include "host/core/Time.h"

#include <algorithm>
#include <optional>

namespace host {
namespace {

using CalendarClock = std::chrono::system_clock;

// Keeps rounding from moving a physics step that falls on a frame's edge into the next frame.
constexpr double kTolerance = 1e-7;

double s_now = 0;
double s_realNow = 0;
double s_unsimulated = 0;
float s_delta = 0;
float s_realDelta = 0;
float s_scale = 1;
int64_t s_frameCount = 0;
bool s_inPhysicsStep = false;
std::optional<CalendarClock::time_point> s_calendarOrigin;

CalendarClock::duration RealTimeSinceStart() {
    return std::chrono::duration_cast<CalendarClock::duration>(std::chrono::duration<double>(s_realNow));
}

}  // namespace

float Time::Delta() {
    return s_inPhysicsStep ? kPhysicsStep : s_delta;
}

float Time::RealDelta() {
    return s_realDelta;
}

double Time::Now() {
    return s_now;
}

double Time::RealNow() {
    return s_realNow;
}

int64_t Time::FrameCount() {
    return s_frameCount;
}

float Time::Scale() {
    return s_scale;
}

void Time::SetScale(float scale) {
    s_scale = std::max(scale, 0.0f);
}

CalendarClock::time_point Time::Calendar() {
    return s_calendarOrigin ? *s_calendarOrigin + RealTimeSinceStart() : CalendarClock::now();
}

void Time::SimulateCalendar(CalendarClock::time_point start) {
    // Real time so far is taken off, because Calendar adds it again: at this moment it gives
    // exactly the start.
    s_calendarOrigin = start - RealTimeSinceStart();
}

float Time::PhysicsBlend() {
    return std::clamp(static_cast<float>(s_unsimulated) / kPhysicsStep, 0.0f, 1.0f);
}

void Time::BeginFrame(double realSeconds) {
    // The limit comes before the scale: a hitch of 1 s at scale 2 adds 0.5 s of game time.
    const double seconds = std::min<double>(realSeconds, kLongestFrame) * s_scale;
    ++s_frameCount;
    s_realDelta = static_cast<float>(realSeconds);
    s_realNow += realSeconds;
    s_delta = static_cast<float>(seconds);
    s_now += seconds;
    s_unsimulated += seconds;
}

bool Time::NextPhysicsStep() {
    // A first frame of 0.05 s gives two steps and leaves 0.01 s, a PhysicsBlend of 0.5. The
    // tolerance can leave slightly less than zero, which the clamp there absorbs.
    s_inPhysicsStep = s_unsimulated + kTolerance >= kPhysicsStep;
    if (s_inPhysicsStep) s_unsimulated -= kPhysicsStep;
    return s_inPhysicsStep;
}

}  // namespace host
