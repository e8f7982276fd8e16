/*
 * Connects the tab bar's clicks to opening tabs, opens the first one, and hands two buttons to the
 * tutorial's registry if there is one.
 */
#include "game/screens/ShopGUI.h"

#include "game/screens/TabBar.h"
#include "game/tutorial/IDButtonManager.h"

namespace Game {
namespace {

constexpr int kBaitTab = 1;

}  // namespace

void ShopGUI::Describe(host::Fields& field) {
    field("shopTab", _shopTab);
    field("buttonClose", _buttonClose);
}

void ShopGUI::OpenShopTab(size_t id) {
    _shopTab->Open(id);
}

void ShopGUI::OnFirstFrame() {
    _shopTab->onClick.Add(this, &ShopGUI::OpenShopTab);
    OpenShopTab(0);

    const auto registry = IDButtonManager::instance();
    if (!registry) return;
    // Tab() throws for a missing child, so the count must exceed 1 before tab 1 is read.
    if (_shopTab->GetTransform().ChildCount() > kBaitTab) registry->InitButtonSlideBait(_shopTab->Tab(kBaitTab));
    if (_buttonClose) registry->InitButtonShopFishingExit(*_buttonClose);
}

}  // namespace Game
