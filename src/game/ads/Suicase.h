#pragma once

#include "host/scene/Template.h"

namespace Game {

// The reward suitcase in the world. It settles on the nearest surface and opens its screen when the player walks
// into it.
class Suicase : public host::Component {
public:
    static constexpr float kSnapReach = 100;

    void Describe(host::Fields& field) override { field("view", view); }

    void SnapToGround();

    host::AssetRef<host::Template> view;

private:
    void OnFirstFrame() override { SnapToGround(); }
    void OnTriggerEnter(host::Collider& other) override;
};

}  // namespace Game
