/*
 * Passes scores on to two bars and plays the banner for a win or a loss. The banner grows from
 * zero height, holds and fades, and then both banners are put away. They share one sequence and
 * one remembered size, so a running banner is completed before the next one starts.
 */
#include "game/battle/FishingBattleProgressUI.h"

#include "game/battle/FishingBattleScoreUI.h"
#include "host/scene/Scene.h"
#include "host/ui/UiTweens.h"

namespace Game {

using namespace host;

void FishingBattleProgressUI::Describe(Fields& field) {
    field.Required("progressScorePlayer", _progressScorePlayer);
    field.Required("progressScoreNPC", _progressScoreNPC);
    field.Required("groupWin", _groupWin);
    field.Required("groupLose", _groupLose);
    field("durationWinLose", _durationWinLose);
}

void FishingBattleProgressUI::TurnUIProgress(bool turn) {
    _progressScorePlayer->GetObject().SetActive(turn);
    _progressScoreNPC->GetObject().SetActive(turn);
}

void FishingBattleProgressUI::UpdatePlayer(float progress, const std::string& scoreText) {
    _progressScorePlayer->UpdateScore(progress, scoreText);
}

void FishingBattleProgressUI::UpdateNpc(float progress, const std::string& scoreText) {
    _progressScoreNPC->UpdateScore(progress, scoreText);
}

void FishingBattleProgressUI::PlayerWin() {
    Unroll(*_groupWin);
    Log::Info("PLAYER WIN");
}

void FishingBattleProgressUI::PlayerLose() {
    Unroll(*_groupLose);
    Log::Info("PLAYER LOSE");
}

void FishingBattleProgressUI::ChangeAlphaCanvasGroup(CanvasGroup& group, float alpha) {
    group.SetAlpha(alpha);
}

void FishingBattleProgressUI::Unroll(CanvasGroup& banner) {
    // A banner that is still up is put away first, at its full size.
    _banner.Complete();

    RectTransform& rect = RectTransform::Of(banner);
    // Read only after the earlier banner is completed: in mid-growth the height would be too small
    // and would then be kept as the full size. A banner of 400 by 100 starts at 400 by 0 and, at
    // the default duration, is gone after three seconds.
    _oldSizeGroup = rect.SizeDelta();
    rect.SetSizeDelta({_oldSizeGroup.x, 0});
    banner.GetObject().SetActive(true);
    // PutBannersAway leaves the alpha at 0, so it is raised again before the banner grows.
    ChangeAlphaCanvasGroup(banner, 1);

    _banner = Sequence(*this);
    _banner.Append(TweenSizeDelta(rect, _oldSizeGroup, _durationWinLose))
        .AppendInterval(_durationWinLose)
        .Append(TweenAlpha(banner, 0, _durationWinLose))
        .OnComplete(*this, [this] { PutBannersAway(); });
}

void FishingBattleProgressUI::PutBannersAway() {
    for (const Ref<CanvasGroup>& banner : {_groupWin, _groupLose}) {
        banner->GetObject().SetActive(false);
        // Both banners get the size of the one just shown, which relies on the two being equally
        // large.
        RectTransform::Of(*banner).SetSizeDelta(_oldSizeGroup);
        ChangeAlphaCanvasGroup(*banner, 0);
    }
}

}  // namespace Game
