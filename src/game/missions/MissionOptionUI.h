#pragma once

#include "game/missions/MissionDataUpdate.h"
#include "game/screens/UIGameBase.h"

namespace host {
class RectTransform;
class Sprite;
class Text;
}  // namespace host

namespace Game {

class MissionRewardUI;

// One row of the mission list: the chain's name, the step's line with its progress, perhaps a mark, and its rewards.
// A tap opens the hint panel.
class MissionOptionUI : public UIGameBase {
public:
    void Describe(host::Fields& field) override;

    // Once, when the row is made. The mark, the choice of line and the rewards stay as they are set here.
    void InitMissionOptionInteract(const MissionDataUpdate& missionDataUpdate, Action actionShowHint);
    // The texts, and the height that they need.
    void UpdateMissionOption(const MissionDataUpdate& missionDataUpdate);
    void RemoveMissionOptionDone() {}

    const MissionDataUpdate& missionDataUpdate() const { return _missionDataUpdate; }

private:
    void InitReward(const std::vector<MissionRewardBase>& rewards);
    // Fits a zone's height to its text.
    void FitZone(host::RectTransform& zone, const host::Text& text) const;
    static float HeightIfActive(const host::Ref<host::RectTransform>& zone);

    host::Ref<host::RectTransform> _rectTransform;
    host::Ref<host::Button> _btnOpenMissionHint;
    host::Ref<host::Text> _missionNameText;
    host::Ref<host::Text> _taskProgressTextNoToggle;
    host::Ref<host::Text> _taskProgressTextToggle;
    host::Ref<host::Image> _imageStateMission;
    host::Ref<host::Image> _imageStarMission;
    std::shared_ptr<host::Sprite> _missionDone;
    std::shared_ptr<host::Sprite> _missionDoing;
    host::Ref<MissionRewardUI> _missionRewardUI;
    host::Ref<host::SceneObject> _backgroundNomal;
    host::Ref<host::SceneObject> _lineDecorReward;
    // What a text zone has beyond its lines.
    float _ofsetSizeOption = 15;
    host::Ref<host::RectTransform> _nameZone;
    host::Ref<host::RectTransform> _lineDecorZone;
    host::Ref<host::RectTransform> _desZone;
    host::Ref<host::RectTransform> _lineDecor2Zone;
    host::Ref<host::RectTransform> _rewardZone;

    MissionDataUpdate _missionDataUpdate;
};

}  // namespace Game
