/*
 * Draws what shop rows share and passes a click on the buy button to the derived row's Buy. Both
 * price methods go through ShowPrice, which changes the button's face, the text and the ad icon
 * together so that they agree on the payment. ShowOwned keeps the button and the tick exclusive,
 * and ShowJustBought adds the pop on top of it.
 */
#include "game/screens/UIShopItem.h"

#include "game/data/FactorySFX.h"
#include "game/screens/ItemTile.h"
#include "host/render/Sprite.h"
#include "host/tween/TransformTweens.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "kivro/audio/AudioManager.h"

namespace Game {
namespace {

constexpr float kTickStartScale = 1.75f;
constexpr float kTickSeconds = 0.25f;

}  // namespace

void UIShopItem::Describe(host::Fields& field) {
    field("name", _name);
    field("price", _price);
    field("icon", _icon);
    field("bgIcon", _bgIcon);
    field("tick", _tick);
    field("buyButton", _buyButton);
    field("btnBgSprs", _btnBgSprs);
}

host::Transform& UIShopItem::BuyButton() const {
    return _buyButton->GetTransform();
}

void UIShopItem::ShowGoods(std::string_view name, std::shared_ptr<host::Sprite> picture) const {
    _name->SetText(name);
    _icon->SetSprite(std::move(picture));
    // Has to follow SetSprite, since the native size is that of the sprite in place.
    _icon->SetNativeSize();
}

void UIShopItem::ShowCashPrice(int price) const {
    ShowPrice(Payment::Cash, fmt::format("{} $", price));
}

void UIShopItem::ShowAdsPrice(std::string_view text) const {
    ShowPrice(Payment::Ads, text);
}

void UIShopItem::ShowStat(host::Text& label, float value) {
    // No fixed number of decimals: 0.25 shows as 0.25.
    label.SetText(fmt::format("{}", value));
}

void UIShopItem::ShowOwned(bool isOwned) const {
    _buyButton->GetObject().SetActive(!isOwned);
    _tick->SetActive(isOwned);
}

void UIShopItem::ShowJustBought() const {
    ShowOwned(true);
    // The tween starts from the scale it finds, so the tick is enlarged first and then drops from
    // 1.75 to 1 in a quarter of a second. OutBack goes slightly past 1 before it settles.
    _tick->GetTransform().SetLocalScale(host::Vec3(kTickStartScale));
    TweenScale(_tick->GetTransform(), host::Vec3(1), kTickSeconds).SetEase(host::Ease::OutBack);
}

void UIShopItem::PlayBuySound() {
    Kivro::AudioManager::Play(FactorySFX::clickBuy());
}

void UIShopItem::OnFirstFrame() {
    // Buy is virtual, so this one binding reaches the derived row's own version.
    _buyButton->onClick.Add(this, &UIShopItem::Buy);
}

void UIShopItem::ShowPrice(Payment payment, std::string_view text) const {
    // Cash is index 0 and Ads is index 1, so the sprite list needs both, in that order. With a
    // shorter list, at() throws.
    BuyButton().Child(0).GetComponent<host::Image>()->SetSprite(_btnBgSprs.at(static_cast<size_t>(payment)));
    _price->SetText(text);
    _price->GetTransform().Child(0).GetObject().SetActive(payment == Payment::Ads);
}

}  // namespace Game
