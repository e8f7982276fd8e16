#pragma once

#include "host/core/Geometry.h"
#include "host/scene/Template.h"

namespace Kivro::ExtensionsGameObject {

// Helpers for templates and scene objects.

// With `worldPositionStays`, the template's placement counts in world space instead of the parent's.
host::SceneObject& Create(const host::Template& prefab, host::Ref<host::Transform> parent = {},
                          bool worldPositionStays = false);
host::SceneObject& Create(const host::Template& prefab, host::Vec3 position, host::Quat rotation,
                          host::Ref<host::Transform> parent = {});

template <class T>
void RemoveComponent(host::SceneObject& object) {
    if (const host::Ref<T> component = object.GetComponent<T>()) component->DestroyComponent();
}

void DestroyChildren(host::SceneObject& object);
void DestroyChildrenImmediate(host::SceneObject& object);
void SetActiveChildren(host::SceneObject& object, bool active);

// These reach the object and its active descendants. Without a renderer the bounds are empty, at the origin.
void SetLayerRecursively(host::SceneObject& object, host::Layer layer);
host::Bounds GetRendererBounds(const host::SceneObject& object);

}  // namespace Kivro::ExtensionsGameObject
