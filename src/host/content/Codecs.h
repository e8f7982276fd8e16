#pragma once

// The kinds of field that Describe can list. Include Fields.h, which brings these along.
//
// A codec has `Read(value, member, context)` and, unless the kind exists only in content, `Write(member)`.

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "host/content/Fields.h"
#include "host/content/Types.h"
#include "host/core/Curve.h"
#include "host/core/Enum.h"
#include "host/core/Event.h"
#include "host/core/Geometry.h"

namespace host {

template <class T>
void ReadValue(const Value& value, T& target, const ReadContext& context = {}) {
    Codec<T>::Read(value, target, context);
}

template <class T>
T FromValue(const Value& value, const ReadContext& context = {}) {
    T result{};
    ReadValue(value, result, context);
    return result;
}

template <class T>
concept Writable = requires(const T& source) {
    Codec<T>::Write(source);
};

template <Writable T>
Value ToValue(const T& source) {
    return Codec<T>::Write(source);
}

// Copies the described fields. Assets are shared; links and wired events stay as they are.
template <class T>
void CopyFields(const T& source, T& target) {
    ReadValue(ToValue(source), target);
}

namespace detail {

// The keys of a map, which must be numbers in ascending order.
std::vector<float> ReadAscendingKeys(const Value& map);
int ReadEnum(const Value& value, std::span<const std::string_view> names);
// Binds one `{target, call, with}` entry of a wired event. With a `with`, the action ignores the event's argument.
BoundAction ReadWire(const Value& value, const ReadContext& context);
const LinkResolver& LinksFor(const Value& value, const ReadContext& context);

}  // namespace detail

// A record: a map of the fields that its Describe lists.
template <class T>
requires requires(T& record, Fields& fields) {
    record.Describe(fields);
}
struct Codec<T> {
    static void Read(const Value& value, T& record, const ReadContext& context) {
        Fields fields(value, context);
        record.Describe(fields);
        fields.FinishReading(typeid(record));
    }
    static Value Write(const T& record) {
        Fields fields;
        // One Describe serves reading and writing, so it cannot be const; writing changes nothing.
        const_cast<T&>(record).Describe(fields);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
        return fields.TakeOutput();
    }
};

template <>
struct Codec<Value> {
    static void Read(const Value& value, Value& target, const ReadContext&) { target = value; }
    static Value Write(const Value& value) { return value; }
};

template <>
struct Codec<bool> {
    static void Read(const Value& value, bool& flag, const ReadContext&) { flag = value.AsBool(); }
    static Value Write(bool flag) { return flag; }
};

template <std::integral T>
struct Codec<T> {
    static void Read(const Value& value, T& number, const ReadContext&) {
        if (!std::in_range<T>(value.AsInteger())) value.Fail("{} is out of range", value.AsInteger());
        number = static_cast<T>(value.AsInteger());
    }
    static Value Write(T number) { return static_cast<int64_t>(number); }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(const Value& value, T& number, const ReadContext&) {
        const auto narrowed = static_cast<T>(value.AsReal());
        if (std::isfinite(value.AsReal()) && !std::isfinite(narrowed)) value.Fail("{} is out of range", value.AsReal());
        number = narrowed;
    }
    static Value Write(T number) { return number; }
};

template <>
struct Codec<std::string> {
    static void Read(const Value& value, std::string& text, const ReadContext&) {
        text = value.IsNull() ? std::string() : value.AsText();
    }
    static Value Write(const std::string& text) { return text; }
};

// By name.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Value& value, E& choice, const ReadContext&) {
        choice = static_cast<E>(detail::ReadEnum(value, kEnumNames<E>));
    }
    static Value Write(E choice) { return EnumName(choice); }
};

// A list of names.
template <class E>
struct Codec<Flags<E>> {
    static void Read(const Value& value, Flags<E>& flags, const ReadContext&) {
        flags = {};
        for (const Value& item : value.Items()) flags.Add(FromValue<E>(item));
    }
};

// `[x, y, z]`, or one number for all.
template <glm::length_t N, class T>
struct Codec<glm::vec<N, T>> {
    static void Read(const Value& value, glm::vec<N, T>& vector, const ReadContext&) {
        if (!value.IsNumber() && (!value.IsList() || value.Items().size() != N)) {
            value.FailExpected(fmt::format("a list of {} numbers", N));
        }
        for (int i = 0; i < N; ++i) ReadValue(value.IsNumber() ? value : value.Items()[i], vector[i]);
    }
    static Value Write(const glm::vec<N, T>& vector) {
        Value list;
        for (int i = 0; i < N; ++i) list.Append(vector[i]);
        return list;
    }
};

