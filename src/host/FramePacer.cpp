#include "host/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "host/scene/Application.h"

namespace host {

double FramePacer::WaitForNextFrame() {
    constexpr int kPausedFrameRate = 10;
    const int rate = Application::IsPaused() ? kPausedFrameRate : std::max(Application::TargetFrameRate(), 1);
    // A late frame is not made up for by hurrying the next ones.
    _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(_last, now)).count();
}

}  // namespace host
