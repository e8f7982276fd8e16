/*
 * Builds a full-size image beside its owner, optionally with a button over it that runs the close
 * callback. The backdrop keeps a reference to its owner and checks it in each late frame, removing
 * itself once the owner is gone.
 */
#include "kivro/view/Backdrop.h"

#include "host/render/Sprite.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/UiTweens.h"

namespace Kivro {

void BackdropStyle::Describe(host::Fields& field) {
    field("closeOnClick", closeOnClick);
    field("sprite", sprite);
    field("color", color);
}

Backdrop& Backdrop::Spawn(host::Component& owner, const BackdropStyle& style, std::function<void()> close) {
    auto& object =
        host::SceneObject::Create<host::RectTransform>(owner.Name() + " Background", owner.GetTransform().Parent());
    auto& backdrop = object.AddComponent<Backdrop>();
    backdrop._owner = owner;
    // Taking the owner's index moves the owner up by one: with the owner at 2, the backdrop gets 2
    // and the owner 3.
    backdrop.GetTransform().SetSiblingIndex(owner.GetTransform().SiblingIndex());
    host::RectTransform::Of(backdrop).Fill();

    backdrop._image = object.AddComponent<host::Image>();
    backdrop._image->SetColor(style.color);
    backdrop._image->SetSprite(style.sprite);
    if (style.closeOnClick) {
        auto& button = object.AddComponent<host::Button>();
        button.SetTransition(host::Button::Transition::None);
        button.onClick.Add(owner, std::move(close));
    }
    return backdrop;
}

host::Tween Backdrop::FadeIn(float duration) {
    // The target is the alpha that Spawn set, so a style at 0.5 fades from 0 to 0.5.
    return host::TweenAlpha(*_image, _image->GetColor().a, duration).From(0).SetEase(host::Ease::Linear);
}

void Backdrop::SetTakesClicks(bool takesClicks) {
    _image->SetBlocksPointer(takesClicks);
}

void Backdrop::OnLateFrame() {
    // An owner that is destroyed without closing must not leave the game covered.
    if (!_owner) GetObject().Destroy();
}

}  // namespace Kivro
