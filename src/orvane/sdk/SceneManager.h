#pragma once

#include "orvane/common/SceneSwitcher.h"

namespace Orvane {

// The SDK's scene switcher. The latest one created is the instance; it stays with its scene.
class SceneManager : public OrvaneCommon::SceneSwitcher<host::Component> {
public:
    static host::Ref<SceneManager> INSTANCE;

protected:
    void OnCreate() override { INSTANCE = this; }
};

}  // namespace Orvane
