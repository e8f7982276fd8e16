/*
 * Keeps a list of touches, begun by fingers and by bound keys, and drives them from the frame's
 * input events. `Dispatch` first handles all events, which begin, move, end or cancel touches,
 * then updates those that are left. `Operated` and `Reach` tell what a touch would act on, and
 * `PressKey` uses `Reach` to pick one element for a key. The wheel makes no touch and goes
 * straight to its handlers.
 */
#include "host/ui/Pointers.h"

#include "host/ui/Control.h"
#include "host/ui/KeyBinding.h"
#include "host/ui/Touch.h"

namespace host {
namespace {

std::vector<Touch>& Touches() {
    static Immortal<std::vector<Touch>> touches;
    return *touches;
}

// A finger without a touch is ignored, as when a key that pressed nothing comes up.
void Finish(int finger, void (Touch::*how)()) {
    const auto touch = std::ranges::find(Touches(), finger, &Touch::Finger);
    if (touch == Touches().end()) return;
    (*touch.*how)();
    Touches().erase(touch);
}

void TurnWheel(const InputEvent& event) {
    const CanvasItem* item = FindCanvasItemAt(event.position);
    if (!item) return;
    Audience<WheelHandler>(item->graphic->GetTransform()).Tell([&](WheelHandler& handler) {
        handler.OnWheel(event.notches);
    });
}

}  // namespace

std::optional<CanvasItem> Pointers::Reach(const RectTransform& element) {
    const CanvasItem* item = FindCanvasItemAt(element.ScreenRect().Center());
    // The graphic met must belong to the element: another one over its centre, even a plain
    // picture, puts it out of reach.
    if (!item || !item->graphic->GetTransform().IsWithin(element) || !Operated(*item->graphic)) return std::nullopt;
    return *item;
}

SceneObject* Pointers::Operated(const Graphic& graphic) {
    SceneObject* nearest = nullptr;
    Transform& start = graphic.GetTransform();
    for (SceneObject* object : {Audience<PressHandler>::Find(start), Audience<DragHandler>::Find(start),
                                Audience<HoverHandler>::Find(start)}) {
        // The candidates lie on one path up the tree, so the one within the other is the nearer.
        if (object && (!nearest || object->GetTransform().IsWithin(nearest->GetTransform()))) nearest = object;
    }
    const Ref<Control> control = nearest ? nearest->GetComponent<Control>() : nullptr;
    // A locked control yields nothing; the search does not go on to handlers above it.
    return control && !control->Responds() ? nullptr : nearest;
}

void Pointers::Dispatch() {
    for (const InputEvent& event : Input::Events()) Handle(event);
    for (Touch& touch : Touches()) touch.Update();
}

void Pointers::Handle(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::FingerDown:
            // A finger has one touch at most, so a leftover one is cancelled before the new one
            // begins.
            Finish(event.finger, &Touch::Cancel);
            return Touches().emplace_back(event.finger, event.position).Begin();
        case InputEvent::Kind::FingerMove:
            for (Touch& touch : Touches()) {
                if (touch.Finger() == event.finger) touch.MoveTo(event.position);
            }
            return;
        case InputEvent::Kind::FingerUp: return Finish(event.finger, &Touch::End);
        case InputEvent::Kind::KeyDown: return PressKey(event.key);
        case InputEvent::Kind::KeyUp: return Finish(Touch::FingerOf(event.key), &Touch::End);
        case InputEvent::Kind::Wheel: return TurnWheel(event);
        case InputEvent::Kind::Cancel:
            for (Touch& touch : Touches()) touch.Cancel();
            return Touches().clear();
    }
}

void Pointers::PressKey(Key key) {
    RectTransform* front = nullptr;
    Ref<RectTransform> frontStandIn;
    CanvasItem frontItem;
    RunningList<KeyBinding>::Get().ForEach([&](const KeyBinding& binding) {
        if (std::ranges::count(binding.keys, key) == 0) return;
        Guarded(binding, [&] {
            std::optional<CanvasItem> item = Reach(binding.GetRectTransform());
            Ref<RectTransform> standIn;
            if (!item && binding.standIn) {
                item = Reach(*binding.standIn);
                standIn = binding.standIn;
            }
            // At equal depth the later binding wins.
            if (!item || (front && item->depth < frontItem.depth)) return;
            front = &binding.GetRectTransform();
            frontStandIn = standIn;
            frontItem = *item;
        });
    });
    // A second key on an element that a key already holds is dropped.
    if (!front || std::ranges::any_of(Touches(), [front](const Touch& touch) { return touch.IsKeyOn(*front); })) return;
    Touches().emplace_back(key, *front, frontStandIn).Begin();
}

}  // namespace host
