/*
 * Rotates a transform about single axes, and sorts, destroys or switches its children. Whatever
 * walks the children goes through GetChildren, whose copy keeps the loop valid while the real list
 * changes.
 */
#include "kivro/extensions/ExtensionsTransform.h"

namespace Kivro::ExtensionsTransform {

namespace {

// `end` selects how each child is destroyed. The walk runs from last to first and skips references
// that have become empty, as ending one child may take others with it.
void EndChildren(host::Transform& transform, void (host::SceneObject::*end)()) {
    const auto children = GetChildren(transform);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child) ((*child)->GetObject().*end)();
    }
}

}  // namespace

void RotateAroundX(host::Transform& transform, float angle) {
    transform.Rotate(host::kRight * angle);
}

void RotateAroundY(host::Transform& transform, float angle) {
    transform.Rotate(host::kUp * angle);
}

void RotateAroundZ(host::Transform& transform, float angle) {
    transform.Rotate(host::kForward * angle);
}

std::vector<host::Ref<host::Transform>> GetChildren(const host::Transform& transform) {
    return {transform.Children().begin(), transform.Children().end()};
}

void SortAlphabetically(host::Transform& transform) {
    // Children with equal names keep their present order, because Sort is stable.
    Sort(transform, [](const host::Transform& child) { return child.Name(); });
}

void DestroyChildren(host::Transform& transform) {
    EndChildren(transform, &host::SceneObject::Destroy);
}

void DestroyChildrenImmediate(host::Transform& transform) {
    EndChildren(transform, &host::SceneObject::DestroyNow);
}

void SetActiveChildren(host::Transform& transform, bool active) {
    for (const auto& child : GetChildren(transform)) {
        if (child) child->GetObject().SetActive(active);
    }
}

}  // namespace Kivro::ExtensionsTransform
