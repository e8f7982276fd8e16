#pragma once

#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {
class WorldText;
}

namespace Game {

// A short-lived text beside an angler: the player's streak, or somebody else's remark.
class FishingStreak : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void SetStreak();
    // Shows whatever the label reads.
    void AINotice();
    // Takes a showing text away at once.
    void Hide();

    host::Ref<host::WorldText> streak;

private:
    void OnCreate() override;

    host::Tween _fade;
};

}  // namespace Game
