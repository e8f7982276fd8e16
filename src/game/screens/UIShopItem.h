#pragma once

#include "host/scene/Component.h"

namespace host {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace host

namespace Game {

class ItemTile;

// What every row of a shop has: a picture, a name, and a buy button with a price on it.
class UIShopItem : public host::Component {
public:
    void Describe(host::Fields& field) override;

    host::Transform& BuyButton() const;

protected:
    virtual void Buy() = 0;

    void ShowGoods(std::string_view name, std::shared_ptr<host::Sprite> picture) const;
    void ShowCashPrice(int price) const;
    void ShowAdsPrice(std::string_view text) const;
    static void ShowStat(host::Text& label, float value);
    // For goods that are bought once: the tick takes the button's place, and in the second case pops.
    void ShowOwned(bool isOwned) const;
    void ShowJustBought() const;
    static void PlayBuySound();

    host::Ref<ItemTile> _bgIcon;

private:
    enum class Payment { Cash, Ads };

    void OnFirstFrame() override;
    void ShowPrice(Payment payment, std::string_view text) const;

    host::Ref<host::Text> _name;
    // Its first child is the icon of an ad.
    host::Ref<host::Text> _price;
    host::Ref<host::Image> _icon;
    host::Ref<host::SceneObject> _tick;
    // Its first child is its face.
    host::Ref<host::Button> _buyButton;
    // By Payment.
    std::vector<std::shared_ptr<host::Sprite>> _btnBgSprs;
};

}  // namespace Game
