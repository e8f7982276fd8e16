/*
 * Stores every kind of value in one class, where the kind says which field counts and a map is a
 * list of children that each carry their key. Readers check the kind and fail with the value's own
 * location, so callers need not check it first.
 */
#include "host/content/Value.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "host/core/Immortal.h"
#include "host/core/ParseNumber.h"

namespace host {
namespace {

std::string Prefix(const SourceLocation& where) {
    if (!where.file) return {};
    return where.line > 0 ? fmt::format("{}:{}: ", *where.file, where.line) : *where.file + ": ";
}

}  // namespace

SourceLocation SourceLocation::In(const std::string& file, int line, int column) {
    // Elements of a std::set do not move, so the pointer stays good as more names are added.
    static Immortal<std::set<std::string>> files;
    return {&*files->insert(file).first, line, column};
}

ContentError::ContentError(const SourceLocation& where, std::string_view problem)
    : Error("{}{}", Prefix(where), problem) {}

Value::Value(float number) : Value(double{number}) {
    // Widening 0.1f gives 0.10000000149, but printing the float gives "0.1", which is then parsed
    // as a double. Infinity and NaN keep the widened value.
    if (std::isfinite(number)) ParseNumber(fmt::format("{}", number), _real);
}

Value Value::List(std::vector<Value> items) {
    Value list;
    list._kind = Kind::List;
    list._children = std::move(items);
    return list;
}

Value Value::Map(std::initializer_list<std::pair<std::string_view, Value>> entries) {
    Value map;
    map._kind = Kind::Map;
    for (const auto& [key, value] : entries) map.Set(key, value);
    return map;
}

// The text stays beside the parsed value, so 1.50 can still be read as "1.50". Integers are tried
// before reals, or 3 would become a real, and a number that is not finite stays text.
Value Value::Unquoted(std::string text) {
    Value value(std::move(text));
    if (value._text == "true" || value._text == "false") {
        value._kind = Kind::Bool;
        value._integer = value._text == "true";
    } else if (ParseNumber(value._text, value._integer)) {
        value._kind = Kind::Integer;
    } else if (ParseNumber(value._text, value._real) && std::isfinite(value._real)) {
        value._kind = Kind::Real;
    }
    return value;
}

bool Value::AsBool() const {
    if (_kind != Kind::Bool) FailExpected("true or false");
    return _integer != 0;
}

int64_t Value::AsInteger() const {
    if (_kind != Kind::Integer) FailExpected("a whole number");
    return _integer;
}

double Value::AsReal() const {
    if (!IsNumber()) FailExpected("a number");
    return _kind == Kind::Real ? _real : static_cast<double>(_integer);
}

const std::string& Value::AsText() const {
    // A number or flag read by Unquoted has text and passes; one made by code has none and fails.
    if (!IsText() && _text.empty()) FailExpected("text");
    return _text;
}

std::span<const Value> Value::Items() const {
    if (!IsList() && !IsNull()) FailExpected("a list");
    return _children;
}

std::span<const Value> Value::Entries() const {
    if (!IsMap() && !IsNull()) FailExpected("a map");
    return _children;
}

const Value* Value::Find(std::string_view key) const {
    const auto entries = Entries();
    const auto found = std::ranges::find(entries, key, &Value::_key);
    return found == entries.end() ? nullptr : &*found;
}

const Value& Value::At(std::string_view key) const {
    const Value* value = Find(key);
    if (!value) Fail("'{}' is missing", key);
    return *value;
}

Value& Value::Append(Value item) {
    if (IsNull()) _kind = Kind::List;
    if (!IsList()) FailExpected("a list");
    // The reference lasts until the next Append, which may move the children.
    return _children.emplace_back(std::move(item));
}

Value& Value::Set(std::string_view key, Value value) {
    if (IsNull()) _kind = Kind::Map;
    if (!IsMap()) FailExpected("a map");
    // Stored in the new value first, since a replacement overwrites the old entry along with its
    // key. The entry keeps its place in the order.
    value._key = key;
    const auto found = std::ranges::find(_children, value._key, &Value::_key);
    return found == _children.end() ? _children.emplace_back(std::move(value)) : *found = std::move(value);
}

void Value::FailExpected(std::string_view what) const {
    const auto found = [this]() -> std::string {
        // Text comes first, so an unquoted 1.50 is shown as it was written.
        if (IsText() || !_text.empty()) return fmt::format("'{}'", _text);
        if (IsNumber()) return fmt::format("{}", AsReal());
        if (_kind == Kind::Bool) return AsBool() ? "true" : "false";
        return IsList() ? "a list" : IsMap() ? "a map" : "nothing";
    };
    if (_key.empty()) Fail("expected {}, found {}", what, found());
    Fail("expected {} for '{}', found {}", what, _key, found());
}

}  // namespace host
