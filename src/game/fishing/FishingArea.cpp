/*
 * Shows a zone's name on a label in the world for a few seconds and has it face the camera for
 * just that long.
 */
#include "game/fishing/FishingArea.h"

#include "game/data/DisplayNames.h"
#include "game/data/FishingZone.h"
#include "game/world/LookAtCamera.h"
#include "host/tween/ValueTween.h"
#include "host/ui/WorldText.h"

namespace Game {

void FishingArea::Describe(host::Fields& field) {
    field("fishingZone", fishingZone);
    field("nameText", _nameText);
}

void FishingArea::ShowZoneName() {
    constexpr float kFadeSeconds = 1;
    constexpr float kFadeOutTime = 3;
    if (!_nameText || !fishingZone) return;

    host::WorldText& label = *_nameText;
    const auto fadeTo = [&label](float alpha) {
        const auto alphaOf = [](const host::WorldText* text) { return text->GetColor().a; };
        return TweenProperty(label, alphaOf, &host::WorldText::SetAlpha, alpha, kFadeSeconds);
    };
    const host::Ref<LookAtCamera> facing = label.GetComponent<LookAtCamera>();
    facing->SetEnabled(true);
    label.SetText(DisplayName(*fishingZone));

    // A fade still running from an earlier call would go on changing the alpha, and would switch
    // the facing off too early.
    _fade.Kill();
    // Insert counts from the start of the sequence: the alpha reaches 1 after one second, holds
    // until 3 and is back at 0 at 4.
    _fade =
        host::Sequence(*this).Append(fadeTo(1).From(0)).Insert(kFadeOutTime, fadeTo(0)).OnComplete(*facing, [facing] {
            facing->SetEnabled(false);
        });
}

}  // namespace Game
