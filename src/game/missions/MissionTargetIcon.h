/*
 * Shows a marker above a target and keeps it bobbing until it is turned off. TurnOnTarget can be
 * called again for another target without TurnOffTarget in between, since it ends the running
 * tween itself.
 */
#pragma once

#include "host/tween/TransformTweens.h"

namespace Game {

// A marker in the world that bobs above a target.
class MissionTargetIcon : public host::Component {
public:
    void Describe(host::Fields& field) override {
        field("targetArrow", _targetArrow);
        field("duration", _duration);
        field("heightOffset", _heightOffset);
        field("punchUp", _punchUp);
    }

    void TurnOnTarget(const host::Transform& target) {
        GetObject().SetActive(true);
        // The old tween would go on writing the arrow's height, so it ends before the arrow is
        // placed anew.
        _targetTween.Kill();
        _targetArrow->SetPosition(target.Position() + host::kUp * _heightOffset);
        // Relative makes _punchUp a distance, not a height: over a target at height 2, the
        // defaults start the arrow at 6 and swing it between 6 and 7 without end.
        _targetTween = TweenPositionY(*_targetArrow, _punchUp, _duration)
                           .Relative()
                           .SetLoops(-1, host::LoopType::Yoyo)
                           .SetEase(host::Ease::Linear);
    }

    void TurnOffTarget() {
        _targetTween.Kill();
        GetObject().SetActive(false);
    }

private:
    host::Ref<host::Transform> _targetArrow;
    float _duration = 0.5f;
    float _heightOffset = 4;
    float _punchUp = 1;
    host::Tween _targetTween;
};

}  // namespace Game
