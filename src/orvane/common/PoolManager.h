#pragma once

#include <map>
#include <vector>

#include "host/scene/Scene.h"
#include "orvane/common/PoolGroup.h"

namespace OrvaneCommon {

// Keeps copies of templates ready, by group and id, so that objects are handed out and taken back instead of being
// made and destroyed.
class PoolManager : public host::Component {
public:
    using Lists = std::map<int, std::map<int, std::vector<host::Ref<host::SceneObject>>>>;

    static host::Ref<PoolManager> INSTANCE;

    void Describe(host::Fields& field) override;  // listPoolGroup

    // An active object, or none for a group and id that are not configured.
    host::Ref<host::SceneObject> Activate(int groupId, int id);
    void Deactivate(int groupId, int id, host::SceneObject& ob);
    // A parked copy of the template, under this manager.
    host::SceneObject& MakeNewObject(int groupId, int id, const host::Template& ob);

    std::vector<PoolGroup> listPoolGroup;
    // The parked objects and the handed-out ones.
    Lists allListObject;
    Lists allListObjectActivate;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static std::vector<host::Ref<host::SceneObject>>* Find(Lists& lists, int groupId, int id);
    const PoolObject* Configured(int groupId, int id) const;
    static void MoveTo(std::vector<host::Ref<host::SceneObject>>& list, host::SceneObject& ob);
};

}  // namespace OrvaneCommon
