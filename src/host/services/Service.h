#pragma once

#include <memory>

#include "host/core/Error.h"
#include "host/core/Immortal.h"
#include "host/core/TypeName.h"

namespace host {

// Holds whoever provides one outside service. The engine starts with the local providers of LocalServices.h; another
// one must take their place before the game first asks.
template <class Interface>
class Service {
public:
    static Interface& Get() {
        if (!Provider()) throw Error("nothing provides the service {}", TypeName<Interface>());
        return *Provider();
    }

    // Raises an error if the provider is of another type.
    template <class T>
    static T& As() {
        return dynamic_cast<T&>(Get());
    }

    template <class T>
    static void Provide() {
        Provider() = std::make_unique<T>();
    }

private:
    static std::unique_ptr<Interface>& Provider() {
        static Immortal<std::unique_ptr<Interface>> provider;
        return *provider;
    }
};

}  // namespace host
