/*
 * Shows short messages from a pool of reusable toasts. Push takes the next slot, creates its toast
 * if there is none, brings it to the front and restarts its animation. The toast switches itself
 * off at the end, so Push must activate it again before Show.
 */
#include "game/screens/UINotificationText.h"

#include "game/data/FactoryPrefab.h"
#include "host/ui/Text.h"
#include "host/ui/UiTweens.h"
#include "kivro/view/ViewContainer.h"

namespace Game {

void UINotificationText::Push(std::string_view message) {
    const host::Ref<Kivro::ViewContainer> container = Kivro::ViewContainer::Instance();
    if (!container) return;  // The game is quitting.
    // The slots are used in a ring: with three of them, the fourth message takes over the first
    // toast, even if it is still showing.
    if (_poolIndex >= _pool.size()) _poolIndex = 0;
    host::Ref<UINotificationText>& toast = _pool[_poolIndex];
    if (!toast) {
        toast = FactoryPrefab::uiNotificationText()
                    ->Instantiate(container->GetTransform())
                    .GetComponent<UINotificationText>();
    }
    // Last under the container, it is drawn over every open screen.
    toast->GetTransform().SetAsLastSibling();
    toast->GetObject().SetActive(true);
    toast->Show(message);
    ++_poolIndex;
}

void UINotificationText::Describe(host::Fields& field) {
    field.Required("txtMain", _txtMain);
    field("fadeInDuration", _fadeInDuration);
    field("scaleDuration", _scaleDuration);
    field("scaleEase", _scaleEase);
    field("anchorY", _anchorY);
    field("moveDuration", _moveDuration);
    field("moveEase", _moveEase);
    field("fadeOutDelay", _fadeOutDelay);
    field("fadeOutDuration", _fadeOutDuration);
}

void UINotificationText::Show(std::string_view message) {
    _txtMain->SetText(message);
    // The sequence is built once and then replayed; a restart also cuts short a message still in
    // progress.
    if (!_sequence.IsAlive()) ConstructSequence();
    _sequence.Restart();
}

void UINotificationText::ConstructSequence() {
    // The anchors are shares of this element's height: at a height of 1000, 0.1 and 0.3 move the
    // box from 100 to 300. They are measured when the sequence is built, so a later change of size
    // does not alter a living one.
    const host::Vec2 heights = _anchorY * host::RectTransform::Of(*this).Size().y;
    // The prefab needs a first child to move and scale, and a CanvasGroup on the toast itself to
    // fade.
    host::RectTransform& box = host::RectTransform::Of(GetTransform().Child(0));
    host::CanvasGroup& group = *GetComponent<host::CanvasGroup>();

    _sequence = host::Sequence(*this);
    // Scaling, fading in and moving run together; the wait, the fade-out and the switch-off follow
    // in turn. Without SetAutoKill(false) the finished sequence would not remain for Show to
    // restart.
    _sequence.Join(host::TweenScale(box, host::Vec3(1), _scaleDuration).From({}).SetEase(_scaleEase))
        .Join(host::TweenAlpha(group, 1, _fadeInDuration).From(0))
        .Join(host::TweenAnchoredPosition(box, host::Axis::Vertical, heights[1], _moveDuration)
                  .From(heights[0])
                  .SetEase(_moveEase))
        .AppendInterval(_fadeOutDelay)
        .Append(host::TweenAlpha(group, 0, _fadeOutDuration).From(1))
        .AppendCallback([this] { GetObject().SetActive(false); })
        .SetAutoKill(false)
        .InRealTime();
}

}  // namespace Game
