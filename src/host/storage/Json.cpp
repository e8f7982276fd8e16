/*
 * Turns JSON and CBOR into Value trees and back. Both parsers feed one builder, which keeps a
 * stack of the containers still open and hands each finished one to its parent. Writing goes the
 * other way: the tree is first copied into the library's own type, then serialized.
 */
#include "host/storage/Json.h"

#include <nlohmann/json.hpp>

namespace host {
namespace {

using Json = nlohmann::ordered_json;

// Builds a Value from the parser's reports, which lets it stop the parser before the stack runs out.
class Builder final : public Json::json_sax_t {
public:
    Value TakeResult() { return std::move(_result); }

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(int64_t number) override { return Add(number); }
    bool number_unsigned(uint64_t number) override {
        // A Value holds signed 64-bit integers, so from 2^63 on a number becomes a double and may
        // lose its low digits.
        return std::in_range<int64_t>(number) ? Add(static_cast<int64_t>(number)) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(Json::binary_t&) override { throw Error("unexpected binary data"); }

    bool start_object(size_t) override { return Open(Value::Map()); }
    bool start_array(size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& text) override {
        // The key arrives before its value, and waits in the open map until Add uses it.
        _open.back().key = std::move(text);
        return true;
    }

    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        const std::string_view message = error.what();
        // The library's text starts like "[json.exception.parse_error.101] parse error", and the
        // cut falls after the bracket and space. It is passed as an argument, so braces in it are
        // not read as a format.
        throw Error("{}", message.substr(message.find("] ") + 2));  // Without the library's own error code.
    }

private:
    static constexpr size_t kDeepestNesting = 64;

    struct Container {
        Value value;
        std::string key;  // Of the entry that comes next.
    };

    // Puts a finished value where it belongs: in the innermost open container, or as the result
    // when none is open.
    bool Add(Value value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (Container& parent = _open.back(); parent.value.IsMap()) {
            parent.value.Set(parent.key, std::move(value));
        } else {
            parent.value.Append(std::move(value));
        }
        return true;
    }

    bool Open(Value container) {
        // 64 containers may be open at once, and the 65th raises. This also bounds the recursion
        // of Convert for parsed data.
        if (_open.size() == kDeepestNesting) throw Error("the data is nested too deeply");
        _open.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        // The container must leave the stack before it is added, so that Add finds its parent on
        // top. In [[1]] the inner list closes into the outer one, and the outer one then becomes
        // the result.
        Value finished = std::move(_open.back().value);
        _open.pop_back();
        return Add(std::move(finished));
    }

    std::vector<Container> _open;
    Value _result;
};

Value Parse(std::string_view input, Json::input_format_t format) {
    Builder builder;
    // The returned flag tells nothing more: the handlers answer true or throw, and a syntax error
    // throws from parse_error.
    Json::sax_parse(input.begin(), input.end(), &builder, format);
    return builder.TakeResult();
}

Json Convert(const Value& value) {
    Json json;
    switch (value.GetKind()) {
        case Value::Kind::Null: break;
        case Value::Kind::Bool: json = value.AsBool(); break;
        case Value::Kind::Integer: json = value.AsInteger(); break;
        case Value::Kind::Real: json = value.AsReal(); break;
        case Value::Kind::Text: json = value.AsText(); break;
        case Value::Kind::List:
            // Set before the loop, so that an empty list is written as [] and not as null; the
            // same goes for maps.
            json = Json::array();
            for (const Value& item : value.Items()) json.push_back(Convert(item));
            break;
        case Value::Kind::Map:
            json = Json::object();
            for (const Value& entry : value.Entries()) json[entry.Key()] = Convert(entry);
            break;
    }
    return json;
}

}  // namespace

Value ParseJson(std::string_view text) {
    return Parse(text, Json::input_format_t::json);
}

Value ParseCbor(std::string_view bytes) {
    return Parse(bytes, Json::input_format_t::cbor);
}

std::string WriteJson(const Value& value) {
    // An indent of -1 puts everything on one line, and false leaves non-ASCII characters
    // unescaped.
    return Convert(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string WriteCbor(const Value& value) {
    std::string bytes;
    Json::to_cbor(Convert(value), bytes);
    return bytes;
}

}  // namespace host
