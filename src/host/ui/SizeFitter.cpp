/*
 * Sets its element's width, then its height, to what the layout code measures for its content.
 */
#include "host/ui/SizeFitter.h"

#include "host/ui/LayoutGroup.h"

namespace host {

void SizeFitter::Describe(Fields& field) {
    field("width", _width);
    field("height", _height);
    field("maxWidth", _maxWidth);
}

void SizeFitter::OnEnable() {
    // Registered here so that code holding only the RectTransform can find the fitter.
    GetRectTransform().GetParts().fitter = this;
    LayoutDriver::OnEnable();
}

void SizeFitter::Arrange() {
    RectTransform& element = GetRectTransform();
    const auto measure = [&element] { return LayoutGroup::RequestedSize(element, LayoutGroup::ContentSize(element)); };
    if (_width) {
        const float width = measure().x;
        // Without a _maxWidth the measured width is its own limit, so nothing is cut.
        element.SetSize(Axis::Horizontal, std::min(width, _maxWidth.value_or(width)));
    }
    // Measured afresh, since the height of a text depends on its width.
    if (_height) element.SetSize(Axis::Vertical, measure().y);
}

}  // namespace host
