#include "game/screens/RewardClaimGUI.h"

#include "game/data/BaitData.h"
#include "game/data/FactoryPrefab.h"
#include "game/data/FishingRodData.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingStreak.h"
#include "game/missions/MissionRewardBase.h"
#include "game/missions/TicketDataSO.h"
#include "game/player/Player.h"
#include "game/screens/MainGUI.h"
#include "game/screens/ProgressionManager.h"
#include "game/screens/RewardClaimInfor.h"
#include "game/screens/TreasureChestView.h"
#include "game/tutorial/IDButton.h"
#include "game/tutorial/IDButtonManager.h"
#include "host/render/Sprite.h"
#include "host/scene/Scene.h"
#include "host/scene/Template.h"
#include "host/tween/TransformTweens.h"
#include "host/ui/GridLayout.h"
#include "host/ui/RectTransform.h"
#include "kivro/effects/UIEffectSpawner.h"

using namespace host;

namespace Game {

namespace {

// A rod's picture lies diagonally, as it does in the rod slot.
constexpr Vec3 kFlat{0, 0, 0};
constexpr Vec3 kRodAngles{0, 180, 50};

// The coins that burst to the cash counter.
constexpr int kCoinCount = 10;
constexpr float kCoinFlightSeconds = 0.5f;
constexpr float kCoinGrowSeconds = 0.15f;
constexpr Vec2 kCoinScatter{50, 50};
constexpr float kCoinInterval = 0.1f;

// How long a flight waits for the button that it goes to.
constexpr float kTargetSearchSeconds = 1;

}  // namespace

void RewardClaimGUI::Describe(Fields& field) {
    field("durationIdle", _durationIdle);
    field("durationEffect", _durationEffect);
    field("lifetime", _lifetime);
    field.Required("rewardImagePrefab", _rewardImagePrefab);
    field.Required("posPutIconReward", _posPutIconReward);
    field.Required("iconMoney", _iconMoney);
    field.Required("iconTreasure", _iconTreasure);
    field("layoutGroup", _layoutGroup);
    field("cash", _cash);
    field.Required("button_Backpack", _button_Backpack);
    field.Required("button_Item_Rod", _button_Item_Rod);
    field("mainGUI", _mainGUI);
}

// The icons are built before the first frame, and a rod-feature icon opens the HUD's item bar.
void RewardClaimGUI::OnCreate() {
    if (!_mainGUI) _mainGUI = Scene::Find<MainGUI>(Include::Inactive);
}

void RewardClaimGUI::OnFirstFrame() {
    if (!_cash) {
        const Ref<SceneObject> cash = Scene::FindByName("Cash");
        if (cash && cash->GetTransform().ChildCount() > 0) _cash = cash->GetTransform().Child(0);
    }
    GetObject().DestroyAfter(_lifetime);
    HidePlayersStreak();
}

// The run of fish that floats up beside the player at a landing is still fading when the step that the landing ended
// pays out, right behind the banner, where a lone number means nothing. The banner has the moment to itself.
void RewardClaimGUI::HidePlayersStreak() {
    const Ref<Player> player = Scene::Find<Player>();
    if (!player || !player->fishing) return;
    if (const Ref<FishingStreak>& streak = player->fishing->streak()) streak->Hide();
}

void RewardClaimGUI::ShowRewardEffect(std::vector<MissionRewardBase> rewards) {
    StartRoutine(InitRewardIcon(std::move(rewards)));
}

Routine RewardClaimGUI::InitRewardIcon(std::vector<MissionRewardBase> rewards) {
    CreateIcons(rewards);
    co_await Seconds(_durationIdle);
    if (_layoutGroup) _layoutGroup->SetEnabled(false);
    RunEffects(rewards);
    co_await Seconds(_durationEffect);
    // The rod has been given: its slot opens even if its icon never got there.
    if (_rodSlotPending) OpenRodSlot();
    GetObject().Destroy();
}

// ---- Icons --------------------------------------------------------------------------------------------------------

// Stops at a reward whose payload is missing, as the effects do.
void RewardClaimGUI::CreateIcons(const std::vector<MissionRewardBase>& rewards) {
    _icons.clear();
    for (const MissionRewardBase& reward : rewards) {
        Ref<RewardClaimInfor> icon;
        switch (reward.missionRewardEnum) {
            case MissionRewardEnum::Coin: icon = CreateIcon(_iconMoney, reward.coinReward.amount, kFlat); break;
            case MissionRewardEnum::UnlockRodFunction:
                if (!reward.rodFeatureReward.rodData) {
                    return Log::Warning("REWARD UNLOCK ROD FUNCTION NULL CHECK AGAIN");
                }
                if (_mainGUI) _mainGUI->ResetScroll();
                icon = CreateIcon(reward.rodFeatureReward.rodData->sprite, 1, kRodAngles);
                break;
            case MissionRewardEnum::Bait:
                if (!reward.baitReward.baitData) {
                    return Log::Warning("REWARD BAIT NULL CHECK AGAIN");
                }
                icon = CreateIcon(reward.baitReward.baitData->icon, reward.baitReward.amount, kFlat);
                break;
            case MissionRewardEnum::Rod:
                if (!reward.rodReward.rodData) {
                    return Log::Warning("REWARD ROD NULL CHECK AGAIN");
                }
                icon = CreateIcon(reward.rodReward.rodData->sprite, 1, kRodAngles);
                break;
            case MissionRewardEnum::Ticket:
                icon = CreateIcon(
                    reward.ticketReward.ticketData ? reward.ticketReward.ticketData->ticketSprite : nullptr, 1, kFlat);
                break;
            case MissionRewardEnum::Treasure: icon = CreateIcon(_iconTreasure, 1, kFlat); break;
            case MissionRewardEnum::Map:
            case MissionRewardEnum::ObjectFix: break;
        }
        _icons.push_back(icon);
    }
}

Ref<RewardClaimInfor> RewardClaimGUI::CreateIcon(std::shared_ptr<Sprite> sprite, int amount, Vec3 angles) {
    const Ref<RewardClaimInfor> icon =
        _rewardImagePrefab->Instantiate(_posPutIconReward).GetComponent<RewardClaimInfor>();
    if (icon) icon->SetIconReward(std::move(sprite), amount, angles.x, angles.y, angles.z);
    return icon;
}

// ---- Effects ------------------------------------------------------------------------------------------------------

void RewardClaimGUI::RunEffects(const std::vector<MissionRewardBase>& rewards) {
    for (size_t i = 0; i < rewards.size(); ++i) {
        const MissionRewardBase& reward = rewards[i];
        // The icons stop short at a reward without its payload, and so do the effects, with the same warning.
        const Ref<RewardClaimInfor> icon = i < _icons.size() ? _icons[i] : nullptr;
        switch (reward.missionRewardEnum) {
            case MissionRewardEnum::Coin:
                if (icon) BurstCoins(*icon);
                break;
            case MissionRewardEnum::UnlockRodFunction:
                if (!reward.rodFeatureReward.rodData) return;
                if (icon) UnlockRodFeature(*icon);
                break;
            case MissionRewardEnum::Bait:
                if (!reward.baitReward.baitData) return Log::Warning("REWARD BAIT NULL CHECK AGAIN");
                if (icon) FlyToBag(*icon);
                break;
            case MissionRewardEnum::Rod:
                if (!reward.rodReward.rodData) return Log::Warning("REWARD ROD NULL CHECK AGAIN");
                if (icon) FlyToBag(*icon);
                break;
            case MissionRewardEnum::Ticket:
                if (icon) FlyToBag(*icon);
                break;
            case MissionRewardEnum::Treasure:
                if (icon) OpenTreasure(*icon);
                break;
            case MissionRewardEnum::Map:
            case MissionRewardEnum::ObjectFix: break;
        }
    }
}

// The coins leave from the overlay's rectangle, which it shares with its parent: the burst outlasts the overlay.
void RewardClaimGUI::BurstCoins(RewardClaimInfor& icon) {
    auto* target = dynamic_cast<RectTransform*>(_cash.Get());
    RectTransform& overlay = RectTransform::Of(*this);
    RectTransform& area = overlay.ParentRect() ? *overlay.ParentRect() : overlay;
    Kivro::UIEffectSpawner::SpawnEffect(area, target, FactoryPrefab::cashPrefab(), kCoinCount, kCoinFlightSeconds,
                                        kCoinGrowSeconds, kCoinScatter, kCoinInterval);
    icon.StartRunEffect(false);
}

// The key is stored again here, though the reward has stored it already: the slot must not open without it.
void RewardClaimGUI::UnlockRodFeature(RewardClaimInfor& icon) {
    const Ref<ProgressionManager> gate = ProgressionManager::instance();
    if (gate) gate->UnlockRodItem();
    Log::Warning("Unlock Rod Feature");
    icon.StartRunEffect(true);
    Log::Info("Start Effect Rod Feature");
    _rodSlotPending = true;
    const auto arrived = [this] {
        Log::Info("Unlock Rod On Item");
        OpenRodSlot();
    };
    StartRoutine(WaitCheckPositionID(icon, _button_Item_Rod->idString(), arrived));
}

void RewardClaimGUI::OpenRodSlot() {
    _rodSlotPending = false;
    if (const Ref<ProgressionManager> gate = ProgressionManager::instance()) gate->EnableItemRod(true);
}

void RewardClaimGUI::FlyToBag(RewardClaimInfor& icon) {
    icon.StartRunEffect(true);
    StartRoutine(WaitCheckPositionID(icon, _button_Backpack->idString(), {}));
}

// The chest was owed as the reward was granted. The HUD, which outlasts this overlay, sees it offered.
void RewardClaimGUI::OpenTreasure(RewardClaimInfor& icon) {
    icon.StartRunEffect(false);
    if (_mainGUI) {
        TreasureChestView::OfferOwed(*_mainGUI);
    } else {
        TreasureChestView::OfferOwed(*this);
    }
    Log::Info("UNLOCK Treasure effect");
}

Routine RewardClaimGUI::WaitCheckPositionID(Ref<RewardClaimInfor> icon, std::string id,
                                            std::function<void()> onArrival) {
    float searched = 0;
    while (true) {
        searched += Time::Delta();
        const Ref<IDButtonManager> registry = IDButtonManager::instance();
        if (registry && registry->CheckIDBtnExist(id)) {
            const Ref<Transform> button = registry->GetTrasformButtonByID(id);
            if (!button || !icon) co_return;
            const Transform& target = *button;
            const auto* rect = dynamic_cast<const RectTransform*>(&target);
            const Vec3 end = rect ? Vec3(rect->ScreenRect().Center(), target.Position().z) : target.Position();
            Tween flight = TweenPosition(icon->GetTransform(), end, _durationEffect / 2);
            if (onArrival) flight.OnComplete(*this, onArrival);
            _flights.push_back(flight);
            co_return;
        }
        if (searched > kTargetSearchSeconds) {
            Log::Info("can not find transform button. skip");
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace Game
