#pragma once

#include "host/scene/Component.h"
#include "host/tween/Sequence.h"

namespace host {
class CanvasGroup;
}

namespace Game {

class FishingBattleScoreUI;

// A fishing battle's two score bars, and the banner that tells how it ended.
class FishingBattleProgressUI : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void TurnUIProgress(bool turn);
    void UpdatePlayer(float progress, const std::string& scoreText);
    void UpdateNpc(float progress, const std::string& scoreText);
    void PlayerWin();
    void PlayerLose();
    static void ChangeAlphaCanvasGroup(host::CanvasGroup& group, float alpha);

private:
    void Unroll(host::CanvasGroup& banner);
    void PutBannersAway();

    host::Ref<FishingBattleScoreUI> _progressScorePlayer;
    host::Ref<FishingBattleScoreUI> _progressScoreNPC;
    host::Ref<host::CanvasGroup> _groupWin;
    host::Ref<host::CanvasGroup> _groupLose;
    // Of each of growing, holding and fading.
    float _durationWinLose = 1;

    host::Vec2 _oldSizeGroup;
    host::Sequence _banner;
};

}  // namespace Game
