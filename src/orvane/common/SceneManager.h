#pragma once

#include "orvane/common/BaseInstance.h"
#include "orvane/common/SceneSwitcher.h"

namespace OrvaneCommon {

// The common library's scene switcher. It is made on first use and outlives every scene.
class SceneManager : public SceneSwitcher<BaseInstance<SceneManager>> {
protected:
    // Unlike its base's, this does not make the object the instance.
    void OnCreate() override { GetObject().KeepAcrossLoads(); }
};

}  // namespace OrvaneCommon
