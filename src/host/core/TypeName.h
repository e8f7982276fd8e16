#pragma once

#include <string>
#include <typeinfo>

namespace host {

// The type's name with its namespaces, joined by points: "Game.DataPlayer".
std::string FullTypeName(const std::type_info& type);
// The type's name alone: "DataPlayer".
std::string TypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace host
