/*
 * Shows one of two panels for an offer and carries out the taking of it. InitBuff must come first,
 * since it stores the option that the buttons act on. A tap leads through ActivateBuff to
 * ApplyAndClose, either directly or from the ad's callback, and that hands control back to the
 * option and closes the view.
 */
#include "game/screens/BuffView.h"

#include "game/ads/AdsHelper.h"
#include "game/data/DataAds.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "kivro/view/View.h"

namespace Game {
namespace {

// The icon is found as the button's first child, so the prefab has to keep it there.
void ShowAdIcon(host::Button& button, bool show) {
    button.GetTransform().Child(0).GetObject().SetActive(show);
}

}  // namespace

void BuffView::Describe(host::Fields& field) {
    field.Required("rodBuffPanel", _rodBuffPanel);
    field.Required("charmBuffPanel", _charmBuffPanel);
    field.Required("rod", _rod);
    field.Required("charm", _charm);
    field.Required("iconFishPreview", _iconFishPreview);
}

void BuffView::InitBuff(BuffType type, BuffOption& option, host::Ref<const MissionStepData>) {
    _option = option;
    _rodBuffPanel->SetActive(type == BuffType::Rod);
    _charmBuffPanel->SetActive(type == BuffType::Charm);
    if (type == BuffType::Rod) {
        ShowAdIcon(*_rod, !DataAds::freeRodBuff());
        return;
    }
    ShowAdIcon(*_charm, !DataAds::freeCharmBuff());
    // Asked for once and kept, because the option may pick at random and a second call could
    // return another fish.
    const std::shared_ptr<host::Sprite> fish = option.previewImage();
    _iconFishPreview->GetObject().SetActive(fish != nullptr);
    if (!fish) return;
    _iconFishPreview->SetSprite(fish);
    _iconFishPreview->SetNativeSize();
}

void BuffView::RodBuffActive() {
    ActivateBuff(DataAds::freeRodBuff(), &DataAds::UseRodBuff, "btn_rewardRodBuff");
}

void BuffView::CharmBuffActive() {
    ActivateBuff(DataAds::freeCharmBuff(), &DataAds::UseCharmBuff, "btn_rewardCharmBuff");
}

void BuffView::ActivateBuff(bool isFree, void (*useBuff)(), const std::string& placement) {
    if (_isTaken || !_option) return;
    if (isFree) {
        ApplyAndClose();
    } else {
        // Several ads may have been asked for before one is finished, so the flag is tested again
        // when the reward arrives.
        const auto onReward = [this](bool isEarned) {
            if (isEarned && !_isTaken) ApplyAndClose();
        };
        AdsHelper::ShowRewarded(*this, onReward, placement);
    }
    useBuff();
}

void BuffView::OnFirstFrame() {
    _rod->onClick.Add(this, &BuffView::RodBuffActive);
    _charm->onClick.Add(this, &BuffView::CharmBuffActive);
}

void BuffView::ApplyAndClose() {
    // Set before the buff is applied, so that no later tap or reward can apply it twice.
    _isTaken = true;
    if (_option) _option->SetBuff();
    GetComponent<Kivro::View>()->Close();
}

}  // namespace Game
