/*
 * Registers parameterless actions by name, each of which ends in Play with the name of an animator
 * state. Content binds to the registered strings, so they have to stay as they are even if a
 * method is renamed.
 */
#pragma once

#include "host/anim/Animator.h"
#include "host/scene/Scene.h"

namespace Game {

// Offers the states of the rod's animator beside it as actions, for content to bind.
class RodAnimator : public host::Component {
public:
    void Describe(host::Fields& field) override {
        field.Action("PlayIdle", this, &RodAnimator::PlayIdle);
        field.Action("PlayIdleFishing", this, &RodAnimator::PlayIdleFishing);
        field.Action("PlayReelHook", this, &RodAnimator::PlayReelHook);
        field.Action("PlayNudge", this, &RodAnimator::PlayNudge);
        field.Action("PlayPull", this, &RodAnimator::PlayPull);
        field.Action("PlayCastRod", this, &RodAnimator::PlayCastRod);
    }

    void PlayIdle() { Play("Idle"); }
    void PlayIdleFishing() { Play("IdleFishing"); }
    void PlayReelHook() { Play("ReelHook"); }
    // Shares the ReelHook state, so both actions look the same.
    void PlayNudge() { PlayReelHook(); }
    void PlayPull() { Play("Pull"); }
    void PlayCastRod() { Play("CastRod"); }

private:
    void Play(std::string_view state) const {
        // Looked up at each call; without an animator the action does nothing.
        if (const auto animator = GetComponent<host::Animator>()) animator->Play(state);
    }
};

}  // namespace Game
