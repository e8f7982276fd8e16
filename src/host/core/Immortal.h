#pragma once

#include <cstddef>
#include <new>

namespace host {

// A static that is never destroyed, so other statics may still use it while the process exits.
template <class T>
class Immortal {
public:
    Immortal() { new (_storage) T(); }

    T& operator*() { return *std::launder(reinterpret_cast<T*>(_storage)); }
    T* operator->() { return &**this; }

private:
    alignas(T) std::byte _storage[sizeof(T)];
};

}  // namespace host
