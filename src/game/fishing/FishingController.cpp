#include "game/fishing/FishingController.h"

#include "game/ads/AdsHelper.h"
#include "game/ads/AdsManager.h"
#include "game/ads/LogHelper.h"
#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/FactoryBait.h"
#include "game/data/FactoryFish.h"
#include "game/data/FactoryPrefab.h"
#include "game/data/FactoryRod.h"
#include "game/data/FactorySFX.h"
#include "game/data/FishingZone.h"
#include "game/fishing/CastAligner.h"
#include "game/fishing/Fish.h"
#include "game/fishing/FishingArea.h"
#include "game/fishing/FishingGUI.h"
#include "game/fishing/FishingLine.h"
#include "game/fishing/FishingNoticeLookAtCamera.h"
#include "game/fishing/FishingRodTarget.h"
#include "game/fishing/FishingStreak.h"
#include "game/fishing/FishingUltilities.h"
#include "game/missions/DataMission.h"
#include "game/missions/MissionStepData.h"
#include "game/player/CharacterAnimator.h"
#include "game/player/CharacterCamera.h"
#include "game/player/CharacterControl.h"
#include "game/player/Player.h"
#include "game/player/PlayerControl.h"
#include "game/player/PlayerGUI.h"
#include "game/screens/BuffOption.h"
#include "game/screens/InventoryGUI.h"
#include "game/screens/MainGUI.h"
#include "game/screens/TreasureChestView.h"
#include "game/screens/UIPointerClick.h"
#include "game/screens/UIPointerDrag.h"
#include "game/tutorial/TutorialManager.h"
#include "game/world/GameMaster.h"
#include "game/world/Island.h"
#include "game/world/TimeManager.h"
#include "game/world/WeatherManager.h"
#include "host/tween/TransformTweens.h"
#include "kivro/audio/AudioManager.h"
#include "kivro/vibration/Vibration.h"
#include "kivro/view/View.h"

