/*
 * Lists a landed fish's fields by name, so that DataFishing can describe its bag.
 */
#include "game/data/CaughtFish.h"

#include "host/content/Fields.h"

namespace Game {

void CaughtFish::Describe(host::Fields& field) {
    field("fishName", fishName);
    field("size", size);
    field("rality", rality);
    field("weight", weight);
    field("price", price);
}

}  // namespace Game
