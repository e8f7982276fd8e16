#pragma once

#include "game/world/InteractObject.h"

namespace Game {

// One of the things that a collection minigame asks the player to pick up.
class ItemCollectionMinigame : public InteractObject {
public:
    void InteractFunction(std::function<void()> doneInteract) override;
    std::string GetTitleInteract() const override { return "Collect"; }

    void InitItemStart(std::function<void()> collectionAction) { _actionCollection = std::move(collectionAction); }
    void DoneCollection();

private:
    friend class CollectionMinigameMission;

    std::function<void()> _actionCollection;
};

}  // namespace Game
