#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace host {

// Scoped enumerations know the names of their values from 0 up to this limit, with no list to keep in step.
inline constexpr int kEnumNameLimit = 64;

namespace detail {

// The compiler spells a template argument as "Value = Type::Name", or as "Value = (Type)7" when it has no name.
template <auto Value>
constexpr std::string_view SpellEnum() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E, int... Numbers>
constexpr auto SpellEnums(std::integer_sequence<int, Numbers...>) {
    return std::array{SpellEnum<static_cast<E>(Numbers)>()...};
}

}  // namespace detail

// Names by value; a number that is no value has an empty name.
template <class E>
inline constexpr auto kEnumNames = detail::SpellEnums<E>(std::make_integer_sequence<int, kEnumNameLimit>());

template <class E>
constexpr std::string_view EnumName(E value) {
    const auto number = static_cast<size_t>(value);
    return number < kEnumNameLimit ? kEnumNames<E>[number] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int number = 0; number < kEnumNameLimit && !name.empty(); ++number) {
        if (kEnumNames<E>[number] == name) return static_cast<E>(number);
    }
    return std::nullopt;
}

// A set of values of an enumeration whose values are single bits.
template <class E>
class Flags {
public:
    constexpr Flags() = default;
    constexpr Flags(std::initializer_list<E> flags) {
        for (E flag : flags) Add(flag);
    }

    constexpr void Add(E flag) { _bits |= static_cast<unsigned>(flag); }
    constexpr void Add(Flags flags) { _bits |= flags._bits; }
    constexpr bool Has(E flag) const { return (_bits & static_cast<unsigned>(flag)) != 0; }
    constexpr bool IsEmpty() const { return _bits == 0; }
    constexpr bool operator==(const Flags&) const = default;

private:
    unsigned _bits = 0;
};

}  // namespace host
