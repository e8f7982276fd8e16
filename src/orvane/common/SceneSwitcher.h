#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/scene/Scene.h"

namespace OrvaneCommon {

// Switches scenes by name and remembers the one before, so that the player can go back. Base is the component it
// stands on, which decides which switcher is the instance and whether it outlives its scene.
template <class Base>
class SceneSwitcher : public Base {
public:
    static constexpr std::string_view kFirstScene = "Splash";

    void ChangeScene(std::string scene) {
        isChangeScene = true;
        oldScene = currentScene;
        currentScene = scene;
        host::StartTask(*this, Load(std::move(scene)));
    }

    // Back to the scene before, or to the first one if there was none.
    void BackScene() {
        if (oldScene == currentScene) oldScene = kFirstScene;
        ChangeScene(oldScene);
    }

    void ReloadScene() { host::Scene::LoadAsync(currentScene); }

    std::string oldScene{kFirstScene};
    std::string currentScene{kFirstScene};
    // While a change is under way.
    bool isChangeScene = false;

private:
    host::Routine Load(std::string scene) {
        const std::shared_ptr<host::SceneLoad> load = host::Scene::LoadAsync(scene);
        auto isLoaded = [&load] { return !load || (load->IsDone() && load->Progress() >= 1); };
        while (!isLoaded()) co_await host::NextPhysicsStep();
        isChangeScene = false;
    }
};

}  // namespace OrvaneCommon
