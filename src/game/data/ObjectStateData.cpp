/*
 * Gives the unlock flag its field name, "isUnlocked".
 */
#include "game/data/ObjectStateData.h"

#include "host/content/Fields.h"

namespace Game {

void ObjectStateData::Describe(host::Fields& field) {
    field("isUnlocked", _isUnlocked);
}

}  // namespace Game
