/*
 * Walks the tree of every running root canvas and lists its graphics with the clip, alpha and
 * pointer blocking they inherit, then orders them from back to front. Hit testing searches the
 * same list from its end, so the graphic drawn last is met first. Both functions refill one static
 * list.
 */
#include "host/ui/CanvasItems.h"

#include "host/core/Screen.h"
#include "host/scene/RunningList.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectMask.h"

namespace host {
namespace {

Rect WholeScreen() {
    return {{}, Screen::Size()};
}

// `item` is what the element inherits.
void Collect(const RectTransform& element, CanvasItem item, std::vector<CanvasItem>& items) {
    const RectTransform::Parts& parts = element.GetParts();
    // A stopped canvas hides its whole subtree, while a stopped group, graphic or mask is merely
    // ignored.
    if (parts.canvas && !parts.canvas->IsRunning()) return;
    // A canvas with its own sort order also escapes the masks above it, but still inherits alpha
    // and pointer blocking.
    if (parts.canvas && parts.canvas->sortOrder) {
        item.depth[0] = *parts.canvas->sortOrder;
        item.clip = WholeScreen();
    }
    if (const CanvasGroup* group = IfRunning(parts.group)) {
        item.alpha *= group->Alpha();
        item.blocksPointer &= group->BlocksPointer();
    }
    if (Graphic* graphic = IfRunning(parts.graphic)) {
        item.graphic = graphic;
        // The list's length only grows during the walk, so parents come before children and no two
        // depths are equal.
        item.depth[2] = static_cast<int>(items.size());
        items.push_back(item);
    }
    // Narrowed after the push, so a mask clips what is below its element but not the element's own
    // graphic.
    if (IfRunning(parts.mask)) item.clip = item.clip.Intersection(element.ScreenRect());

    for (const Transform* child : element.Children()) {
        if (!child->GetObject().IsActive()) continue;
        if (const auto* childElement = dynamic_cast<const RectTransform*>(child)) Collect(*childElement, item, items);
    }
}

}  // namespace

std::span<const CanvasItem> CollectCanvasItems() {
    static Immortal<std::vector<CanvasItem>> items;
    items->clear();
    RunningList<Canvas>::Get().ForEach([](const Canvas& canvas) {
        if (!canvas.IsRoot()) return;
        Collect(canvas.GetRectTransform(), {.clip = WholeScreen(), .depth = {0, canvas.GetObject().InstanceId()}},
                *items);
    });
    if (!std::ranges::is_sorted(*items, {}, &CanvasItem::depth)) std::ranges::sort(*items, {}, &CanvasItem::depth);
    return *items;
}

const CanvasItem* FindCanvasItemAt(Vec2 point) {
    const std::span<const CanvasItem> items = CollectCanvasItems();
    const auto found = std::find_if(items.rbegin(), items.rend(), [point](const CanvasItem& item) {
        return item.blocksPointer && item.graphic->BlocksPointer() && item.clip.Contains(point) &&
               item.graphic->GetRectTransform().ContainsScreenPoint(point);
    });
    return found == items.rend() ? nullptr : &*found;
}

}  // namespace host
