#pragma once

#include <chrono>

namespace host {

// Holds a loop to the application's frame rate by sleeping, and lets it rest during a pause.
class FramePacer {
public:
    // Sleeps until the next frame is due. Answers the seconds since the last call.
    double WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

}  // namespace host
