/*
 * Poses an angler with a fish and puts random remarks on a label. The talking methods all end in
 * SayOneOf, which draws from the list it is handed; the fish's rarity picks that list and decides
 * whether the catch is also posted as an event. Nothing is kept between calls.
 */
#include "game/fishing/ShowOff.h"

#include <span>

#include "game/data/Events.h"
#include "game/data/FishData.h"
#include "game/fishing/FishingStreak.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "host/scene/Scene.h"
#include "host/ui/WorldText.h"
#include "kivro/extensions/ExtensionsCollection.h"

namespace Game {
namespace {

using Lines = std::span<const char* const>;

constexpr const char* kPlainRemarks[] = {"Oke", "Good!", "Ugly", "Poor!"};
constexpr const char* kProudRemarks[] = {"Wowww", "Amazing!", "Excellent!", "Nice", "Great!", "Wonderful!"};
// Exclaim is not told which fish was caught, so these lines must not name one.
constexpr const char* kExclamations[] = {
    "Whoa! A rare catch!",
    "No way! You actually caught that?!",
    "Talk about luck!",
    "I've been after that one for weeks!",
    "That fish... I've only seen it in books!",
    "You just made fishing history!",
    "Now that’s what I call fishing skill!",
    "If I caught that, I'd retire on the spot!",
};

void SayOneOf(FishingStreak& label, Lines lines) {
    label.streak->SetColor(host::kWhite);
    label.streak->SetText(Kivro::ExtensionsCollection::GetRandom(lines));
    // Comes last, when the label already has its new colour and text.
    label.AINotice();
}

}  // namespace

void ShowOff::HoldUp(Character& character, const FishData& fish) {
    character.HoldingFish(fish);
    character.animator->SetState(CharacterAnimator::kHoldingFish);
    character.animator->SetHoldingFish(fish.size == FishSize::Small ? 1 : 0);
}

void ShowOff::Remark(FishingStreak& label, const FishData& fish) {
    // Relies on the order of FishRarity: Epic itself already counts as proud.
    SayOneOf(label, fish.rality < FishRarity::Epic ? Lines(kPlainRemarks) : Lines(kProudRemarks));
}

void ShowOff::Boast(FishingStreak& label, const FishData& fish, host::Transform& angler) {
    Remark(label, fish);
    if (fish.rality >= FishRarity::Legendary) Kivro::StaticBus<Event_AI_CatchBigFish>::Post({angler});
}

void ShowOff::Exclaim(FishingStreak& label) {
    SayOneOf(label, kExclamations);
}

}  // namespace Game
