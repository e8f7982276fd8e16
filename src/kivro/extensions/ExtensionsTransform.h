#pragma once

#include <functional>

#include "host/scene/Transform.h"

namespace Kivro::ExtensionsTransform {

// Helpers that change some axes of a transform, and that walk its children.

namespace detail {

using host::Transform;

template <int>
using Amount = float;

// The helpers that change one vector of a transform in one way.
template <auto Read, auto Write, class Combine>
struct Family {
    // Called like a function, with an amount for each of its axes or one for them all.
    template <int... Axes>
    struct Helper {
        void operator()(Transform& transform, Amount<Axes>... amounts) const {
            host::Vec3 vector = (transform.*Read)();
            ((vector[Axes] = Combine()(vector[Axes], amounts)), ...);
            (transform.*Write)(vector);
        }
        void operator()(Transform& transform, float amount) const requires(sizeof...(Axes) > 1) {
            (*this)(transform, Amount<Axes>(amount)...);
        }
    };

    static constexpr Helper<0> X{};
    static constexpr Helper<1> Y{};
    static constexpr Helper<2> Z{};
    static constexpr Helper<0, 1> XY{};
    static constexpr Helper<0, 2> XZ{};
    static constexpr Helper<1, 2> YZ{};
    static constexpr Helper<0, 1, 2> XYZ{};
};

struct Replace {
    float operator()(float /*old*/, float value) const { return value; }
};

using Set = Family<&Transform::Position, &Transform::SetPosition, Replace>;
using SetLocal = Family<&Transform::LocalPosition, &Transform::SetLocalPosition, Replace>;
using Translate = Family<&Transform::Position, &Transform::SetPosition, std::plus<>>;
using TranslateLocal = Family<&Transform::LocalPosition, &Transform::SetLocalPosition, std::plus<>>;
using SetScale = Family<&Transform::LocalScale, &Transform::SetLocalScale, Replace>;
using ScaleBy = Family<&Transform::LocalScale, &Transform::SetLocalScale, std::multiplies<>>;
using SetRotation = Family<&Transform::EulerAngles, &Transform::SetEulerAngles, Replace>;
using SetLocalRotation = Family<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, Replace>;

}  // namespace detail

// The world position, and the local one: `SetXZ(transform, 1, 2)`.
inline constexpr auto SetX = detail::Set::X;
inline constexpr auto SetY = detail::Set::Y;
inline constexpr auto SetZ = detail::Set::Z;
inline constexpr auto SetXY = detail::Set::XY;
inline constexpr auto SetXZ = detail::Set::XZ;
inline constexpr auto SetYZ = detail::Set::YZ;
inline constexpr auto SetXYZ = detail::Set::XYZ;

inline constexpr auto SetLocalX = detail::SetLocal::X;
inline constexpr auto SetLocalY = detail::SetLocal::Y;
inline constexpr auto SetLocalZ = detail::SetLocal::Z;
inline constexpr auto SetLocalXY = detail::SetLocal::XY;
inline constexpr auto SetLocalXZ = detail::SetLocal::XZ;
inline constexpr auto SetLocalYZ = detail::SetLocal::YZ;
inline constexpr auto SetLocalXYZ = detail::SetLocal::XYZ;

inline constexpr auto TranslateX = detail::Translate::X;
inline constexpr auto TranslateY = detail::Translate::Y;
inline constexpr auto TranslateZ = detail::Translate::Z;
inline constexpr auto TranslateXY = detail::Translate::XY;
inline constexpr auto TranslateXZ = detail::Translate::XZ;
inline constexpr auto TranslateYZ = detail::Translate::YZ;
inline constexpr auto TranslateXYZ = detail::Translate::XYZ;

inline constexpr auto TranslateLocalX = detail::TranslateLocal::X;
inline constexpr auto TranslateLocalY = detail::TranslateLocal::Y;
inline constexpr auto TranslateLocalZ = detail::TranslateLocal::Z;
inline constexpr auto TranslateLocalXY = detail::TranslateLocal::XY;
inline constexpr auto TranslateLocalXZ = detail::TranslateLocal::XZ;
inline constexpr auto TranslateLocalYZ = detail::TranslateLocal::YZ;
inline constexpr auto TranslateLocalXYZ = detail::TranslateLocal::XYZ;

// The local scale.
inline constexpr auto SetScaleX = detail::SetScale::X;
inline constexpr auto SetScaleY = detail::SetScale::Y;
inline constexpr auto SetScaleZ = detail::SetScale::Z;
inline constexpr auto SetScaleXY = detail::SetScale::XY;
inline constexpr auto SetScaleXZ = detail::SetScale::XZ;
inline constexpr auto SetScaleYZ = detail::SetScale::YZ;
inline constexpr auto SetScale = detail::SetScale::XYZ;

inline constexpr auto ScaleByX = detail::ScaleBy::X;
inline constexpr auto ScaleByY = detail::ScaleBy::Y;
inline constexpr auto ScaleByZ = detail::ScaleBy::Z;
inline constexpr auto ScaleByXY = detail::ScaleBy::XY;
inline constexpr auto ScaleByXZ = detail::ScaleBy::XZ;
inline constexpr auto ScaleByYZ = detail::ScaleBy::YZ;
// Unlike the others, this one sets the scale.
inline constexpr auto ScaleByXYZ = detail::SetScale::XYZ;

// The Euler angles.
inline constexpr auto SetRotationX = detail::SetRotation::X;
inline constexpr auto SetRotationY = detail::SetRotation::Y;
inline constexpr auto SetRotationZ = detail::SetRotation::Z;
inline constexpr auto SetLocalRotationX = detail::SetLocalRotation::X;
inline constexpr auto SetLocalRotationY = detail::SetLocalRotation::Y;
inline constexpr auto SetLocalRotationZ = detail::SetLocalRotation::Z;

// About the transform's own axes.
void RotateAroundX(host::Transform& transform, float angle);
void RotateAroundY(host::Transform& transform, float angle);
void RotateAroundZ(host::Transform& transform, float angle);

// A copy, which stays as it is when children come or go.
std::vector<host::Ref<host::Transform>> GetChildren(const host::Transform& transform);

// Orders the children by `key(child)`, ascending.
void Sort(host::Transform& transform, auto key) {
    auto children = GetChildren(transform);
    std::ranges::stable_sort(children, {}, [&key](const auto& child) { return key(*child); });
    for (const auto& child : children) child->SetAsLastSibling();
}

void SortAlphabetically(host::Transform& transform);

void DestroyChildren(host::Transform& transform);
void DestroyChildrenImmediate(host::Transform& transform);
void SetActiveChildren(host::Transform& transform, bool active);

// Calls the action on the transform, or its component of type T if it has one, and then depth first on all below it.
template <class T = host::Transform>
void RecursiveAction(host::Transform& transform, const auto& action) {
    if (const host::Ref<T> component = transform.GetComponent<T>()) action(*component);
    for (const auto& child : GetChildren(transform)) {
        if (child) RecursiveAction<T>(*child, action);
    }
}

}  // namespace Kivro::ExtensionsTransform
