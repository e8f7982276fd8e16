/*
 * Fills one row of the mission list and sizes it to its texts. InitMissionOptionInteract sets what
 * stays fixed for the row: the tap action, the star, the choice between the marked and the
 * unmarked progress line, and the rewards. UpdateMissionOption then rewrites the texts on each
 * refresh, fits the name and description zones to them and adds up the zones into the row's
 * height. The height counts optional zones only while they are active, so what is switched on or
 * off must be settled before the update.
 */
#include "game/missions/MissionOptionUI.h"

#include "game/missions/MissionRewardUI.h"
#include "host/render/Sprite.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace Game {
namespace {

// The name of a main chain, beside its star.
constexpr host::Color kMainChainName{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

// Parts read without Required may be absent, which is why InitReward and HeightIfActive test them.
// The Required ones are used without a test.
void MissionOptionUI::Describe(host::Fields& field) {
    UIGameBase::Describe(field);
    field.Required("rectTransform", _rectTransform);
    field.Required("btnOpenMissionHint", _btnOpenMissionHint);
    field.Required("missionNameText", _missionNameText);
    field.Required("taskProgressTextNoToggle", _taskProgressTextNoToggle);
    field.Required("taskProgressTextToggle", _taskProgressTextToggle);
    field.Required("imageStateMission", _imageStateMission);
    field.Required("imageStarMission", _imageStarMission);
    field.Required("missionDone", _missionDone);
    field.Required("missionDoing", _missionDoing);
    field.Required("missionRewardUI", _missionRewardUI);
    field("backgroundNomal", _backgroundNomal);
    field.Required("lineDecorReward", _lineDecorReward);
    field("ofsetSizeOption", _ofsetSizeOption);
    field.Required("nameZone", _nameZone);
    field.Required("lineDecorZone", _lineDecorZone);
    field.Required("desZone", _desZone);
    field("lineDecor2Zone", _lineDecor2Zone);
    field("rewardZone", _rewardZone);
}

void MissionOptionUI::InitMissionOptionInteract(const MissionDataUpdate& missionDataUpdate, Action actionShowHint) {
    InitButtonClick(*_btnOpenMissionHint, std::move(actionShowHint));

    const bool isMain = missionDataUpdate.MissionType == MissionType::MainMission;
    _missionNameText->SetText(missionDataUpdate.NameMissionChain);
    _missionNameText->SetColor(isMain ? kMainChainName : host::kWhite);
    _imageStarMission->GetObject().SetActive(isMain);

    // Exactly one of the two progress lines is active. With UseToggle true and StatusToggle false,
    // the marked line shows beside the _missionDoing sprite.
    const bool hasMark = missionDataUpdate.UseToggle;
    _imageStateMission->GetObject().SetActive(hasMark);
    _taskProgressTextToggle->GetObject().SetActive(hasMark);
    _taskProgressTextNoToggle->GetObject().SetActive(!hasMark);
    (hasMark ? _taskProgressTextToggle : _taskProgressTextNoToggle)->SetText(missionDataUpdate.DescriptionMission);
    if (hasMark) _imageStateMission->SetSprite(missionDataUpdate.StatusToggle ? _missionDone : _missionDoing);

    InitReward(missionDataUpdate.RewardList);
}

void MissionOptionUI::InitReward(const std::vector<MissionRewardBase>& rewards) {
    if (_backgroundNomal) _backgroundNomal->SetActive(true);
    // The slots must be rebuilt before SlotCount is asked, or the strip would be shown or hidden
    // by the previous rewards.
    _missionRewardUI->UpdateReward(rewards);
    // Rewards that are no things to hold, such as the rod slot, leave no empty strip.
    const bool hasSlots = _missionRewardUI->SlotCount() > 0;
    _missionRewardUI->GetObject().SetActive(hasSlots);
    _lineDecorReward->SetActive(hasSlots);
}

void MissionOptionUI::UpdateMissionOption(const MissionDataUpdate& missionDataUpdate) {
    _missionDataUpdate = missionDataUpdate;
    _missionNameText->SetText(missionDataUpdate.NameMissionChain);
    // Both lines get the text, though only one is visible, so this needs no knowledge of which was
    // chosen.
    _taskProgressTextNoToggle->SetText(missionDataUpdate.DescriptionMission);
    _taskProgressTextToggle->SetText(missionDataUpdate.DescriptionMission);

    // Fitting comes after the texts are set, because it measures them, and before the sum below,
    // which reads the new zone sizes.
    FitZone(*_nameZone, *_missionNameText);
    FitZone(*_desZone, missionDataUpdate.UseToggle ? *_taskProgressTextToggle : *_taskProgressTextNoToggle);
    // With the default offset of 15, a name 30 high and a description 60 high give zones of 45 and
    // 75. A separator of 4 makes the row 124, plus the optional zones.
    const float height = _nameZone->Size().y + _lineDecorZone->Size().y + _desZone->Size().y +
                         HeightIfActive(_lineDecor2Zone) + HeightIfActive(_rewardZone);
    _rectTransform->SetSize(host::Axis::Vertical, height);
}

void MissionOptionUI::FitZone(host::RectTransform& zone, const host::Text& text) const {
    zone.SetSize(host::Axis::Vertical, text.TextSize().y + _ofsetSizeOption);
}

// A zone that is missing or switched off takes no room in the row.
float MissionOptionUI::HeightIfActive(const host::Ref<host::RectTransform>& zone) {
    return zone && zone->GetObject().IsActive() ? zone->Size().y : 0;
}

}  // namespace Game
