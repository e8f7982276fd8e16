#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "host/core/Object.h"

namespace host {

namespace detail {
[[noreturn]] void RaiseEmptyRef(const std::type_info& pointerType);
}

// A weak reference: it reads as empty once its target is gone, and using an empty one raises an Error.
// A header can hold a Ref to a type that it only forward-declares.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _identity(target ? target->GetIdentity() : Identity()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.Get()), _identity(other._identity) {}

    // The target, or null.
    T* Get() const { return _identity.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _identity.IsAlive(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_identity.IsAlive()) detail::RaiseEmptyRef(typeid(T*));
        return *_target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    Identity _identity;
};

}  // namespace host