namespace Game {
namespace {

using namespace host;
using Kivro::AudioManager;
using Kivro::StaticBus;
using PlayerState = Player::PlayerState;

constexpr float kZoomSeconds = 0.75f;
// A cast stronger than this shortens the wait by that many percent.
constexpr float kStrongCast = 5;
constexpr float kStrongCastLure = 5;

constexpr Vec2i kChestSeconds{120, 180};
// The species whose numbers a chest fights with.
constexpr size_t kChestStandIn = 2;
// The chain that teaches bait. Nobody is reminded of bait before it.
constexpr std::string_view kBaitChain = "MissionChain_1_3";

constexpr float kSlackSag = 1.1f;
constexpr float kSlackSeconds = 0.25f;
constexpr float kTautSeconds = 0.5f;
constexpr float kGiveUpSeconds = 0.75f;
constexpr float kBaitResilience = 5;

// How far below the bobber a catch starts its way up, and one that is revealed.
constexpr float kCatchDepth = 3;
constexpr float kRevealDepth = 5;
constexpr float kSpinGrowSeconds = 0.5f;
constexpr float kCameraFlightSeconds = 1;
constexpr float kEpicRevealSeconds = 2;
constexpr float kMythicalRevealSeconds = 3;
// A fanfare of catchSfxByRank for each rarity.
constexpr size_t kSoundRanks[] = {0, 0, 0, 1, 2, 3, 3};

// The landed fish of a helped mission step after which the charm is offered.
constexpr int kCharmOfferCatch = 2;

constexpr float kFailSoundSeconds = 1.5f;
constexpr float kSulkSeconds = 1.5f;

void Jolt() {
    Kivro::Vibration::Vibrate(Kivro::VibrationType::ImpactHeavy);
}

Quat RandomYaw() {
    return Euler(0, Random().Real(0, 360), 0);
}

// Enters the fish in the book of records, and answers what there is to say about it.
std::string_view EnterRecord(const CaughtFish& fish) {
    const auto [best, isNew] = DataFishing::discoveredFish().try_emplace(fish.fishName, fish.weight);
    if (isNew) return "NEW !!!";
    if (fish.weight <= best->second) return "";
    best->second = fish.weight;
    return "High score !!!";
}

// Whether a screen is open that would hide the reel. The bag closes itself at a cast.
bool IsCoveredForGood() {
    const Ref<Kivro::View> screen = Scene::Find<Kivro::View>();
    return screen && !screen->IsClosed() && !screen->GetComponent<InventoryGUI>();
}

}  // namespace

void FishingController::Describe(Fields& field) {
    FishingLoop::Describe(field);
    field.Required("gui", gui);
    field.Required("aligner", _aligner);
    field.Required("notice", _notice);
    field.Required("streak", _streak);
    field.Required("charmBuffVfx", _charmBuffVfx);
    field.Required("chestPrefab", _chestPrefab);
    field("sea", _sea);
    field("missionToOpenBuffs", _missionToOpenBuffs);
    field("timeBaseFishing", timeBaseFishing);
    field("lureBonusByBuff", lureBonusByBuff);
}

void FishingController::EnableFishing() {
    ResetFishing();
    ShowTackle(true);
    _isHoldingRod = true;
    gui->ShowCastButton(true);
    SetUpRod(_curRodData);
}

void FishingController::DisableFishing() {
    _isHoldingRod = false;
    ResetFishing();
    ShowTackle(false);
    gui->ShowCastButton(false);
}

void FishingController::SetUpRod(std::shared_ptr<FishingRodData> rod) {
    _curRodData = std::move(rod);
    RigRod(*_curRodData);
}

void FishingController::EquipNewRod(std::shared_ptr<FishingRodData> rod, bool save) {
    _curRodData = rod;
    StaticBus<Event_GUI_EquipRod>::Post({rod});
    if (_isHoldingRod && !_isFishing) SetUpRod(rod);
    if (!save) return;
    rodData = rod;
    DataPlayer::EquipRod(*rod);
}

void FishingController::EquipNewBait(std::shared_ptr<BaitData> bait) {
    _curBaitData = bait;
    DataPlayer::EquipBait(bait->bait);
    StaticBus<Event_GUI_EquipBait>::Post({bait});
}

void FishingController::SetCharmBuff(bool value) {
    _charmBuff = value;
    _charmBuffVfx->SetActive(value);
}

// The equipment is settled before any first frame can ask for it.
void FishingController::OnCreate() {
    FishingLoop::OnCreate();
    player = GetComponentInParent<Player>();
    LoadSavedRod();
    LoadSavedBait();
}

void FishingController::OnFirstFrame() {
    _master = Scene::Find<GameMaster>();
    gui->castButton()->eventDragBegin.Add(this, &FishingController::BeginAim);
    gui->castButton()->eventDragEnd.Add(this, &FishingController::EndAim);
    StaticBus<Event_Fishing_Start>::Subscribe(this, &FishingController::StartFishing);
    StaticBus<Event_Fishing_Success>::Subscribe(this, &FishingController::Success);
    StaticBus<Event_Fishing_Failure>::Subscribe(this, &FishingController::Failure);
    StaticBus<Event_Mission_Step_Change>::Subscribe(this, &FishingController::MissionStepChange);
    StaticBus<Event_Mission_Done>::Subscribe(this, &FishingController::MissionStepDone);
    forcedCatch.Resume(_missionToOpenBuffs);
    StartRoutine(LandOwedFish());
}

void FishingController::LoadSavedRod() {
    rodData = FishingUltilities::GetRodByName(DataPlayer::currentRodData());
    if (!rodData) {
        rodData = FactoryRod::fishingRodConfig().at(0);
        DataPlayer::currentRodData() = rodData->rodName;
    }
    _curRodData = rodData;
}

void FishingController::LoadSavedBait() {
    _curBaitData = FactoryBait::baitConfigs().at(static_cast<size_t>(DataPlayer::currentBaitData()));
}

void FishingController::BeginAim() {
    if (!_isHoldingRod || _isFishing || _isAiming) return;
    _isAiming = _aligner->isAligning = true;
    gui->ForceLooping();
    LockPlayer(true);
    player->characterCamera->ZoomFocusCharacter(kZoomSeconds);
}

void FishingController::EndAim() {
    if (!std::exchange(_isAiming, false)) return;
    // The button has gone from under the finger, because the ground has gone from under the player.
    if (!gui->castButton()->GetObject().IsActive()) return ReadyRod();
    if (IsCoveredForGood()) return ReadyRod();

    player->characterCamera->ResetCamera();
    gui->ShowCastButton(false);
    CastRod();
}

void FishingController::CastRod() {
    _isFishing = true;
    gui->CastForceNotice();
    player->mainGUI->FadeOut();
    player->animator->PlayCastRod();
    LoadSavedBait();

    const float force = gui->Force();
    RestartRoutine(_stage, Throw(force));
    lureBonusByForce = force > kStrongCast ? kStrongCastLure : 0;
    AudioManager::Play(_curRodData->castSfx);
    if (!_itemPrepare && !_itemInit.IsRunning()) _itemInit = StartRoutine(PrepareChest());
}

Routine FishingController::PrepareChest() {
    co_await Seconds(static_cast<float>(Random().Integer(kChestSeconds.x, kChestSeconds.y)));
    _itemPrepare = true;
    Log::Info("Item is ready!");
}

void FishingController::StartFishing(const Event_Fishing_Start& event) {
    _aligner->isAligning = false;
    _fishingZone = ZoneOf(event.fishingZone);
    if (_curBaitData->bait == Bait::Empty && DataMission::CheckIdsMissionChainDone(kBaitChain)) gui->BaitNotice();
    _line->SetCurveHeight(kSlackSag, kSlackSeconds);
    if (!event.canFishing) return RestartRoutine(_stage, GiveUpCast());

    timeFishing = timeBaseFishing * (1 - (_curRodData->lure + lureBonusByForce + lureBonusByBuff) / 100);
    catchChest = _itemPrepare;
    _curFistData = catchChest ? FactoryFish::fishConfigs().at(kChestStandIn) : GetFishDataByMissionOrNot();
    RestartRoutine(_stage, _curFistData ? WaitForBite() : GiveUpCast());
}

std::shared_ptr<FishingZone> FishingController::ZoneOf(Ref<FishingArea> area) const {
    if (area && area->fishingZone) return area->fishingZone;
    return player->currentIsland && player->currentIsland->dock ? player->currentIsland->dock : _sea;
}

std::shared_ptr<FishData> FishingController::GetFishDataByMissionOrNot() {
    if (auto forced = forcedCatch.Choose(_fishingZone.get(), _charmBuff)) return forced;
    const Weather weather = _master ? _master->weatherManager()->CurrentWeather() : Weather::All;
    const FishTime time = _master ? _master->timeManager()->CurrentTime() : FishTime::All;
    return FishingUltilities::GetCaughtFish(_fishingZone.get(), *_curBaitData, *_curRodData, weather, time,
                                            /*log=*/true, /*isPlayer=*/true);
}

Routine FishingController::GiveUpCast() {
    co_await Seconds(kGiveUpSeconds);
    ReadyRod();
    gui->ShowCastButton(true);
}

Routine FishingController::WaitForBite() {
    _rodTarget->Patrolling(timeFishing, *_curFistData);
    if (timeFishing > 0) co_await Seconds(std::ceil(timeFishing));
    Fishing();
}

void FishingController::Fishing() {
    if (_curBaitData->bait != Bait::Empty) DataPlayer::UseBait(_curBaitData->bait);
    ShowBiteEffect();
    _line->SetCurveHeight(0, kTautSeconds);
    _notice->Enable();
    AudioManager::Play(FactorySFX::fishingNotice());
    player->animator->PlayCastHoldingAnimation();
    player->characterCamera->ZoomFocusCharacter(kZoomSeconds);
    player->mainGUI->FadeOut();
    gui->StartFishingBattle(_curRodData->control, _curRodData->resilience, kBaitResilience, _curFistData->resilience,
                            _curFistData->power);
    _rodTarget->StartMovementFloat();
    if (const auto tutorial = TutorialManager::instance()) tutorial->PlayReelFishTutorial();
}

void FishingController::ShowBiteEffect() {
    const FishRarity rarity = _curFistData->rality;
    if (rarity < FishRarity::Epic) return;
    _spin = FactoryPrefab::fishingSpins().at(RanksAboveEpic(rarity))->Instantiate();
    const Vec3 lift = rarity == FishRarity::Exotic ? Vec3() : kUp;
    _spin->GetTransform().SetPosition(_rodTarget->FloatPosition() + lift);
    if (rarity > FishRarity::Epic) player->characterCamera->ShakeCamera();
}

void FishingController::Success() {
    _rodTarget->StopMovement();
    _rodTarget->GetTransform().SetPosition(_rodTarget->FloatPosition());  // The middle of the bite effect.
    RestartRoutine(_stage, catchChest ? LandChest() : LandFish());

    StaticBus<Mission_Event_Bait>::Post({_curBaitData->bait});
    LoadSavedBait();
    StaticBus<Event_Fishing_Refresh_List_Fish>::Post();
    if (!catchChest) LogHelper::LogEventFishingSucces(*_curFistData);
    AdsHelper::ShowInterstitial("fishing_success");
}

// The chest is the player's once the reel is won: owed at once, it survives a kill during the pull or on its screen,
// and it is off the hook, so that a pull cut short brings up no second one.
Routine FishingController::LandChest() {
    DataPlayer::OweTreasure();
    _itemPrepare = false;
    _landing = _chestPrefab->Instantiate(_rodTarget->GetTransform().Position() - kUp * kCatchDepth, RandomYaw());
    co_await Pull(FishSize::Small);

    TreasureChestView::OfferOwed(*this);
    player->SetPlayerState(PlayerState::Default);
    FinishLanding(0);
}

// The fish, like a chest, is the player's once the reel is won: owed at once, it is landed even if a change of state
// cuts the reveal or the pull short (see ResetFishing), and at the next start if a kill does.
Routine FishingController::LandFish() {
    // One fish is owed at a time: one that a cut-short landing left to the next frame is landed first.
    if (KeepOwedFish(/*intoHands=*/false)) StaticBus<Event_Fishing_Refresh_List_Fish>::Post();
    Fish& fish = Fish::Create(_curFistData, _rodTarget->GetTransform().Position() - kUp * kCatchDepth, RandomYaw());
    DataFishing::OweFish(fish.record);
    _landing = fish.GetObject();
    if (_spin) TweenScale(_spin->GetTransform().Child(0), Vec3(fish.GetScaleFactor()), kSpinGrowSeconds);
    if (fish.record.rality >= FishRarity::Epic) co_await Reveal(fish);
    CountCatch();
    co_await Pull(fish.record.size);

    const size_t soundRank = kSoundRanks[static_cast<size_t>(fish.record.rality)];
    KeepOwedFish(/*intoHands=*/true);
    FinishLanding(soundRank);
}

Routine FishingController::Reveal(Fish& fish) {
    const FishRarity rarity = fish.record.rality;
    const float seconds = rarity >= FishRarity::Mythical ? kMythicalRevealSeconds : kEpicRevealSeconds;
    const float riseSeconds = seconds - kCameraFlightSeconds;
    const Vec3 surface = _rodTarget->GetTransform().Position();

    // The camera aims at where the fish will come up.
    fish.GetTransform().SetPosition(surface);
    player->characterCamera->FocusOnTarget(fish.GetTransform(), riseSeconds, kCameraFlightSeconds);
    TweenPositionY(fish.GetTransform(), surface.y, riseSeconds)
        .From(surface.y - kRevealDepth)
        .SetEase(Ease::OutSine)
        .OnComplete(*this, [this] { ReturnCamera(); });
    co_await Seconds(seconds);

    RemoveBiteEffect();
    ShowSpark(rarity);
    _spark->GetTransform().SetPosition(_spark->GetTransform().Position() + kUp);
}

Routine FishingController::Pull(FishSize size) {
    player->animator->FishingSuccess();
    Jolt();
    AudioManager::Play(FactorySFX::pullFish());
    return PullIn(_landing->GetTransform(), size);
}

void FishingController::CountCatch() {
    DataFishing::CoughtFish();
    _streak->SetStreak();
}

// Enters the fish owed in the records and the bag, counting it first if that was not done, and tells whoever listens.
// Answers whether there was one.
bool FishingController::KeepOwedFish(bool intoHands) {
    if (!DataFishing::fishOwed()) return false;
    if (!DataFishing::isOwedFishCounted()) CountCatch();
    const CaughtFish fish = *DataFishing::fishOwed();
    const std::string_view notice = EnterRecord(fish);
    DataFishing::BagOwedFish();

    if (intoHands) player->SetPlayerState(PlayerState::HoldingFish, &fish);
    gui->ResultNotice(fish, notice);
    if (const auto species = SpeciesOf(fish)) StaticBus<Mission_Event_FishingInfor>::Post({species});
    CountForcedCatch();
    return true;
}

// A fish won before the last run ended, by a kill even, is landed once every first frame is over, the missions' too;
// one whose landing was cut short, once the frame that cut it short is over.
Routine FishingController::LandOwedFish() {
    co_await NextFrame();
    if (KeepOwedFish(/*intoHands=*/false)) StaticBus<Event_Fishing_Refresh_List_Fish>::Post();
}

// That of this cast's catch, unless the fish was won in an earlier run.
std::shared_ptr<FishData> FishingController::SpeciesOf(const CaughtFish& fish) const {
    if (_curFistData && _curFistData->fishName == fish.fishName) return _curFistData;
    return FishingUltilities::GetFishByName(fish);
}

void FishingController::CountForcedCatch() {
    const bool offersCharm = forcedCatch.fishTime != 0 && forcedCatch.counter + 1 == kCharmOfferCatch && !_charmBuff;
    const Ref<const MissionStepData> step = forcedCatch.curStep();
    const bool wasForced = forcedCatch.CountLanded();
    if (offersCharm) StartRoutine(OfferCharmLater(step));
    if (wasForced) SetCharmBuff(false);
}

// A frame later the missions have weighed the catch, so that the charm is not offered for a step that it finished.
Routine FishingController::OfferCharmLater(Ref<const MissionStepData> step) {
    co_await NextFrame();
    if (step && forcedCatch.curStep() == step && !_charmBuff) OfferCharm();
}

// A helped step that is done needs the charm no more: its offer on the HUD goes with the help.
void FishingController::MissionStepDone(const Event_Mission_Done& event) {
    const bool wasHelped = event.missionStep && forcedCatch.curStep() == event.missionStep;
    forcedCatch.EndStep(event.missionStep);
    if (const Ref<AdsManager> ads = Scene::Find<AdsManager>(); wasHelped && ads) ads->BuffCharmDisable();
}

// The second HUD buff button offers the charm for the step that is being helped.
void FishingController::OfferCharm() {
    const Ref<AdsManager> ads = Scene::Find<AdsManager>();
    if (!ads || ads->buffOptions.size() < 2) return;
    ads->BuffCharmActive();
    ads->buffOptions[1]->OpenViewBuff(forcedCatch.curStep());
}

void FishingController::FinishLanding(size_t soundRank) {
    StaticBus<Event_Fishing_Refresh_List_Fish>::Post();
    AudioManager::Play(FactorySFX::catchSfxByRank().at(soundRank));
}

void FishingController::Failure() {
    DataFishing::FisingFailure();
    player->characterCamera->StopShaking();
    player->animator->FishingFailure();
    Jolt();
    RestartRoutine(_stage, LoseFish());
    player->mainGUI->FadeIn();
    if (const auto tutorial = TutorialManager::instance()) tutorial->CancelReelFishTutorial();
    forcedCatch.CountLost();
    if (!catchChest) LogHelper::LogEventFishingFail(*_curFistData);
}

Routine FishingController::LoseFish() {
    StowLine();
    RemoveBiteEffect();
    AudioManager::StopSingleAudio();
    AudioManager::Play(FactorySFX::fishingFail());
    co_await Seconds(kFailSoundSeconds);
    AudioManager::StopSingleAudio();
    co_await Seconds(kSulkSeconds);
    player->SetPlayerState(PlayerState::Fishing);
}

// After a cast that came to nothing. The rod stays in hand.
void FishingController::ReadyRod() {
    player->characterCamera->ResetCamera();
    ResetFishing();
    player->animator->CantFishingReset();
    LockPlayer(false);
}

// Leaves nothing of a cast behind, whatever stage it had reached.
void FishingController::ResetFishing() {
    _stage.Stop();
    _isAiming = _aligner->isAligning = false;
    gui->Stop();
    StowLine();
    RemoveBiteEffect();
    if (!std::exchange(_isFishing, false)) return;

    // A landing cut short still lands the fish that the reel has won: in the next frame, once the change of state that
    // cut it short is over, so that whoever hears of the catch may change the state again, and a fish of the bag that
    // the change was given stays where it is. It is owed, and saved so, meanwhile.
    if (DataFishing::fishOwed()) StartTask(*this, LandOwedFish());
    // So is a chest whose pull was cut short: its screen comes up as it would have at the pull's end.
    if (catchChest && _landing) TreasureChestView::OfferOwed(*this);
    if (_landing) std::exchange(_landing, nullptr)->Destroy();
    ReturnCamera();
    player->animator->CancelCast();
    player->animator->StopFishing();
    player->mainGUI->FadeIn();
}

void FishingController::LockPlayer(bool locked) {
    player->control->canMove = !locked;
    player->playerGUI->jumpButton()->GetObject().SetActive(!locked);
}

void FishingController::ReturnCamera() {
    player->characterCamera->ResetCameraFocus(*player->characterControl->CameraFollowPoint, kCameraFlightSeconds);
}

void FishingController::RemoveBiteEffect() {
    if (_spin) std::exchange(_spin, nullptr)->Destroy();
}

}  // namespace Game
