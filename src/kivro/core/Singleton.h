#pragma once

#include <memory>

#include "host/core/Immortal.h"

namespace Kivro {

// The base of a plain object that exists once, from its first use.
template <class T>
class Singleton {
public:
    static T& instance() {
        if (!Held()) Held() = std::make_unique<T>();
        return *Held();
    }

    // After a null, the next use makes a new one.
    static void SetInstance(std::unique_ptr<T> replacement) { Held() = std::move(replacement); }

private:
    static std::unique_ptr<T>& Held() {
        static host::Immortal<std::unique_ptr<T>> s_instance;
        return *s_instance;
    }
};

}  // namespace Kivro
