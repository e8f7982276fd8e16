#include "orvane/sdk/SceneManager.h"

namespace Orvane {

host::Ref<SceneManager> SceneManager::INSTANCE;

void SceneManager::ChangeScene(std::string scene) {
    isChangeScene = true;
    oldScene = currentScene;
    currentScene = scene;
    StartTask(*this, Load(std::move(scene)));
}

void SceneManager::BackScene() {
    if (oldScene == currentScene) oldScene = kFirstScene;
    ChangeScene(oldScene);
}

void SceneManager::ReloadScene() {
    host::Scene::LoadAsync(currentScene);
}

host::Routine SceneManager::Load(std::string scene) {
    const std::shared_ptr<host::SceneLoad> load = host::Scene::LoadAsync(scene);
    auto isLoaded = [&load] { return !load || (load->IsDone() && load->Progress() >= 1); };
    while (!isLoaded()) co_await host::NextPhysicsStep();
    isChangeScene = false;
}

}  // namespace Orvane
