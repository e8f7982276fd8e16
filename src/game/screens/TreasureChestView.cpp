/*
 * Offers owed chests one at a time and runs the screen of each. OfferOwed starts a routine that
 * pushes the screen, waits for it to close, and goes on while the number owed falls. On the
 * screen, OpenChest draws the content before the animation, so the panel is filled by the time it
 * appears. Reward and RewardAds both end in Pay, which settles the chest, hands out the content
 * and closes the screen; _isTaken keeps a late tap or ad result from paying again.
 */
#include "game/screens/TreasureChestView.h"

#include "game/ads/AdsHelper.h"
#include "game/ads/LogHelper.h"
#include "game/data/BaitData.h"
#include "game/data/DataAds.h"
#include "game/data/DataPlayer.h"
#include "game/data/FactoryBait.h"
#include "game/data/FactoryPrefab.h"
#include "game/data/FactorySFX.h"
#include "game/data/Saturate.h"
#include "game/screens/RewardCoins.h"
#include "host/content/Localization.h"
#include "host/core/Random.h"
#include "host/core/Routines.h"
#include "host/core/ScopeExit.h"
#include "host/render/Sprite.h"
#include "host/tween/TransformTweens.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "kivro/audio/AudioManager.h"
#include "kivro/view/View.h"
#include "kivro/view/ViewHelper.h"

