#pragma once

#include <vector>

#include "host/content/Assets.h"

namespace Game {

// The combinations of body clip, rod clip and arm weight that the animation preview steps through.
class AnimationMixingData : public host::Asset {
public:
    // One combination. A clip is given by its name, which is empty for none.
    class AnimationGroup {
    public:
        void Describe(host::Fields& field);

        const std::string& GetGroupName() const { return _groupName; }
        const std::string& GetAniCharacter() const { return _aniCharacter; }
        bool IsAniRodEnabled() const { return _enableAniRod; }
        const std::string& GetAniRod() const { return _aniRod; }
        float GetIKWeight() const { return _IKWeight; }

    private:
        std::string _groupName;
        std::string _aniCharacter;
        bool _enableAniRod = true;
        std::string _aniRod;
        // The name is the game design's own.
        float _IKWeight = 0;  // NOLINT(bugprone-reserved-identifier)
    };

    void Describe(host::Fields& field) override;

    const std::vector<AnimationGroup>& GetAnimationGroups() const { return _animationGroups; }

private:
    std::vector<AnimationGroup> _animationGroups;
};

}  // namespace Game
