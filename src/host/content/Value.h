#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Error.h"

namespace host {

// Where a value was written. Values made by code have no file.
struct SourceLocation {
    const std::string* file = nullptr;  // Interned: it lasts for the whole run.
    int line = 0;
    int column = 0;

    static SourceLocation In(const std::string& file, int line = 0, int column = 0);
};

// An error in content, whose message starts with the file and line.
class ContentError : public Error {
public:
    ContentError(const SourceLocation& where, std::string_view problem);
};

// A tree of plain data: what YAML, JSON and save files are read into and written from.
// Asking for the wrong kind raises a ContentError.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map };

    Value() = default;
    template <std::same_as<bool> T>
    Value(T flag) : _kind(Kind::Bool), _integer(flag) {}
    Value(int number) : Value(int64_t{number}) {}
    Value(int64_t number) : _kind(Kind::Integer), _integer(number) {}
    Value(double number) : _kind(Kind::Real), _real(number) {}
    // Holds the shortest decimal that reads back as this float: 0.1, not 0.10000000149.
    Value(float number);
    Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}

    static Value List(std::vector<Value> items = {});
    static Value Map(std::initializer_list<std::pair<std::string_view, Value>> entries = {});
    // Unquoted text, read as a truth value or a number if it looks like one. It can always be read as text as well.
    static Value Unquoted(std::string text);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsReal() const;
    const std::string& AsText() const;
    // Null counts as an empty list and as an empty map. A map's entries keep their order and know their Key.
    std::span<const Value> Items() const;
    std::span<const Value> Entries() const;

    const std::string& Key() const { return _key; }
    const Value* Find(std::string_view key) const;
    // Raises an error if the key is missing.
    const Value& At(std::string_view key) const;

    // These turn null into a list or a map.
    Value& Append(Value item);
    Value& Set(std::string_view key, Value value);

    const SourceLocation& Where() const { return _where; }
    void SetWhere(const SourceLocation& where) { _where = where; }

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw ContentError(_where, fmt::format(format, std::forward<Args>(args)...));
    }
    // Fails with "expected <what>", naming the key and what was found instead.
    [[noreturn]] void FailExpected(std::string_view what) const;

private:
    Kind _kind = Kind::Null;
    int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<Value> _children;
    std::string _key;
    SourceLocation _where;
};

}  // namespace host
