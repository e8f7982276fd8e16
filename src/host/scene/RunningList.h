#pragma once

#include <algorithm>
#include <vector>

#include "host/core/Immortal.h"

namespace host {

// The running components of one kind, for the host system that drives them, in the order in which they were enabled.
// A component adds itself in OnEnable and removes itself in OnDisable, which it may do in the middle of a ForEach.
template <class T>
class RunningList {
public:
    static RunningList& Get() {
        static Immortal<RunningList> list;
        return *list;
    }

    void Add(T& member) { _members.push_back(&member); }

    void Remove(T& member) {
        std::ranges::replace(_members, &member, static_cast<T*>(nullptr));
        Compact();
    }

    // Members that are added meanwhile wait for the next walk.
    template <class Visit>
    void ForEach(Visit visit) {
        const Walk walk(*this);
        for (size_t i = 0, count = _members.size(); i < count; ++i) {
            if (_members[i]) visit(*_members[i]);
        }
    }

private:
    struct Walk {
        explicit Walk(RunningList& walked) : list(walked) { ++list._walks; }
        ~Walk() {
            --list._walks;
            list.Compact();
        }

        RunningList& list;
    };

    void Compact() {
        if (_walks == 0) std::erase(_members, nullptr);
    }

    std::vector<T*> _members;
    int _walks = 0;
};

}  // namespace host
