#pragma once

#include "host/scene/Scene.h"

namespace host {
class Slider;
}

namespace Game {

// Runs the first scene: it starts the SDK and, once the title has been up long enough, loads the game scene.
class SplashScene : public host::Component {
public:
    void Describe(host::Fields& field) override;

    float timeLoading = 3;

protected:
    void OnFirstFrame() override;

private:
    void OnFrame() override;
    host::Routine WaitForLoading();
    void GameInit();

    host::Ref<host::Slider> _loadingBar;

    bool _loadingComplete = false;
    bool _initComplete = false;
};

}  // namespace Game
