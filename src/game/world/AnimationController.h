#pragma once

#include "game/world/AnimationMixingData.h"
#include "host/scene/Scene.h"

namespace host {
class Animator;
class IkChain;
class Renderer;
}  // namespace host

namespace Game {

// An animator's tool that shows how body, rod and arm move together: D plays the next group, and A the previous one.
class AnimationController : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void PlayNextAnimation() { Step(1); }
    void PlayPreviousAnimation() { Step(-1); }
    void TriggerCastRodIKEvent();
    // Takes every renderer below the rod's holder for the rod's.
    void Load();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void FindRodParts();
    int GroupCount() const;
    void LoadFirstValidGroup();
    void Step(int by);
    void PlayCurrentGroup();
    void PlayRod(const AnimationMixingData::AnimationGroup& group);
    void BlendArmTo(float weight);

    std::vector<host::Ref<host::Renderer>> _renderers;
    host::Ref<host::Animator> _animatorCharacter;
    host::Ref<host::SceneObject> _objectPivotRod;
    std::shared_ptr<AnimationMixingData> _animationMixData;

    host::Ref<host::Animator> _animatorRod;
    host::Ref<host::IkChain> _ccdik;
    int _currentGroupIndex = 0;
    host::RoutineHandle _weightBlend;
};

}  // namespace Game
