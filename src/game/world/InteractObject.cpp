/*
 * Ties the option's sprite to the name it is described under.
 */
#include "game/world/InteractObject.h"

#include "host/render/Sprite.h"

namespace Game {

void InteractObject::Describe(host::Fields& field) {
    field("spriteInteract", _spriteInteract);
}

}  // namespace Game