namespace Game {
namespace {

using namespace host;

constexpr float kCashChance = 0.5f;
constexpr float kChestScale = 1.25f;
constexpr float kChestSeconds = 0.85f;
constexpr float kPanelSeconds = 0.25f;
// The length of the lid's opening.
constexpr float kLidSeconds = 0.8f;
// Where the reward's picture sits: centred for cash, to the left of the stats for bait.
constexpr float kCashIconX = 0;
constexpr float kBaitIconX = -50;

// Whether a routine is offering the chests owed. Only one does, so that no chest is shown twice.
bool s_isOffering = false;

// Inactive objects are searched too, so a chest screen that is switched off still counts as shown.
bool IsChestShown() {
    return bool(Scene::Find<TreasureChestView>(Include::Inactive));
}

Routine OfferInTurn() {
    s_isOffering = true;
    // Runs on every way out, also when the coroutine is destroyed while it waits. A flag left up
    // would keep OfferOwed from starting another routine.
    const ScopeExit lowerFlag([] { s_isOffering = false; });
    while (DataPlayer::treasuresOwed() > 0) {
        // A chest that is up already, owed or not, is taken first.
        while (IsChestShown()) co_await NextFrame();
        // The count is read again because the chest waited for above may have settled the last one
        // owed.
        if (DataPlayer::treasuresOwed() <= 0 || !FactoryPrefab::treasureView()) co_return;
        const Ref<Kivro::View> view = co_await Kivro::ViewHelper::PushAsync(FactoryPrefab::treasureView());
        // Another screen was on its way in.
        if (!view) {
            co_await NextFrame();
            continue;
        }
        const int owed = DataPlayer::treasuresOwed();
        while (view) co_await NextFrame();
        // With 2 owed, a taken chest leaves 1 and the loop goes on. Closed untaken, it leaves 2,
        // and the routine ends rather than push the screen again at once.
        if (DataPlayer::treasuresOwed() >= owed) co_return;
    }
}

}  // namespace

void TreasureChestView::OfferOwed(const Object& owner) {
    if (!s_isOffering && DataPlayer::treasuresOwed() > 0) StartTask(owner, OfferInTurn());
}

void TreasureChestView::Describe(Fields& field) {
    field.Required("openBtn", _openBtn);
    field.Required("rewardBtn", _rewardBtn);
    field.Required("nothankBtn", _nothankBtn);
    field("chestAnim", _chestAnim);
    field.Required("treasure", _treasure);
    field.Required("panelReward", _panelReward);
    field.Required("name", _name);
    field.Required("rewardIcon", _rewardIcon);
    field("cashSprite", _cashSprite);
    field.Required("baitData", _baitData);
    field("dataText", _dataText);
    field("cashEnd", _cashEnd);
    // InitReward indexes the three labels without a check of its own.
    field.Check(_dataText.size() == 3, "dataText", "needs the lines of luck, lure and resilience");
}

void TreasureChestView::OpenChest() {
    // Hidden first, so that another tap cannot draw the content a second time.
    _openBtn->GetObject().SetActive(false);
    openTween.Kill();
    InitReward();
    // The lid's 0.8 seconds run alongside the chest's 0.85. The panel then replaces the chest and
    // grows for 0.25, so the whole takes 1.1 seconds.
    openTween = Sequence(*this)
                    .Append(TweenScale(*_treasure, Vec3(kChestScale), kChestSeconds).SetEase(Ease::OutBack))
                    .Join(PlayChestAnimation())
                    .AppendCallback([this] {
                        _panelReward->GetObject().SetActive(true);
                        _treasure->GetObject().SetActive(false);
                    })
                    .Append(TweenScale(*_panelReward, Vec3(1), kPanelSeconds).From(Vec3(0)).SetEase(Ease::OutBack));
    LogHelper::LogEventOpenPopupReward("treasure_chest");
}

void TreasureChestView::InitReward() {
    isCash = Random().Real(0, 1) <= kCashChance;
    if (isCash) {
        cash = Random().Integer(kCashFewest, kCashLimit);
        _name->SetText(fmt::format("{} $", cash));
        if (_cashSprite) _rewardIcon->SetSprite(_cashSprite);
        _rewardIcon->SetNativeSize();
        RectTransform::Of(*_rewardIcon).SetAnchoredPosition({kCashIconX, 0});
        _baitData->SetActive(false);
        return;
    }
    const auto& baits = FactoryBait::baitConfigs();
    // The draw starts at 1, so entry 0 is never given.
    bait = baits.at(static_cast<size_t>(Random().Integer(1, static_cast<int>(baits.size()))));
    _name->SetText(fmt::format("+ {} {}", kBaitAmount, EnumName(bait->bait)));
    _rewardIcon->SetSprite(bait->icon);
    _rewardIcon->SetNativeSize();
    RectTransform::Of(*_rewardIcon).SetAnchoredPosition({kBaitIconX, 0});
    _baitData->SetActive(true);
    SetStatText(*_dataText[0], bait->luck, Localization::Translate("Luck"));
    SetStatText(*_dataText[1], bait->lureSpeed, Localization::Translate("Lure"));
    SetStatText(*_dataText[2], bait->resilience, Localization::Translate("Resilience"));
}

// A value of 1.5 with the name Luck reads "+ 1.5 Luck". A negative value is shown as well, since
// only 0 hides the line.
void TreasureChestView::SetStatText(Text& label, float value, const std::string& name) {
    label.GetObject().SetActive(value != 0);
    if (value != 0) label.SetText(fmt::format("+ {} {}", value, name));
}

void TreasureChestView::Reward() {
    if (_isTaken || IsAsking()) return;
    TurnOffButton();
    Pay(1);
}

void TreasureChestView::RewardAds() {
    if (_isTaken || IsAsking()) return;
    // Set before the ad is requested. Reward checks the same mark, so a tap on the other button in
    // this frame cannot take the chest while the ad is being asked for.
    _askedInFrame = Time::FrameCount();
    const auto onReward = [this](bool isEarned) {
        // An unearned ad leaves both buttons working, so the player can try again or take the
        // single reward.
        if (!isEarned || _isTaken) return;
        Pay(kAdFactor);
        TurnOffButton();
    };
    AdsHelper::ShowRewarded(*this, onReward, "btn_rewardTreasureX3");
    DataAds::OpenTreasure();
}

void TreasureChestView::TurnOffButton() {
    _rewardBtn->SetInteractable(false);
    _nothankBtn->SetInteractable(false);
}

void TreasureChestView::OnFirstFrame() {
    _openBtn->onClick.Add(this, &TreasureChestView::OpenChest);
    _rewardBtn->onClick.Add(this, &TreasureChestView::RewardAds);
    _nothankBtn->onClick.Add(this, &TreasureChestView::Reward);
}

// Animates a picture index from 0 to the last one and rounds it to the nearest: with five pictures
// it runs from 0 to 4, and 1.6 shows picture 2. Without pictures an empty tween is returned, which
// also avoids taking 1 from a size of 0.
Tween TreasureChestView::PlayChestAnimation() {
    if (_chestAnim.empty()) return {};
    Image& chest = *_treasure->GetComponent<Image>();
    const auto last = static_cast<float>(_chestAnim.size() - 1);
    const auto read = [] { return 0.0f; };
    const auto write = [this, &chest](float frame) {
        chest.SetSprite(_chestAnim[static_cast<size_t>(std::lround(frame))]);
    };
    return TweenValue<float>(*this, read, write, last, kLidSeconds).SetEase(Ease::Linear);
}

// Cash is paid with coins flying to the counter; bait is given free. Either is saved at once, in the one save that
// settles the chest owed, so that a kill can neither lose the chest nor pay it twice.
void TreasureChestView::Pay(int factor) {
    _isTaken = true;
    // Must come before the saves below, so that the settled chest and its reward are written
    // together.
    DataPlayer::TakeTreasure();
    if (isCash) {
        FlyCoins(*_nothankBtn, _cashEnd);
        // Widened before multiplying, so the product cannot overflow an int. The largest draw with
        // an ad gives 150 * 3 = 450.
        DataPlayer::CashUpdate(AddSaturating(0, int64_t{cash} * factor));
        DataPlayer::Save();
        Kivro::AudioManager::Play(FactorySFX::clickSell());
    } else if (bait) {
        // Gives 2 baits, or 2 * 3 = 6 after an ad.
        DataPlayer::IncreaseBaitCount(*bait, kBaitAmount * factor, /*free=*/true);
    } else {
        // Nothing was drawn, but the settled chest still has to be saved.
        DataPlayer::Save();
    }
    GetComponent<Kivro::View>()->Close();
}

}  // namespace Game
