/*
 * Runs the breath countdown as a routine that updates the slider each frame and calls PlayerDead
 * at zero; _startDive keeps a second countdown from starting.
 */
#include "game/player/PlayerStats.h"

#include "game/player/Player.h"
#include "host/scene/Scene.h"
#include "host/ui/Slider.h"

namespace Game {

void PlayerStats::Describe(host::Fields& field) {
    field("diveTime", diveTime);
    field("diveCount", diveCount);
}

void PlayerStats::StartDive() {
    if (!std::exchange(_startDive, true)) _timer = StartRoutine(HoldBreath());
}

void PlayerStats::StopDive() {
    if (!std::exchange(_startDive, false)) return;
    // Stopping the routine skips its last lines, so the slider has to be hidden here as well.
    _timer.Stop();
    diveCount->GetObject().SetActive(false);
}

host::Routine PlayerStats::HoldBreath() {
    diveCount->GetObject().SetActive(true);
    diveCount->SetMaxValue(diveTime);
    diveCount->SetValue(diveTime);
    for (float breath = diveTime; breath > 0;) {
        breath -= host::Time::Delta();
        diveCount->SetValue(breath);
        co_await host::NextFrame();
    }
    GetComponent<Player>()->PlayerDead();
    diveCount->GetObject().SetActive(false);
}

}  // namespace Game
