#pragma once

#include "kivro/view/SceneLoaderHelper.h"
#include "kivro/view/UIButtonBase.h"

namespace Kivro {

// A button that changes the scene behind the loader's curtain.
class UIButtonLoadScene : public UIButtonBase {
public:
    void Describe(host::Fields& field) override { field("sceneIndex", _sceneIndex); }
    void Button_OnClick() override { SceneLoaderHelper::Load(_sceneIndex); }

private:
    int _sceneIndex = 0;
};

}  // namespace Kivro
