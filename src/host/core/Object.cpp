#include "host/core/Object.h"

#include <vector>

#include "host/core/Immortal.h"
#include "host/core/TypeName.h"

namespace host {
namespace {

struct Slots {
    std::vector<uint32_t> generations{0};  // Slot 0 stands for no object.
    std::vector<uint32_t> free;
};

Slots& TheSlots() {
    static Immortal<Slots> slots;
    return *slots;
}

}  // namespace

uint32_t* Identity::s_generations = nullptr;

Identity Identity::Acquire() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(0);
        s_generations = slots.generations.data();
    }
    Identity identity;
    identity._slot = slots.free.back();
    identity._generation = slots.generations[identity._slot];
    slots.free.pop_back();
    return identity;
}

void Identity::Release() {
    if (_slot == 0) return;
    ++s_generations[_slot];
    TheSlots().free.push_back(_slot);
    *this = {};
}

std::string Object::Label() const {
    return TypeName(typeid(*this));
}

void Object::Renew() {
    _identity.Release();
    _identity = Identity::Acquire();
}

}  // namespace host
