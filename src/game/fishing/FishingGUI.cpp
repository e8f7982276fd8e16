/*
 * Drives the player's view of a cast, from the swinging force slider to the fight on the reel and
 * the banner for the catch. ForceLooping starts the swing, Force halts it and reads the strength,
 * and CastForceNotice then rates the value left on the slider, so they must run in that order.
 * StartFishingBattle sets the bar and the fish moving, and OnFrame fills or drains the progress
 * until it reaches an end, posts the outcome and calls Stop. Stop also clears the flags, routines
 * and movements that the stages share, so a later cast starts from rest.
 */
#include "game/fishing/FishingGUI.h"

#include "game/data/DisplayNames.h"
#include "game/data/FactorySFX.h"
#include "game/data/FishData.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingUltilities.h"
#include "game/screens/MainGUI.h"
#include "game/screens/UIPointerClick.h"
#include "game/screens/UIPointerDrag.h"
#include "game/tutorial/IDButtonManager.h"
#include "host/content/Localization.h"
#include "host/core/Text.h"
#include "host/scene/Scene.h"
#include "host/tween/Sequence.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/UiTweens.h"
#include "kivro/audio/AudioManager.h"
#include "kivro/vibration/Vibration.h"

namespace Game {
namespace {

using namespace host;
using Kivro::AudioManager;
using Kivro::StaticBus;
using Kivro::Vibration;
using Kivro::VibrationType;

constexpr float kFullForce = 7.5f;
constexpr float kSweepSeconds = 1;
constexpr float kPerfectAbove = 0.925f;
// The limits are inclusive and must rise from row to row, because the rating is found by binary
// search. The last must be 1, or a full slider would find no row.
constexpr struct Rating {
    float upTo;
    std::string_view text;
    Color color;
} kRatings[] = {{0.25f, "Meh !!!", {1, 0, 0, 1}},
                {0.5f, "Fine", kWhite},
                {kPerfectAbove, "Good !", kWhite},
                {1, "Perfect !!!", {0, 1, 0, 1}}};
constexpr float kRatingRise = 100;
constexpr float kRatingRiseSeconds = 2;
constexpr float kSliderLingerSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kQuickFadeSeconds = 0.2f;

// The fight is lost at 0 and won at 1, so a player who never covers the fish has 0.3 of a bar to
// lose, while a win needs another 0.7.
constexpr float kStartingProgress = 0.3f;
// The bar's share of the track with full control.
constexpr float kWidestBar = 0.7f;
// The share of the fish's icon that the bar must cover.
constexpr float kCoveredShare = 0.65f;
// Keeps the fish's moves longer than zero seconds when the three resiliences add up to nothing or
// less.
constexpr float kLeastResilience = 0.01f;
// The power that takes a whole bar of progress away each second.
constexpr float kPowerScale = 1000;
// The fish's targets lie from -250 to 250, so the longest possible dart is 500.
constexpr int kFishRange = 250;
constexpr float kShortestDart = 50;
// For no distance and for the whole range, times the resilience.
constexpr Vec2 kDartSeconds{2, 5};
// The knob covers this share of a turn of 150 degrees each second, and at most the whole turn in a frame.
constexpr float kKnobTurn = 150;
constexpr float kKnobSharpness = 5;
constexpr Vec2 kThrobSeconds{0.15f, 0.3f};

// Indexed by the rank of the rarity, as is the colors field.
constexpr std::string_view kRarityColors[] = {"#FFFFFF", "#00FF00", "#00FFFF", "#FF69B4",
                                              "#FFD700", "#FF5656", "#FF5D00"};

// Fades in, stays, fades out.
struct Flash {
    float fadeSeconds;
    float holdSeconds;
};
// On screen for 3.5 seconds in all, as the fade counts twice.
constexpr Flash kBaitFlash{0.25f, 3};
constexpr Flash kResultFlash{0.15f, 1.6f};

void Show(CanvasGroup& group) {
    group.SetAlpha(1);
    group.GetObject().SetActive(true);
}

// Alpha goes back to 1 once the group is hidden, so that merely activating it later makes it
// visible.
Tween FadeAway(CanvasGroup& group, float seconds) {
    return TweenAlpha(group, 0, seconds).SetEase(Ease::Linear).OnComplete(group, [&group] {
        group.GetObject().SetActive(false);
        group.SetAlpha(1);
    });
}

// Alpha drops to 0 before the group is activated, so it can't appear at full strength ahead of its
// fade.
Tween Play(Flash flash, CanvasGroup& group) {
    group.SetAlpha(0);
    group.GetObject().SetActive(true);
    return Sequence(group)
        .Append(TweenAlpha(group, 1, flash.fadeSeconds))
        .AppendInterval(flash.holdSeconds)
        .Append(TweenAlpha(group, 0, flash.fadeSeconds))
        .OnComplete(group, [&group] { group.GetObject().SetActive(false); });
}

// Keeps one tween at a time on a property. Without the kill, an older fade could go on writing
// alpha, or hide a group that has just been shown again.
void Replace(Tween& running, Tween next) {
    std::exchange(running, std::move(next)).Kill();
}

}  // namespace

void FishingGUI::Describe(Fields& field) {
    field("controller", controller);
    field.Required("castButton", _castButton);
    field.Required("castForceSlider", _castForceSlider);
    field.Required("castForceNotice", _castForceNotice);
    field.Required("baitNotice", _baitNotice);
    field.Required("stopFishing", _stopFishing);

    field.Required("fishing", _fishing);
    field.Required("progress", _progress);
    field.Required("bar", _bar);
    field.Required("fish", _fish);
    field.Required("reelButton", _reelButton);
    field("moveTime", _moveTime);

    field.Required("result", _result);
    field.Required("resultNotice", _resultNotice);
    field.Required("resultIcon", _resultIcon);
    field.Required("lighting", _lighting);
    field("colors", colors);
    // ResultNotice uses one rank to index both lists, so a shorter list here would be read past
    // its end.
    field.Check(colors.size() == std::size(kRarityColors), "colors", "needs one colour for each rarity");
}

void FishingGUI::ShowCastButton(bool show) const {
    _castButton->GetObject().SetActive(show);
}

void FishingGUI::ForceLooping() {
    _isFishing = false;
    // A fade left from the last cast hides the slider when it ends. It is brought to that end
    // before Show, or it would hide the new swing.
    _sliderFade.Complete();
    Show(*_castForceSlider->GetComponent<CanvasGroup>());
    _castForceNotice->GetObject().SetActive(false);
    RestartRoutine(_forceLoop, SweepForce());
}

// Stopping the sweep leaves the slider where the player let go, which CastForceNotice reads
// afterwards. A slider value of 0.8 gives a force of 6.
float FishingGUI::Force() {
    _isFishing = true;
    _forceLoop.Stop();
    return _castForceSlider->GetValue() * kFullForce;
}

void FishingGUI::CastForceNotice() {
    RectTransform& label = RectTransform::Of(*_castForceNotice);
    label.GetObject().SetActive(true);
    // The previous rise left the label higher up, so each one starts again from the position noted
    // on the first frame.
    label.SetAnchoredPosition(noticePos);
    Replace(_ratingRise, TweenAnchoredPosition(label, noticePos + Vec2(0, kRatingRise), kRatingRiseSeconds));
    Replace(_sliderFade,
            FadeAway(*_castForceSlider->GetComponent<CanvasGroup>(), kFadeSeconds).SetDelay(kSliderLingerSeconds));

    const float value = _castForceSlider->NormalizedValue();
    // Takes the first row whose limit is not below the value: 0.5 is still "Fine", 0.6 is "Good !"
    // and 0.95 is "Perfect !!!".
    const Rating& rating = *std::ranges::lower_bound(kRatings, value, {}, &Rating::upTo);
    _castForceNotice->SetText(std::string(rating.text));
    _castForceNotice->SetColor(rating.color);
    if (value <= kPerfectAbove) return;
    Vibration::Vibrate(VibrationType::ImpactLight);
    AudioManager::Play(FactorySFX::castPerfect());
}

void FishingGUI::BaitNotice() {
    Replace(_baitFade, Play(kBaitFlash, *_baitNotice));
}

void FishingGUI::StartFishingBattle(float control, float rodResilience, float baitResilience, float fishResilience,
                                    float power) {
    _fishing->GetObject().SetActive(true);
    _fishing->SetBlocksPointer(true);
    Replace(_panelFade, TweenAlpha(*_fishing, 1, kFadeSeconds).From(0));
    _progress->SetValue(kStartingProgress);
    targetPower = power;
    // The resiliences are percentages that add up: 50, 30 and 20 give 1, which leaves the dart
    // times unscaled. A higher sum makes the fish slower.
    resilience = std::max((rodResilience + fishResilience + baitResilience) / 100, kLeastResilience);
    _startFishing = true;

    const float trackWidth = _bar->ParentRect()->Size().x;
    _bar->SetAnchoredPosition({});
    // On a track of 1000 with a base width of 200, a control of 0.5 gives Lerp(200, 700, 0.5), a
    // bar of 450. The limit below is then 275 to either side of the centre. It has to follow the
    // resize, and MoveBar divides by it.
    _bar->SetSize(Axis::Horizontal, Lerp(baseBarWidth, trackWidth * kWidestBar, control));
    xLimit = (trackWidth - _bar->Size().x) / 2;
    MoveBar(-xLimit);
    StartRoutine(MoveFishRandomly());
}

void FishingGUI::ResultNotice(const CaughtFish& data, std::string_view notice) {
    const auto rank = static_cast<size_t>(data.rality);
    const std::string fish = fmt::format("<color={}>{}</color>", kRarityColors[rank], FishDisplayName(data.fishName));
    const std::string caught = ReplaceAll(Localization::Translate("fishing_caught"), "{FISH}", fish);
    _resultNotice->SetText(ReplaceAll(caught, "{WEIGHT}", fmt::format("{}", data.weight)));
    _resultNotice->GetTransform().Child(0).GetComponent<Text>()->SetText(std::string(notice));
    // When no species matches, the icon keeps the sprite it already has.
    if (const auto species = FishingUltilities::GetFishByName(data)) _resultIcon->SetSprite(species->sprite);
    _resultIcon->SetNativeSize();
    _lighting->SetColor(colors[rank]);
    Replace(_resultFade, Play(kResultFlash, *_result));
}

// Ends whichever stage is running, the swing as well as the fight. The movements of fish and bar
// are tweens, so they are killed separately from the routines that started them.
void FishingGUI::Stop() {
    _isFishing = _startFishing = false;
    StopAllRoutines();
    AudioManager::StopSingleAudio();
    _fishMove.Kill();
    _barMove.Kill();
    _stopFishing->GetObject().SetActive(false);
    _fishing->SetBlocksPointer(false);  // The fading reel lies over the cast button.
    Replace(_panelFade, FadeAway(*_fishing, kFadeSeconds));
    Replace(_sliderFade, FadeAway(*_castForceSlider->GetComponent<CanvasGroup>(), kQuickFadeSeconds));
}

void FishingGUI::OnFirstFrame() {
    _castForceSlider->GetObject().SetActive(false);
    _fishing->GetObject().SetActive(false);
    // The label's place and the bar's width are noted before any cast, since ratings move the one
    // and fights resize the other.
    noticePos = RectTransform::Of(*_castForceNotice).AnchoredPosition();
    baseBarWidth = _bar->Size().x;
    _reelButton->eventDown.Add(*this, [this] { Reel(true); });
    _reelButton->eventUp.Add(*this, [this] { Reel(false); });
    _stopFishing->onClick.Add(this, &FishingGUI::StopFishing);
    StaticBus<Event_Fishing_Start>::Subscribe(this, &FishingGUI::OnBobberLanded);

    if (const auto registry = IDButtonManager::instance()) {
        registry->InitButtonReel(_reelButton->GetTransform());
        registry->InitButtonCastFishing(_castButton->GetTransform());
    }
}

void FishingGUI::OnFrame() {
    if (!IsReeling()) return;
    const bool isOnFish = IsBarOnFish();
    // With a base speed of 0.3 and a power of 100, covering the fish gains 0.2 a second and
    // missing it costs 0.3. Once power reaches 1000 times the base speed, covering the fish gains
    // nothing.
    const float gain = isOnFish ? baseProgressSpd - targetPower / kPowerScale : -baseProgressSpd;
    _progress->SetValue(Clamp01(_progress->GetValue() + gain * Time::Delta()));
    if (isOnFish) Throb();

    if (_progress->GetValue() >= 1) {
        StaticBus<Event_Fishing_Success>::Post();
        Log::Info("<color=green>===== Fishing Success =====</color>");
        Stop();
    } else if (_progress->GetValue() <= 0) {
        StaticBus<Event_Fishing_Failure>::Post();
        Log::Info("<color=red>===== Fishing Failure =====</color>");
        Stop();
    }
}

void FishingGUI::OnBobberLanded(const Event_Fishing_Start& event) {
    event.canFishing ? _stopFishing->GetObject().SetActive(true) : Scene::Find<MainGUI>()->FadeIn();
}

void FishingGUI::StopFishing() {
    MainGUI& hud = *Scene::Find<MainGUI>();
    hud.FadeIn();
    hud.SetHoldingRod();
    controller->DisableFishing();
}

// Runs up for a second and down for a second, with one sound for each round trip, until Force or
// Stop ends it. The value is set before each wait and only while the leg has time left, so the
// slider stays between 0 and 1.
Routine FishingGUI::SweepForce() {
    for (;;) {
        AudioManager::Play(FactorySFX::castMove());
        for (const float from : {0.0f, 1.0f}) {
            float elapsed = 0;
            while (elapsed < kSweepSeconds) {
                _castForceSlider->SetValue(Lerp(from, 1 - from, elapsed / kSweepSeconds));
                co_await NextFrame();
                elapsed += Time::Delta();
            }
        }
    }
}

void FishingGUI::Reel(bool isHeld) {
    // A finger that lifts after the fight must not start the sound again.
    if (!IsReeling()) return;
    // Letting go is a move too: the bar runs back to the left end from wherever it is.
    MoveBar(isHeld ? xLimit : -xLimit);
    RestartRoutine(_knobSpin, SpinKnob(isHeld ? -1 : 1));
    AudioManager::PlaySingle(FactorySFX::reelings().at(0), true);
}

void FishingGUI::MoveBar(float target) {
    // Scales the time by the distance so that the speed is constant. The whole way of twice xLimit
    // takes _moveTime, and from the centre to one end takes half of it.
    const float seconds = _moveTime * std::abs(target - _bar->AnchoredPosition().x) / (2 * xLimit);
    Replace(_barMove, TweenAnchoredPosition(*_bar, Axis::Horizontal, target, seconds).SetEase(Ease::Linear));
}

Routine FishingGUI::SpinKnob(float direction) {
    for (;;) {
        // A frame of 0.02 seconds turns the knob by 15 degrees. From 0.2 seconds upwards the clamp
        // holds it at 150.
        const float degrees = direction * kKnobTurn * Clamp01(kKnobSharpness * Time::Delta());
        _reelButton->GetTransform().Child(0).Rotate({0, 0, degrees});
        co_await NextFrame();
    }
}

Routine FishingGUI::MoveFishRandomly() {
    for (;;) {
        const float from = _fish->AnchoredPosition().x;
        float to = from;
        while (std::abs(to - from) < kShortestDart) to = static_cast<float>(Random().Integer(-kFishRange, kFishRange));
        // A dart from 0 to 250 is half of the range, so it takes 3.5 seconds times the resilience.
        const float seconds = resilience * Lerp(kDartSeconds.x, kDartSeconds.y, std::abs(to - from) / (2 * kFishRange));
        _fishMove = TweenAnchoredPosition(*_fish, Axis::Horizontal, to, seconds).SetEase(Ease::InOutSine);
        co_await _fishMove;
    }
}

bool FishingGUI::IsBarOnFish() const {
    // The middle 65 percent of the icon has to lie inside the bar. With a bar of 450 and a fish of
    // 100 the centres may be just under 192.5 apart. A bar narrower than that middle part never
    // counts as on the fish.
    const float reach = (_bar->Size().x - kCoveredShare * _fish->Size().x) / 2;
    return std::abs(_bar->AnchoredPosition().x - _fish->AnchoredPosition().x) < reach;
}

// Called only while the bar covers the fish, so the timer stands still in between. After each
// pulse a new random gap is drawn, which keeps the rhythm uneven.
void FishingGUI::Throb() {
    logTimer += Time::Delta();
    if (logTimer < nextLogTime) return;
    Vibration::Vibrate(Random().Value() <= 0.5f ? VibrationType::ImpactLight : VibrationType::ImpactMedium);
    logTimer = 0;
    nextLogTime = Random().Real(kThrobSeconds.x, kThrobSeconds.y);
}

}  // namespace Game
