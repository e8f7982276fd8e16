#pragma once

#include "host/scene/Component.h"

namespace host {
class Slider;
}

namespace Game {

// Counts down the player's breath under water and drowns them when it runs out.
class PlayerStats : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // A timer that has run out does not start again before a StopDive.
    void StartDive();
    void StopDive();

    float diveTime = 0;
    host::Ref<host::Slider> diveCount;

private:
    host::Routine HoldBreath();

    host::RoutineHandle _timer;
    bool _startDive = false;
};

}  // namespace Game
