/*
 * Gives every sound of the table its field name, in the order in which the members are declared.
 * Music, catch sounds and reeling sounds are lists and go in as whole vectors; the others are
 * single sounds.
 */
#include "game/data/FactorySFX.h"

namespace Game {

void FactorySFX::Describe(host::Fields& field) {
    field("bgms", _bgms);
    field("pullFish", _pullFish);
    field("castMove", _castMove);
    field("castPerfect", _castPerfect);
    field("fishingNotice", _fishingNotice);
    field("fishingFail", _fishingFail);
    field("waterDetect", _waterDetect);
    field("catchSfxByRank", _catchSfxByRank);
    field("reelings", _reelings);
    field("click", _click);
    field("clickBuy", _clickBuy);
    field("clickSell", _clickSell);
    field("step", _step);
    field("swim", _swim);
    field("jump", _jump);
}

}  // namespace Game
