#pragma once

#include <chrono>
#include <cstdint>

namespace host {

// The game's only source of time. Game time follows the time scale; real time does not. Both advance once a frame.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    // After a hitch, game time advances by no more than this, so that physics can catch up.
    static constexpr float kLongestFrame = 0.25f;

    // Seconds of game time in this frame or, during a physics step, in that step.
    static float Delta();
    static float RealDelta();
    // Seconds since the start, at the beginning of this frame.
    static double Now();
    static double RealNow();
    static int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);

    // The date and time of day.
    static std::chrono::system_clock::time_point Calendar();
    // From here on the calendar follows real time from `start` instead of the machine's clock, so a run can be
    // repeated.
    static void SimulateCalendar(std::chrono::system_clock::time_point start);

    // How far this frame lies between the last two physics steps, from 0 to 1.
    static float PhysicsBlend();

    // For the frame loop.
    static void BeginFrame(double realSeconds);
    // Answers whether another physics step is due in this frame, and enters it if so.
    static bool NextPhysicsStep();
};

}  // namespace host
