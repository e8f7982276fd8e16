/*
 * Turns typed event values into text and joins lists of key-value pairs.
 */
#include "orvane/sdk/KeyValues.h"

#include <fmt/format.h>

namespace Orvane {

namespace {

struct TextForm {
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const auto& single) const { return fmt::to_string(single); }

    template <class T>
    std::string operator()(const std::vector<T>& list) const {
        std::vector<std::string> items;
        items.reserve(list.size());
        // Each item goes back through the overloads, so a list of truth values reads "True;False".
        for (const T& item : list) items.push_back((*this)(item));
        return fmt::to_string(fmt::join(items, ";"));
    }
};

}  // namespace

std::string ToText(const LogValue& value) {
    return std::visit(TextForm(), value);
}

KeyValues Join(KeyValues first, const KeyValues& second) {
    // A leftover key would take the second list's first key as its value and shift every later
    // pair: a, 1, b with c, 2 gives a, 1, c, 2.
    if (first.size() % 2 != 0) first.pop_back();
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace Orvane
