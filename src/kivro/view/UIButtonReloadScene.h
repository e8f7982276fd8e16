#pragma once

#include "kivro/view/SceneLoaderHelper.h"
#include "kivro/view/UIButtonBase.h"

namespace Kivro {

// A button that starts the active scene afresh.
class UIButtonReloadScene : public UIButtonBase {
public:
    void Button_OnClick() override { SceneLoaderHelper::Reload(); }
};

}  // namespace Kivro
