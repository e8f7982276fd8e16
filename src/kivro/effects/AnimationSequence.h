#pragma once

#include "host/core/Enum.h"
#include "host/tween/Sequence.h"
#include "kivro/core/MonoCached.h"
#include "kivro/effects/AnimationSequenceStep.h"

namespace Kivro {

// An animation that content composes from steps.
//
//     AnimationSequence:
//       actionOnEnable: [Restart]
//       steps:
//         - AnimationSequenceStepTransformMove: {value: [0, 40, 0], duration: 0.5, ease: OutQuad}
//         - AnimationSequenceStepCanvasGroup: {addType: Join, alpha: 0, relative: false}
class AnimationSequence : public MonoCached {
public:
    enum class ActionOnEnable { Restart = 2, Complete = 4, PlayFoward = 8, PlayBackwards = 16 };
    enum class ActionOnDisable { Kill = 2, Pause = 4 };

    void Describe(host::Fields& field) override;

    // Builds it unless it is alive. The steps start from the values of that moment.
    const host::Sequence& sequence();
    // These do not build it.
    void Play() { _sequence.Play(); }
    void Restart() { _sequence.Restart(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void InitSequence();

    std::vector<std::unique_ptr<AnimationSequenceStep>> _steps;
    bool _isAutoKill = true;
    host::Flags<ActionOnEnable> _actionOnEnable;
    host::Flags<ActionOnDisable> _actionOnDisable;
    int _loopCount = 0;
    host::LoopType _loopType = host::LoopType::Restart;
    host::UpdateType _updateType = host::UpdateType::Frame;
    bool _isIndependentUpdate = false;
    float _delay = 0;

    host::Sequence _sequence;
};

}  // namespace Kivro
