/*
 * Turns a journey into a tween of the copy's position. Spawn goes in local space from a computed
 * start to the place where the copy was put, while Return goes in world space from wherever the
 * copy has got to.
 */
#include "kivro/effects/LCollectStepActionMove.h"

#include "host/tween/TransformTweens.h"
#include "kivro/extensions/ExtensionsRectTransform.h"

namespace Kivro {

void LCollectStepActionMove::Describe(host::Fields& field) {
    LCollectStepAction::Describe(field);
    field("journey", _journey);
    field("startAtCenter", _startAtCenter);
    field("startOffset", _startOffset);
}

host::Tween LCollectStepActionMove::GetTween(LCollectItem& item) const {
    if (_journey == Journey::Return) return host::TweenPosition(item.GetTransform(), EndOf(item), _timing.duration);
    return host::TweenPosition(item.GetTransform(), EndOf(item), _timing.duration, host::Space::Local)
        .From(StartOf(item));
}

host::Vec3 LCollectStepActionMove::StartOf(const LCollectItem& item) const {
    if (_journey == Journey::Return) return item.GetTransform().Position();
    if (_startAtCenter) return {};
    return EndOf(item) + _startOffset * ExtensionsRectTransform::GetUnitPerPixel(item.rectTransform());
}

host::Vec3 LCollectStepActionMove::EndOf(const LCollectItem& item) const {
    // The end is read once, when the step is applied, so a destination that moves later is not
    // followed.
    return _journey == Journey::Return ? item.destination().position() : item.GetTransform().LocalPosition();
}

}  // namespace Kivro
