/*
 * Lays children out along one axis. `Measure` sums the wanted lengths, then `Arrange` shares out
 * the room that is left by weight and puts each child at a running offset. Both take sizes from
 * `WantedSize`, so the aligned block matches the children in it.
 */
#include "host/ui/LinearLayout.h"

#include "host/ui/LayoutElement.h"

namespace host {
namespace {

float Flexibility(const RectTransform& member) {
    const LayoutElement* request = IfRunning(member.GetParts().layoutElement);
    return request ? request->flexible : 0;
}

}  // namespace

void LinearLayout::Describe(Fields& field) {
    LayoutGroup::Describe(field);
    field("spacing", _spacing);
    field("fitChildren", _fitChildren);
    field("stretch", _stretch);
}

Vec2 LinearLayout::Measure() const {
    Vec2 total;
    float gap = 0;
    for (const RectTransform* member : Members()) {
        const Vec2 size = WantedSize(*member);
        // The first child adds no gap: three of 50 with a spacing of 10 make 170.
        total[_along] += std::exchange(gap, _spacing) + size[_along];
        total[_across] = std::max(total[_across], size[_across]);
    }
    return total;
}

void LinearLayout::Arrange() {
    Vec2 total = Measure();
    const std::vector<RectTransform*>& members = Members();
    float weights = 0;
    for (const RectTransform* member : members) weights += Flexibility(*member);
    const float spare = weights > 0 ? std::max(InnerArea().size[_along] - total[_along], 0.0f) : 0;
    total[_along] += spare;

    const Rect block = Align(total);
    float used = 0;
    for (RectTransform* member : members) {
        Vec2 size = WantedSize(*member);
        // Spare room of 120 with weights 1 and 3 gives 30 and 90.
        if (spare > 0) size[_along] += spare * Flexibility(*member) / weights;
        if (_stretch) size[_across] = InnerArea().size[_across];
        Rect area = Align(size);
        // A column counts down from the block's top, less the child's own height, to reach the
        // child's lower edge.
        area.min[_along] = _along == 0 ? block.min.x + used : block.Max().y - used - size.y;
        Put(*member, area);
        used += size[_along] + _spacing;
    }
}

Vec2 LinearLayout::WantedSize(const RectTransform& member) const {
    Vec2 size = _fitChildren ? ContentSize(member) : member.Size();
    // A flexible child starts from nothing, unless its LayoutElement prefers a length, and grows
    // from there.
    if (Flexibility(member) > 0) size[_along] = 0;
    return RequestedSize(member, size);
}

}  // namespace host
