/*
 * Creates scene objects from templates and applies changes to whole groups of objects. The
 * operations on children are passed on to ExtensionsTransform, while layers and bounds are worked
 * out here from a component search.
 */
#include "kivro/extensions/ExtensionsGameObject.h"

#include "host/render/Renderer.h"
#include "kivro/extensions/ExtensionsTransform.h"

namespace Kivro::ExtensionsGameObject {

host::SceneObject& Create(const host::Template& prefab, host::Ref<host::Transform> parent, bool worldPositionStays) {
    if (!worldPositionStays) return prefab.Instantiate(parent);
    // Created without a parent first, so that its placement is read in world space, and then
    // attached with that kept. A template at x 1 stays at 1 under a parent at 10.
    host::SceneObject& copy = prefab.Instantiate();
    copy.GetTransform().SetParent(parent, host::Keep::World);
    return copy;
}

host::SceneObject& Create(const host::Template& prefab, host::Vec3 position, host::Quat rotation,
                          host::Ref<host::Transform> parent) {
    return prefab.Instantiate(position, rotation, parent);
}

void DestroyChildren(host::SceneObject& object) {
    ExtensionsTransform::DestroyChildren(object.GetTransform());
}

void DestroyChildrenImmediate(host::SceneObject& object) {
    ExtensionsTransform::DestroyChildrenImmediate(object.GetTransform());
}

void SetActiveChildren(host::SceneObject& object, bool active) {
    ExtensionsTransform::SetActiveChildren(object.GetTransform(), active);
}

void SetLayerRecursively(host::SceneObject& object, host::Layer layer) {
    // Set directly, so the object's own layer does not depend on what the search finds.
    object.SetLayer(layer);
    for (const auto& part : object.GetComponentsInChildren<host::Transform>()) part->GetObject().SetLayer(layer);
}

host::Bounds GetRendererBounds(const host::SceneObject& object) {
    const auto renderers = object.GetComponentsInChildren<host::Renderer>();
    if (renderers.empty()) return {};
    // Starting from a real renderer's box keeps the origin out of the result when nothing is drawn
    // there.
    host::Bounds bounds = renderers.front()->GetBounds();
    for (const auto& renderer : renderers) bounds.Enclose(renderer->GetBounds());
    return bounds;
}

}  // namespace Kivro::ExtensionsGameObject
