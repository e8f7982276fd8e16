#pragma once

#include "host/scene/Template.h"
#include "kivro/core/ScriptableObjectSingleton.h"

namespace Game {

// The table of the screens and templates that code asks for by role. A screen is loaded only when it is opened.
class FactoryPrefab : public Kivro::ScriptableObjectSingleton<FactoryPrefab> {
public:
    using Screen = host::AssetRef<host::Template>;
    using Prefab = std::shared_ptr<host::Template>;

    void Describe(host::Fields& field) override;

    static const Screen& adsBreakPopup() { return instance()->_adsBreakPopup; }
    // The tackle shop, the fish market and the boatyard.
    static const Screen& fishingShop() { return instance()->_fishingShop; }
    static const Screen& fishShop() { return instance()->_fishShop; }
    static const Screen& boatShop() { return instance()->_boatShop; }
    static const Screen& treasureView() { return instance()->_treasureView; }

    static const Prefab& uiNotificationText() { return instance()->_uiNotificationText; }
    // The effects of a rare bite and of a rare catch: Epic, Legendary, Mythical, Exotic.
    static const std::vector<Prefab>& fishingSpins() { return instance()->_fishingSpins; }
    static const std::vector<Prefab>& fishingSparks() { return instance()->_fishingSparks; }
    static const Prefab& cashPrefab() { return instance()->_cashPrefab; }

private:
    Screen _adsBreakPopup;
    Screen _fishingShop;
    Screen _fishShop;
    Screen _boatShop;
    Screen _treasureView;
    Prefab _uiNotificationText;
    std::vector<Prefab> _fishingSpins;
    std::vector<Prefab> _fishingSparks;
    Prefab _cashPrefab;
};

}  // namespace Game
