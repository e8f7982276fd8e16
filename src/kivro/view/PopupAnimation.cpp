/*
 * Fits an animation's tween into its share of the popup's opening.
 */
#include "kivro/view/PopupAnimation.h"

#include "kivro/view/Popup.h"
#include "kivro/view/SequencePlacement.h"

namespace Kivro {

void PopupAnimation::Describe(host::Fields& field) {
    field("durationRange", _durationRange);
}

void PopupAnimation::Apply(Popup& popup, const host::Sequence& sequence) {
    constexpr float kShortestDuration = 0.01f;
    const host::Vec2 times = _durationRange * popup.openDuration();
    // With a 0.2 s opening, shares 0.25 and 0.75 start it at 0.05 s for 0.1 s.
    InsertOrJoin(sequence, times[0], GetTween(popup, std::max(times[1] - times[0], kShortestDuration)));
}

}  // namespace Kivro
