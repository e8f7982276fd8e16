/*
 * Searches the trees of the world's root objects and swaps one scene for another. The active
 * scene's name and index are shared state that changes only in Replace, where both ways of loading
 * end: LoadNow goes there directly, and LoadAsync starts a task that builds the scene over several
 * frames first. The instancer must have read everything before Replace, because the old objects
 * are destroyed there and cannot be brought back.
 */
#include "host/scene/Scene.h"

#include "host/content/Project.h"
#include "host/core/Immortal.h"
#include "host/scene/Instancer.h"
#include "host/scene/World.h"

namespace host {
namespace {

SceneInfo& ActiveScene() {
    static Immortal<SceneInfo> active;
    return *active;
}

// "levels/Harbour.scene" gives "Harbour".
std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

SceneInfo InfoOf(const std::string& path) {
    const auto& scenes = Project::Get().scenes;
    const auto found = std::ranges::find(scenes, path);
    // LoadNow accepts a path that the project does not list, and such a scene gets −1.
    return {NameOf(path), found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin())};
}

template <class Test>
SceneObject* FindActive(const std::vector<Transform*>& transforms, const Test& test) {
    for (const Transform* transform : transforms) {
        SceneObject& object = transform->GetObject();
        // Skips the whole subtree, since nothing below an inactive object can be active.
        if (!object.IsActive()) continue;
        if (test(object)) return &object;
        if (SceneObject* found = FindActive(transform->Children(), test)) return found;
    }
    return nullptr;
}

}  // namespace

Ref<SceneObject> Scene::FindByName(std::string_view name) {
    return FindActive(Roots(), [name](const SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> Scene::FindByTag(std::string_view tag) {
    return FindActive(Roots(), [tag](const SceneObject& object) { return object.Tag() == tag; });
}

Ref<SceneObject> Scene::FindByPath(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::string_view rootName = path.substr(0, path.find('/'));
    for (Transform* root : Roots()) {
        if (root->Name() != rootName) continue;
        // For "Root/Child" the rest starts at 5, after the slash. For "Root" alone, 5 would be
        // past the end and substr would throw, hence the minimum. If the path fails here, the next
        // root of the same name is tried.
        const Ref<Transform> found = root->Find(path.substr(std::min(path.size(), rootName.size() + 1)));
        if (found) return found->GetObject();
    }
    return nullptr;
}

const std::vector<Transform*>& Scene::Roots() {
    return World::Get().Roots();
}

size_t Scene::ObjectCount() {
    return World::Get().ObjectCount();
}

const SceneInfo& Scene::Active() {
    return ActiveScene();
}

Event<const SceneInfo&, const SceneInfo&>& Scene::ActiveSceneChanged() {
    static Immortal<Event<const SceneInfo&, const SceneInfo&>> event;
    return *event;
}

std::shared_ptr<SceneLoad> Scene::LoadAsync(int buildIndex) {
    const auto& scenes = Project::Get().scenes;
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) {
        Log::Error("There is no scene with the build index {}.", buildIndex);
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>(scenes[buildIndex]);
    // The routine holds its own shared pointer to the load, so the load lives on while it runs
    // even if the caller drops the result.
    load->_run = StartTask(*load, load->Run(load));
    return load;
}

std::shared_ptr<SceneLoad> Scene::LoadAsync(std::string_view name) {
    const auto& scenes = Project::Get().scenes;
    // Compares file names without folder or extension. If two scenes share one, the first in the
    // list wins.
    const auto found = std::ranges::find(scenes, name, NameOf);
    if (found != scenes.end()) return LoadAsync(static_cast<int>(found - scenes.begin()));
    Log::Error("There is no scene named '{}'.", name);
    return nullptr;
}

void Scene::LoadNow(const std::string& path) {
    const auto scene = Assets::Load<Template>(path);
    Instancer instancer(scene->GetBlueprint(), Instancer::Purpose::Scene);
    // A content error is thrown here, before anything of the old scene is touched, and the
    // instancer then takes its half-read objects with it.
    instancer.ReadAll();
    Replace(path, instancer);
}

Component* Scene::FindComponent(TypeTest test, Include include) {
    for (const Transform* root : Roots()) {
        // The search below does not test the object it starts from, so an inactive root has to be
        // skipped here.
        if (include == Include::Active && !root->GetObject().IsActive()) continue;
        if (Component* found = root->GetObject().FindComponentInChildren(test, include)) return found;
    }
    return nullptr;
}

std::vector<Component*> Scene::CollectComponents(TypeTest test, Include include) {
    std::vector<Component*> found;
    for (const Transform* root : Roots()) {
        if (include == Include::Active && !root->GetObject().IsActive()) continue;
        root->GetObject().CollectComponents(test, include, found);
    }
    return found;
}

void Scene::Replace(const std::string& path, Instancer& instancer) {
    // The second pass takes what the first one's handlers created as they went.
    for (int pass = 0; pass < 2; ++pass) {
        // Walks a copy of the list, because destroying a root changes it. Persistent roots stay,
        // with all below them.
        for (const Transform* root : std::vector(Roots())) {
            if (!root->GetObject().IsPersistent()) root->GetObject().DestroyNow();
        }
    }
    // Changes before the new objects wake, so their first handlers already see the new scene as
    // the active one. The event follows once they are awake, with the old info kept for it.
    const SceneInfo previous = std::exchange(ActiveScene(), InfoOf(path));
    instancer.EnterAsScene();
    ActiveSceneChanged().Raise(previous, Active());
}

}  // namespace host