// Euler angles `[x, y, z]`, or a quaternion `[x, y, z, w]`.
template <>
struct Codec<Quat> {
    static void Read(const Value& value, Quat& rotation, const ReadContext&);
    static Value Write(const Quat& rotation);
};

// "#RRGGBB" or "#RRGGBBAA" in quotes, `[r, g, b]` or `[r, g, b, a]`.
template <>
struct Codec<Color> {
    static void Read(const Value& value, Color& color, const ReadContext&);
    static Value Write(const Color& color);
};

// `{center: [x, y, z], size: [x, y, z]}`.
template <>
struct Codec<Bounds> {
    static void Read(const Value& value, Bounds& bounds, const ReadContext&);
    static Value Write(const Bounds& bounds);
};

// A map from parameter to value, `{0: 1, 0.8: 1, 1: 0}`, or one constant.
template <class T>
struct Codec<Curve<T>> {
    static void Read(const Value& value, Curve<T>& curve, const ReadContext&) {
        curve.keys.clear();
        if (!value.IsMap()) return curve.keys.push_back({0, FromValue<T>(value)});
        const std::vector<float> places = detail::ReadAscendingKeys(value);
        for (size_t i = 0; i < places.size(); ++i) curve.keys.push_back({places[i], FromValue<T>(value.Entries()[i])});
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& optional, const ReadContext& context) {
        optional.reset();
        if (!value.IsNull()) ReadValue(value, optional.emplace(), context);
    }
    static Value Write(const std::optional<T>& optional) requires Writable<T> {
        return optional ? ToValue(*optional) : Value();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& list, const ReadContext& context) {
        list.clear();
        // Some kinds have a short form that stands for a whole list.
        if constexpr (requires { Codec<T>::ReadAll(value, list); }) {
            if (value.IsText()) return Codec<T>::ReadAll(value, list);
        }
        // Sized first, so that no element moves after it has been read.
        list.resize(value.Items().size());
        for (size_t i = 0; i < list.size(); ++i) ReadValue(value.Items()[i], list[i], context);
    }
    static Value Write(const std::vector<T>& list) requires Writable<T> {
        Value value = Value::List();
        for (const T& item : list) value.Append(ToValue(item));
        return value;
    }
};

// Keyed by text or by an enumeration.
template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    static void Read(const Value& value, std::map<Key, T, Order>& map, const ReadContext& context) {
        map.clear();
        for (const Value& entry : value.Entries()) {
            Value key = entry.Key();
            key.SetWhere(entry.Where());
            ReadValue(entry, map[FromValue<Key>(key)], context);
        }
    }
    static Value Write(const std::map<Key, T, Order>& map) requires Writable<T> {
        Value value = Value::Map();
        for (const auto& [key, item] : map) value.Set(ToValue(key).AsText(), ToValue(item));
        return value;
    }
};

// An object of any registered type that derives from T: `TypeName: {fields}`, or the type's name alone.
template <class T>
struct Codec<std::unique_ptr<T>> {
    static void Read(const Value& value, std::unique_ptr<T>& object, const ReadContext& context) {
        object.reset();
        if (value.IsNull()) return;
        if (value.IsText()) {
            object = Types::Create<T>(value.AsText(), value);
            return;
        }
        if (!value.IsMap() || value.Entries().size() != 1) value.FailExpected("one 'TypeName: {fields}' entry");
        const Value& fields = value.Entries().front();
        object = Types::Create<T>(fields.Key(), fields);
        ReadValue<Object>(fields, *object, context);
    }
    static Value Write(const std::unique_ptr<T>& object) {
        return object ? Value::Map({{Types::NameOf(*object), ToValue<Object>(*object)}}) : Value();
    }
};

// A link: the path of a scene object, which gives that object or its component of type T. See Template.h.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& link, const ReadContext& context) {
        link = nullptr;
        if (!value.IsNull())
            link = dynamic_cast<T*>(detail::LinksFor(value, context).Resolve(value, IsA<T>, typeid(T)));
    }
};

// A scene-wired event: a list of `{target: path, call: Action, with: argument}`. The target defaults to the object
// itself. Without `with`, an event with one plain argument hands that on.
template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(const Value& value, Event<Args...>& event, const ReadContext& context) {
        for (const Value& wire : value.Items()) {
            const BoundAction action = detail::ReadWire(wire, context);
            if (!action) continue;
            if constexpr (sizeof...(Args) == 1 && (std::is_constructible_v<Value, Args> && ...)) {
                event.Add(*action.owner, [call = action.call](Args... argument) { call(Value(argument...)); });
            } else {
                event.Add(*action.owner, [call = action.call] { call(Value()); });
            }
        }
    }
};

}  // namespace host
