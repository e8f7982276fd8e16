#include "host/ui/SizeFitter.h"

#include "host/ui/LayoutGroup.h"

namespace host {

void SizeFitter::Describe(Fields& field) {
    field("width", _width);
    field("height", _height);
}

void SizeFitter::OnEnable() {
    GetRectTransform().GetParts().fitter = this;
    LayoutDriver::OnEnable();
}

void SizeFitter::Arrange() {
    RectTransform& element = GetRectTransform();
    const Vec2 size = LayoutGroup::RequestedSize(element, LayoutGroup::ContentSize(element));
    if (_width) element.SetSize(Axis::Horizontal, size.x);
    if (_height) element.SetSize(Axis::Vertical, size.y);
}

}  // namespace host
