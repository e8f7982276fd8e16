/*
 * Picking up an item runs the collection action first, then the caller's callback, and switches
 * the object off last.
 */
#include "game/missions/ItemCollectionMinigame.h"

namespace Game {

void ItemCollectionMinigame::InteractFunction(std::function<void()> doneInteract) {
    if (_actionCollection) _actionCollection();
    if (doneInteract) doneInteract();
    DoneCollection();
}

void ItemCollectionMinigame::DoneCollection() {
    GetObject().SetActive(false);
}

}  // namespace Game
