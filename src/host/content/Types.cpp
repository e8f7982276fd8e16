/*
 * Maps names to factories, so that content can name the type it wants. A type has to be registered
 * before the lookup that needs it.
 */
#include "host/content/Types.h"

#include <map>

#include "host/core/Immortal.h"

namespace host {
namespace {

struct Entry {
    const std::type_info* type;
    std::unique_ptr<Object> (*create)();
};

std::map<std::string, Entry, std::less<>>& Entries() {
    static Immortal<std::map<std::string, Entry, std::less<>>> entries;
    return *entries;
}

}  // namespace

// Walks the map in name order, so a type registered under several names gets the first in that
// order.
const std::string& Types::NameOf(const Object& object) {
    for (const auto& [name, entry] : Entries()) {
        if (*entry.type == typeid(object)) return name;
    }
    throw Error("{} is not a registered type", TypeName(typeid(object)));
}

void Types::Add(std::string name, const std::type_info& type, Factory factory) {
    // A taken name keeps its old entry, and the comparison then tells a repeat from a clash.
    const auto& [key, entry] = *Entries().try_emplace(std::move(name), Entry{&type, factory}).first;
    if (*entry.type != type) throw Error("two types are registered as '{}'", key);
}

std::unique_ptr<Object> Types::Create(std::string_view name, const Value& where, TypeTest test,
                                      const std::type_info& base) {
    const auto found = Entries().find(name);
    if (found == Entries().end()) where.Fail("unknown type '{}'", name);
    std::unique_ptr<Object> object = found->second.create();
    // The template in the header casts to Base without a check, so the test must pass first.
    if (!test(*object)) where.Fail("{} is not a {}", name, TypeName(base));
    return object;
}

}  // namespace host
