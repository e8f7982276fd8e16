#include "kivro/view/UISafeArea.h"

#include "host/content/Fields.h"
#include "host/core/Screen.h"
#include "host/ui/RectTransform.h"

namespace Kivro {

void UISafeArea::Describe(host::Fields& field) {
    field("conformX", _conformX);
    field("conformY", _conformY);
    field("refreshOnUpdate", _refreshOnUpdate);
}

void UISafeArea::OnFrame() {
    if (_refreshOnUpdate) Refresh();
}

void UISafeArea::Refresh() {
    // The host's orientation follows from the size alone, so the size stands for it.
    if (host::Screen::SafeArea() == _lastSafeArea && host::Screen::Size() == _lastScreenSize) return;
    _lastSafeArea = host::Screen::SafeArea();
    _lastScreenSize = host::Screen::Size();
    ApplySafeArea();
}

void UISafeArea::ApplySafeArea() {
    if (_lastScreenSize.x <= 0 || _lastScreenSize.y <= 0) return;
    const host::Vec2 screen(_lastScreenSize);
    const glm::bvec2 conforms(_conformX, _conformY);
    const host::Vec2 min = glm::mix(host::Vec2(0), _lastSafeArea.min / screen, conforms);
    const host::Vec2 max = glm::mix(host::Vec2(1), _lastSafeArea.Max() / screen, conforms);
    if (std::min({min.x, min.y, max.x, max.y}) >= 0) host::RectTransform::Of(*this).SetAnchors(min, max);
}

}  // namespace Kivro
