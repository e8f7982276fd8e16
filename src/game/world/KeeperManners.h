#pragma once

#include "host/scene/Scene.h"

namespace host {
class Animator;
}

namespace Game {

// Brings a shopkeeper to life: they turn to a player who comes near, wave them over, and chat once they have arrived.
class KeeperManners : public host::Component {
public:
    void Describe(host::Fields& field) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Turn(host::Quat facing);

    // The body, which is what turns.
    host::Ref<host::Animator> _animator;
    // Farther from the player than this, the body is not animated.
    float _restDistance = 70;
    float _waveDistance = 18;
    float _talkDistance = 5;
    float _turnSharpness = 5;

    host::Ref<host::SceneObject> _customer;
};

}  // namespace Game
