#pragma once

#include <string>

#include "orvane/common/BaseInstance.h"

namespace OrvaneCommon {

// Switches scenes by name and remembers the one before, so that the player can go back.
class SceneManager : public BaseInstance<SceneManager> {
public:
    static constexpr std::string_view kFirstScene = "Splash";

    void ChangeScene(std::string scene);
    // Back to the scene before, or to the first one if there was none.
    void BackScene();
    void ReloadScene();

    std::string oldScene{kFirstScene};
    std::string currentScene{kFirstScene};
    // While a change is under way.
    bool isChangeScene = false;

protected:
    // Unlike its base's, this does not make the object the instance.
    void OnCreate() override { GetObject().KeepAcrossLoads(); }

private:
    host::Routine Load(std::string scene);
};

}  // namespace OrvaneCommon
