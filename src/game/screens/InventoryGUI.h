#pragma once

#include "host/scene/Component.h"

namespace Game {

class TabBar;

// The bag: the screen on which the player sees what they own and chooses their equipment.
class InventoryGUI : public host::Component {
public:
    void Describe(host::Fields& field) override;
    void OpenInventoryTab(size_t id);

private:
    void OnFirstFrame() override;

    host::Ref<TabBar> _inventoryTab;
};

}  // namespace Game
