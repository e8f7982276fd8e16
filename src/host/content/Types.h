#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/content/Value.h"
#include "host/core/TypeName.h"

namespace host {

// The types that content can create by name: components and the elements of polymorphic lists.
class Types {
public:
    template <class... T>
    static void Register() {
        (RegisterAs<T>(TypeName<T>()), ...);
    }

    // For a type whose own name is taken. Registering one type twice is harmless; two under one name is an error.
    template <class T>
    static void RegisterAs(std::string name) {
        Add(std::move(name), typeid(T), []() -> std::unique_ptr<Object> { return std::make_unique<T>(); });
    }

    // Fails at `where` if the name is unknown or its type is not a Base.
    template <class Base>
    static std::unique_ptr<Base> Create(std::string_view name, const Value& where) {
        return std::unique_ptr<Base>(static_cast<Base*>(Create(name, where, IsA<Base>, typeid(Base)).release()));
    }

    static const std::string& NameOf(const Object& object);

private:
    using Factory = std::unique_ptr<Object> (*)();

    static void Add(std::string name, const std::type_info& type, Factory factory);
    static std::unique_ptr<Object> Create(std::string_view name, const Value& where, TypeTest test,
                                          const std::type_info& base);
};

}  // namespace host
