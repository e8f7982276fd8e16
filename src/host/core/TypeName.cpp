/*
 * Makes type names readable by demangling them and joining their parts with points.
 */
#include "host/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace host {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; on failure it gives null and the raw name
    // is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.erase(at, 1)[at] = '.';
    return name;
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first '<' skips points in template arguments: "Game.Box<Game.Item>"
    // gives "Box<Game.Item>".
    const size_t point = name.rfind('.', name.find('<'));
    return point == std::string::npos ? name : name.substr(point + 1);
}

}  // namespace host
