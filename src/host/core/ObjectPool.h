#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "host/core/Error.h"
#include "host/core/Ref.h"

namespace host {

// Keeps idle objects for reuse. It does not own them: one that is destroyed while idle is forgotten.
template <class T>
class ObjectPool {
public:
    struct Settings {
        std::function<T&()> create;
        std::function<void(T&)> onTake = [](T&) {};
        std::function<void(T&)> onReturn = [](T&) {};
        // For an object that comes back to a full pool.
        std::function<void(T&)> onDiscard = [](T&) {};
        size_t reserved = 10;
        size_t mostIdle = 10000;
    };

    explicit ObjectPool(Settings settings) : _settings(std::move(settings)) { _idle.reserve(_settings.reserved); }

    T& Take() {
        while (!_idle.empty() && !_idle.back()) _idle.pop_back();
        T& item = _idle.empty() ? _settings.create() : TakeIdle();
        _settings.onTake(item);
        return item;
    }

    // Returning an object that is already idle is an error.
    void Return(T& item) {
        if (std::ranges::count(_idle, Ref<T>(item)) > 0) throw Error("{} is already in its pool", item.Label());
        _settings.onReturn(item);
        if (_idle.size() < _settings.mostIdle) {
            _idle.push_back(item);
        } else {
            _settings.onDiscard(item);
        }
    }

    size_t IdleCount() const { return _idle.size(); }

private:
    T& TakeIdle() {
        T& item = *_idle.back();
        _idle.pop_back();
        return item;
    }

    Settings _settings;
    std::vector<Ref<T>> _idle;
};

}  // namespace host
