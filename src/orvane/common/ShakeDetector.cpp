/*
 * Counts swings of the acceleration across the screen and calls the action once enough of them
 * follow closely. WaitingShake arms it; from then on OnFrame measures each reading against
 * lastAcceleration, the reference set by the last swing or restart. A pause of
 * maxTimeToChangeAcceleration starts the count again.
 */
#include "orvane/common/ShakeDetector.h"

#include <algorithm>
#include <cmath>

#include "host/input/Input.h"

namespace OrvaneCommon {
namespace {

// Below this, one of the two vectors is too short to have a direction.
constexpr double kShortest = 1e-15;

// From `last` to `current`, in degrees, positive when `current` lies on the clockwise side.
float SignedAngle(host::Vec2 current, host::Vec2 last) {
    const double lengths = double(glm::length(current)) * double(glm::length(last));
    if (lengths < kShortest) return 0;
    // Rounding can carry the quotient just past 1, where acos gives NaN.
    const double cosine = std::clamp(double(glm::dot(current, last)) / lengths, -1.0, 1.0);
    const auto angle = static_cast<float>(glm::degrees(std::acos(cosine)));
    // From (0, -1) to (1, 0) the cross product is -1, so the result is -90.
    return current.x * last.y - current.y * last.x >= 0 ? angle : -angle;
}

}  // namespace

void ShakeDetector::Describe(host::Fields& field) {
    field("numChangeAccelerationToShake", numChangeAccelerationToShake);
    field("maxTimeToChangeAcceleration", maxTimeToChangeAcceleration);
    field("minAngleChangeAcceleration", minAngleChangeAcceleration);
}

host::Vec2 ShakeDetector::GetAcceleration() {
    const host::Vec3 acceleration = host::Input::Acceleration();
    return {acceleration.x, acceleration.y};
}

void ShakeDetector::WaitingShake(std::function<void()> actionShake) {
    this->actionShake = std::move(actionShake);
    running = true;
    StartWindow({0, -1}, host::Time::RealNow());
}

void ShakeDetector::StartWindow(host::Vec2 acceleration, double now) {
    lastAcceleration = acceleration;
    lastTimeChangeAcceleration = now;
    numChangeAcceleration = 0;
    lastAngle = 0;
}

void ShakeDetector::OnFrame() {
    if (!running) return;
    const host::Vec2 current = GetAcceleration();
    const double now = host::Time::RealNow();
    if (now - lastTimeChangeAcceleration >= maxTimeToChangeAcceleration) StartWindow(current, now);
    const float angle = SignedAngle(current, lastAcceleration);
    // lastAngle is 0 after a restart, so the first swing may go either way; later ones need the
    // opposite sign. After +40, a further +35 does not count, but -35 does.
    const bool isSwing = lastAngle * angle <= 0 && std::abs(angle) > minAngleChangeAcceleration;
    if (isSwing && now - lastTimeChangeAcceleration < maxTimeToChangeAcceleration) {
        ++numChangeAcceleration;
        lastAcceleration = current;
        lastTimeChangeAcceleration = now;
        lastAngle = angle;
    }
    // The count is kept, so with the defaults a fourth swing at 0.8 s calls the action every frame
    // until 1.3 s, unless it is stopped or swings again.
    if (numChangeAcceleration >= numChangeAccelerationToShake) {
        host::Log::Info("Shake Detected");
        if (actionShake) actionShake();
    }
}

}  // namespace OrvaneCommon
