#pragma once

#include "game/missions/IconArrowGUI.h"
#include "host/scene/SceneSingleton.h"

namespace host {
class Template;
}

namespace Game {

class LightHouseObject;
class MainGUI;
class MissionArrowGUI;
class MissionAttachTargetObject;
class ZoneLockMap;
class Mission_1_15_CutsceneShark;

// Knows the scene's mission targets by id, and puts indicators on things.
class MissionTargetObjectManager : public host::SceneSingleton<MissionTargetObjectManager> {
public:
    using TransformRef = host::Ref<host::Transform>;

    void Describe(host::Fields& field) override;

    // The first tag of an id keeps it.
    void AddIDAndTransform(const std::string& id, MissionAttachTargetObject& tag);
    void RemoveIDAndTransform(const std::string& id) { _listTargetObject.erase(id); }
    host::Ref<MissionAttachTargetObject> GetChildAttachTargetByID(std::string_view id) const;

    // Warns unless it is given both.
    void TargetObjectByIcon(TransformRef player, TransformRef target, TypeArrowGUI kind);
    void TargetObjectArrow(host::Transform& target, TypeArrowGUI kind);
    void TargetItemCollectionObject(host::Transform& target, TypeArrowGUI kind) { TargetObjectArrow(target, kind); }
    void CancelTargetIcon(TransformRef target);

    // The scripted things that dialogues and rewards reach. Each enters itself at its first frame.
    void SetLightHouseObject(host::Ref<LightHouseObject> lightHouse) { _lightHouseObject = lightHouse; }
    host::Ref<LightHouseObject> LightHouse() const { return _lightHouseObject; }
    void SetMissionShark(host::Ref<Mission_1_15_CutsceneShark> shark) { _missionShark = shark; }
    host::Ref<Mission_1_15_CutsceneShark> MissionShark() const { return _missionShark; }
    // The island gate, while it is closed.
    void SetZoneLockMap(host::Ref<ZoneLockMap> zoneLockMap) { _zoneLockMap = zoneLockMap; }
    host::Ref<ZoneLockMap> ZoneLock() const { return _zoneLockMap; }

private:
    // Before the tags, which enter themselves as they are created.
    int ExecutionOrder() const override { return -10; }
    void OnCreate() override;

    std::shared_ptr<host::Template> _missionArrowGUI_Prefab;
    host::Ref<MainGUI> _mainGUI;

    std::map<std::string, host::Ref<MissionAttachTargetObject>, std::less<>> _listTargetObject;
    host::Ref<MissionArrowGUI> _missionArrowGUITemp;
    host::Ref<LightHouseObject> _lightHouseObject;
    host::Ref<Mission_1_15_CutsceneShark> _missionShark;
    host::Ref<ZoneLockMap> _zoneLockMap;
};

}  // namespace Game
