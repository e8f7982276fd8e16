/*
 * Ties each field of a mix and of its groups to the name it goes by in the fields.
 */
#include "game/world/AnimationMixingData.h"

namespace Game {

void AnimationMixingData::AnimationGroup::Describe(host::Fields& field) {
    field("groupName", _groupName);
    field("aniCharacter", _aniCharacter);
    field("enableAniRod", _enableAniRod);
    field("aniRod", _aniRod);
    field("IKWeight", _IKWeight);
}

void AnimationMixingData::Describe(host::Fields& field) {
    field("animationGroups", _animationGroups);
}

}  // namespace Game
