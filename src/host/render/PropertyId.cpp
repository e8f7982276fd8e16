/*
 * Stores each distinct name once in a set whose elements stay put, so equal names share one
 * pointer.
 */
#include "host/render/PropertyId.h"

#include <set>

#include "host/core/Immortal.h"

namespace host {

PropertyId::PropertyId(std::string_view name) {
    static Immortal<std::set<std::string, std::less<>>> names;
    auto known = names->find(name);
    if (known == names->end()) known = names->emplace(name).first;
    _name = &*known;
}

}  // namespace host
