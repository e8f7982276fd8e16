/*
 * Shows a label at full strength for a second and fades it over the next, with SetStreak first
 * filling in the stored streak; it starts out invisible.
 */
#include "game/fishing/FishingStreak.h"

#include "game/data/DataFishing.h"
#include "host/scene/Scene.h"
#include "host/tween/ValueTween.h"
#include "host/ui/WorldText.h"

namespace Game {

void FishingStreak::Describe(host::Fields& field) {
    field.Required("streak", streak);
}

void FishingStreak::SetStreak() {
    streak->SetText(std::to_string(DataFishing::streak()));
    AINotice();
}

void FishingStreak::AINotice() {
    constexpr float kShowSeconds = 1;
    constexpr float kFadeSeconds = 1;
    // A fade left from an earlier showing would go on dimming the new text.
    _fade.Kill();
    streak->SetAlpha(1);
    _fade = TweenProperty(*streak, &host::WorldText::GetColor, &host::WorldText::SetColor,
                          streak->GetColor().WithAlpha(0), kFadeSeconds)
                .SetDelay(kShowSeconds);
}

// Without the kill, a waiting fade would still write its own colors to the label later.
void FishingStreak::Hide() {
    _fade.Kill();
    streak->SetAlpha(0);
}

void FishingStreak::OnCreate() {
    streak->SetAlpha(0);
}

}  // namespace Game
