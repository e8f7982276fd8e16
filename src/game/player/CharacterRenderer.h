#pragma once

#include "host/scene/Component.h"

namespace Game {

// Picks which of a body's outfits shows. Any body but the player's starts in a random one.
class CharacterRenderer : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void SetRandomSkin();
    void SetSkin(int id);

    bool isPlayer = false;
    std::vector<host::Ref<host::SceneObject>> skins;

private:
    void OnFirstFrame() override;
};

}  // namespace Game
