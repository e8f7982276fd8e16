/*
 * Drops marks older than the lifetime each late frame, then adds one if the object is at least the
 * spacing away from the newest. GetPoint puts the live position first, so the ribbon stays
 * attached between marks.
 */
#include "host/render/TrailRenderer.h"

namespace host {

void TrailRenderer::Describe(Fields& field) {
    RibbonRenderer::Describe(field);
    field("lifetime", lifetime);
    // GetPoint divides by it.
    field.Check(lifetime > 0, "lifetime", "must be above 0");
    field("spacing", spacing);
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    std::erase_if(_marks, [this](const Mark& mark) { return Time::Now() - mark.time > lifetime; });
    const Vec3 here = GetTransform().Position();
    if (_marks.empty() || glm::distance(here, _marks.back().position) >= spacing) _marks.push_back({here, Time::Now()});
}

RibbonRenderer::Point TrailRenderer::GetPoint(int index) const {
    if (index == 0) return {GetTransform().Position(), 0};
    // With 3 marks, index 1 reads the newest at [2] and index 3 the oldest at [0].
    const Mark& mark = _marks[_marks.size() - index];
    return {mark.position, static_cast<float>(Time::Now() - mark.time) / lifetime};
}

}  // namespace host
