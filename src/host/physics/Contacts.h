#pragma once

#include <vector>

#include "host/physics/Collider.h"

namespace host {

// Keeps track of which colliders touch, and tells their objects when that begins and ends: exits first, then entries,
// each in the order of the colliders' creation. Disabling a collider is an exit; destroying one is not, since there is
// nothing left to show the handler.
class Contacts {
public:
    static Contacts& Get();

    // Counts the two as colliding in this step, even if they are apart again by its end.
    void AddBump(Collider& a, Collider& b) { _found.push_back(Pair::Of(a, b)); }
    // Looks again at the colliders that have changed, and calls the handlers.
    void Update();

private:
    struct Pair {
        static Pair Of(Collider& a, Collider& b);

        Ref<Collider> first;
        Ref<Collider> second;
        std::tuple<int, int, bool> key;  // The two numbers, and whether either is a trigger.
    };

    static bool Touch(Collider& a, Collider& b);
    static bool IsUndisturbed(const Pair& pair);
    static void Tell(Ref<Collider> listener, Ref<Collider> other, bool isTrigger, bool begins);

    void FindPairs();
    void Announce(const std::vector<Pair>& pairs, const std::vector<Pair>& except, bool begins);

    std::vector<Pair> _touching;
    std::vector<Pair> _before;
    std::vector<Pair> _found;
};

}  // namespace host
