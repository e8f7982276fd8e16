/*
 * Turns each collected canvas item into up to two entries: the control that it operates and the
 * object of its own graphic. Both go through one lambda, which clips, drops repeats and tests for
 * a click. The entries keep the order of the items.
 */
#include "host/ui/Inspection.h"

#include <set>

#include "host/ui/Pointers.h"
#include "host/ui/Text.h"

namespace host {
namespace {

constexpr float kFaintest = 0.01f;

const SceneObject* OperatedAt(Vec2 point) {
    const CanvasItem* item = FindCanvasItemAt(point);
    return item ? Pointers::Operated(*item->graphic) : nullptr;
}

}  // namespace

std::vector<VisibleElement> InspectCanvas() {
    std::vector<VisibleElement> elements;
    std::set<const SceneObject*> listed;

    const std::span<const CanvasItem> collected = CollectCanvasItems();
    // A copy, because `OperatedAt` searches the canvas items again while the loop runs.
    for (const CanvasItem& item : std::vector(collected.begin(), collected.end())) {
        const SceneObject* control = Pointers::Operated(*item.graphic);
        const auto list = [&](const SceneObject& object) {
            const auto* element = dynamic_cast<const RectTransform*>(&object.GetTransform());
            const Rect rect = element ? element->ScreenRect().Intersection(item.clip) : Rect();
            // The empty test comes first, so an object wholly clipped in one item can still be
            // listed by a later one.
            if (rect.IsEmpty() || !listed.insert(&object).second) return;
            const Text* label = IfRunning(object.GetComponent<Text>());
            elements.push_back({object.Path(), label ? StripRichText(label->GetText()) : "", rect,
                                control && control == OperatedAt(rect.Center())});
        };

        // A control may be a clear pad, or have no graphic of its own.
        if (item.alpha < kFaintest) continue;
        if (control) list(*control);
        if (item.graphic->GetColor().a >= kFaintest) list(item.graphic->GetObject());
    }
    return elements;
}

}  // namespace host
