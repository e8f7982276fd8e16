/*
 * Works out what an element's content needs, which children take part and where an area lands.
 * `ContentSize` asks a nested layout to measure itself, so sizes are gathered from the children
 * upwards. `Put` writes the result back as anchors, size and position.
 */
#include "host/ui/LayoutGroup.h"

#include "host/ui/Graphic.h"
#include "host/ui/LayoutElement.h"

namespace host {

Vec2 LayoutGroup::ContentSize(const RectTransform& element) {
    if (const LayoutGroup* layout = IfRunning(element.GetParts().layout))
        return layout->Measure() + layout->_padding.Total();
    const Graphic* graphic = IfRunning(element.GetParts().graphic);
    return graphic ? graphic->PreferredSize() : element.Size();
}

Vec2 LayoutGroup::RequestedSize(const RectTransform& element, Vec2 size) {
    const LayoutElement* request = IfRunning(element.GetParts().layoutElement);
    return request ? Vec2(request->preferredWidth.value_or(size.x), request->preferredHeight.value_or(size.y)) : size;
}

void LayoutGroup::Describe(Fields& field) {
    field("padding", _padding);
    field("alignment", _alignment);
}

void LayoutGroup::OnEnable() {
    GetRectTransform().GetParts().layout = this;
    LayoutDriver::OnEnable();
}

const std::vector<RectTransform*>& LayoutGroup::Members() const {
    _members.clear();
    for (Transform* child : GetTransform().Children()) {
        auto* member = dynamic_cast<RectTransform*>(child);
        if (!member || !member->GetObject().IsActive()) continue;
        const LayoutElement* request = IfRunning(member->GetParts().layoutElement);
        if (!request || !request->ignoreLayout) _members.push_back(member);
    }
    return _members;
}

Rect LayoutGroup::Align(Vec2 size) const {
    const Rect inner = InnerArea();
    // Content larger than the inner area makes the difference negative, so it sticks out instead
    // of being shrunk.
    return {inner.min + (inner.size - size) * AlignmentPoint(_alignment), size};
}

void LayoutGroup::Put(RectTransform& member, const Rect& area) const {
    const Rect& own = GetRectTransform().GetRect();
    const Vec2 topLeft(own.min.x, own.Max().y);
    // With both anchors in one corner, the size delta is the size itself. For a top left of (-100,
    // 50), an area from (-90, 20) of 40 by 20 and a centred pivot, the position is (30, -20).
    member.SetAnchors({0, 1}, {0, 1});
    member.SetSizeDelta(area.size);
    member.SetAnchoredPosition(area.min + area.size * member.Pivot() - topLeft);
}

}  // namespace host
