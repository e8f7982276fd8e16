#pragma once

#include "host/scene/Component.h"

namespace Game {

class TabBar;

// The screen of the tackle shop or the boatyard: tabs over lists of goods.
class ShopGUI : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void OpenShopTab(size_t id);

private:
    void OnFirstFrame() override;

    host::Ref<TabBar> _shopTab;
    host::Ref<host::Transform> _buttonClose;
};

}  // namespace Game
