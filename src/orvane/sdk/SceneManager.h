#pragma once

#include <string>

#include "host/scene/Scene.h"

namespace Orvane {

// The SDK's scene switcher: switches scenes by name and remembers the one before, so that the player can go back.
// The latest one created is the instance; it stays with its scene.
class SceneManager : public host::Component {
public:
    static constexpr std::string_view kFirstScene = "Splash";

    static host::Ref<SceneManager> INSTANCE;

    void ChangeScene(std::string scene);
    // Back to the scene before, or to the first one if there was none.
    void BackScene();
    void ReloadScene();

    std::string oldScene{kFirstScene};
    std::string currentScene{kFirstScene};
    // While a change is under way.
    bool isChangeScene = false;

protected:
    void OnCreate() override { INSTANCE = this; }

private:
    host::Routine Load(std::string scene);
};

}  // namespace Orvane
