/*
 * Routes both the first opening and later tab clicks through OpenInventoryTab, and hands the bait
 * and boat tabs to the tutorial's button registry.
 */
#include "game/screens/InventoryGUI.h"

#include "game/screens/TabBar.h"
#include "game/tutorial/IDButtonManager.h"

namespace Game {
namespace {

constexpr size_t kBaitTab = 2;
constexpr size_t kBoatTab = 3;

}  // namespace

void InventoryGUI::Describe(host::Fields& field) {
    field("inventoryTab", _inventoryTab);
}

void InventoryGUI::OpenInventoryTab(size_t id) {
    _inventoryTab->Open(id);
}

void InventoryGUI::OnFirstFrame() {
    _inventoryTab->onClick.Add(this, &InventoryGUI::OpenInventoryTab);
    OpenInventoryTab(0);
    // The registry is optional; the tabs work without it.
    if (const auto registry = IDButtonManager::instance()) {
        registry->InitButtonBagSlideBait(_inventoryTab->Tab(kBaitTab));
        registry->InitButtonSlideBoatBagOption(_inventoryTab->Tab(kBoatTab));
    }
}

}  // namespace Game
