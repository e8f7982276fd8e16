#pragma once

#include "kivro/view/PopupManager.h"

namespace Kivro {

// Makes its object the one that popups are created under.
class PopupRootSetter : public host::Component {
private:
    void OnCreate() override { PopupManager::SetRoot(GetTransform()); }
};

}  // namespace Kivro
