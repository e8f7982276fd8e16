#pragma once

#include "host/ui/Alignment.h"
#include "host/ui/Insets.h"
#include "host/ui/LayoutDriver.h"

namespace host {

// Places the active children of its element.
class LayoutGroup : public LayoutDriver {
public:
    // The size that would just hold an element's content: its layout's or its graphic's, or else the size it has.
    static Vec2 ContentSize(const RectTransform& element);
    // `size`, unless the element's LayoutElement asks for another.
    static Vec2 RequestedSize(const RectTransform& element, Vec2 size);

    void Describe(Fields& field) override;  // padding, alignment

protected:
    void OnEnable() override;

    // The size of the children as arranged, without the padding.
    virtual Vec2 Measure() const = 0;

    // The children that take part. The list is valid until the next call.
    const std::vector<RectTransform*>& Members() const;
    Rect InnerArea() const { return _padding.Shrink(GetRectTransform().GetRect()); }
    // Where something of this size goes in the inner area.
    Rect Align(Vec2 size) const;
    void Put(RectTransform& member, const Rect& area) const;

private:
    Insets _padding;
    Alignment _alignment = Alignment::TopLeft;

    mutable std::vector<RectTransform*> _members;
};

}  // namespace host
