#pragma once

// The one header that a component needs: objects, transforms, templates, fields, routines, events, time and the log.

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/scene/SceneLoad.h"
#include "host/scene/Template.h"

namespace host {

class Instancer;

struct SceneInfo {
    std::string name;
    // The place in the project's list of scenes, or −1.
    int buildIndex = -1;
};

// The objects that are in play: searching them, and replacing them with another scene.
class Scene {
public:
    // Searches go depth first through the tree. They look at every object, so keep what they find.
    template <class T>
    static Ref<T> Find(Include include = Include::Active) {
        return static_cast<T*>(FindComponent(IsA<T>, include));
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Include include = Include::Active) {
        return SceneObject::RefsTo<T>(CollectComponents(IsA<T>, include));
    }

    // Among the active objects.
    static Ref<SceneObject> FindByName(std::string_view name);
    static Ref<SceneObject> FindByTag(std::string_view tag);
    // "/Root/Child", active or not.
    static Ref<SceneObject> FindByPath(std::string_view path);
    static const std::vector<Transform*>& Roots();
    static size_t ObjectCount();

    static const SceneInfo& Active();
    // The previous and the new scene; raised after the new one's OnCreate and OnEnable.
    static Event<const SceneInfo&, const SceneInfo&>& ActiveSceneChanged();

    // These answer null, and log an error, if the project lists no such scene.
    static std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    // Replaces the scene at once, from outside a frame. After a content error the old scene is still there.
    static void LoadNow(const std::string& path);

private:
    friend class SceneLoad;

    static Component* FindComponent(TypeTest test, Include include);
    static std::vector<Component*> CollectComponents(TypeTest test, Include include);
    static void Replace(const std::string& path, Instancer& instancer);
};

}  // namespace host
