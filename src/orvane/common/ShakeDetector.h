#pragma once

#include <functional>

#include "host/scene/Scene.h"

namespace OrvaneCommon {

// Tells a shake of the device: enough swings of its tilt, each reversing the last, in quick succession.
class ShakeDetector : public host::Component {
public:
    void Describe(host::Fields& field) override;
    // numChangeAccelerationToShake, maxTimeToChangeAcceleration, minAngleChangeAcceleration

    // `actionShake` is called each frame while a shake goes on.
    void WaitingShake(std::function<void()> actionShake);
    void Stop() { running = false; }
    // The device's acceleration across the screen.
    static host::Vec2 GetAcceleration();

    int numChangeAccelerationToShake = 4;
    // In real seconds.
    float maxTimeToChangeAcceleration = 0.5f;
    // In degrees.
    float minAngleChangeAcceleration = 30;

    host::Vec2 lastAcceleration{0, -1};
    double lastTimeChangeAcceleration = 0;
    std::function<void()> actionShake;
    bool running = false;
    int numChangeAcceleration = 0;
    float lastAngle = 0;

private:
    void OnFrame() override;
    void StartWindow(host::Vec2 acceleration, double now);
};

}  // namespace OrvaneCommon
