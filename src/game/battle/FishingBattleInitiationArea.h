#pragma once

#include "game/world/InteractObject.h"

namespace Game {

// The spot where the player starts a fishing battle.
class FishingBattleInitiationArea : public InteractObject {
public:
    // Hides the spot as well.
    void InitZoneStart(std::function<void()> startAction);
    // Shows the spot and points the player to it.
    void ResetArea();

    void InteractFunction(std::function<void()> doneInteract) override;
    std::string GetTitleInteract() const override { return "Start"; }

private:
    std::function<void()> _startAction;
};

}  // namespace Game
