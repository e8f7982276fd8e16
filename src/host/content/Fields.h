#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "host/content/Value.h"

namespace host {

// An operation that content can call by name, bound to its object. It takes its argument as a Value.
struct BoundAction {
    const Object* owner = nullptr;
    std::function<void(const Value&)> call;

    explicit operator bool() const { return owner != nullptr; }
};

// Turns the paths in a component's fields into the objects they name.
class LinkResolver {
public:
    // The object at `path`, or its component, that passes the test. It may answer null only for a link that it was told
    // to leave open; any other failure is a ContentError.
    virtual Object* Resolve(const Value& path, TypeTest test, const std::type_info& type) const = 0;
    virtual BoundAction ResolveAction(const Value& path, const Value& name) const = 0;

protected:
    ~LinkResolver() = default;
};

struct ReadContext {
    // Content is strict. Save files and JSON records may hold fields that this version does not know.
    bool allowUnknownFields = false;
    const LinkResolver* links = nullptr;
};

inline constexpr ReadContext kLenient{.allowUnknownFields = true};

// How one type is read from and written to a Value; see Codecs.h.
template <class T>
struct Codec;

// What a type's `Describe` lists its fields and actions to. That one list serves reading, writing and calling by name.
//
//     void Door::Describe(Fields& field) {
//         field("speed", _speed);
//         field.Action("Open", this, &Door::Open);
//     }
//
// A field's key is its member's name without a leading underscore. A field that the data lacks keeps its value.
class Fields {
public:
    // For reading from a map, and for finding an action. Without arguments, for writing.
    Fields(const Value& input, const ReadContext& context);
    explicit Fields(std::string_view wantedAction) : _mode(Mode::FindAction), _wantedAction(wantedAction) {}
    Fields() = default;

    template <class T>
    void operator()(std::string_view key, T& member) {
        if (_mode == Mode::Read) {
            if (const Value* value = Take(key)) Codec<T>::Read(*value, member, _context);
        } else if constexpr (requires { Codec<T>::Write(member); }) {
            if (_mode == Mode::Write) _output.Set(key, Codec<T>::Write(member));
        }
    }

    // A field that the data must give.
    template <class T>
    void Required(std::string_view key, T& member) {
        if (IsReading()) _input->At(key);
        (*this)(key, member);
    }

    // While reading, fails at the field's line unless the condition holds: "'key' <requirement>".
    void Check(bool holds, std::string_view key, std::string_view requirement) const;

    // Lets scene-wired events and animation events call a method that takes one argument or none.
    template <class T, class Base, class Result, class... Argument>
    void Action(std::string_view name, T* object, Result (Base::*method)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1);
        if (_mode != Mode::FindAction || name != _wantedAction) return;
        _action = {object, [object, method]([[maybe_unused]] const Value& argument) {
                       (object->*method)(Decode<std::remove_cvref_t<Argument>>(argument)...);
                   }};
    }

    bool IsReading() const { return _mode == Mode::Read; }

    // What each use ends with.
    void FinishReading(const std::type_info& type) const;
    Value TakeOutput() { return std::move(_output); }
    BoundAction TakeAction() { return std::move(_action); }

private:
    enum class Mode { Read, Write, FindAction };

    template <class T>
    static T Decode(const Value& value) {
        T result{};
        Codec<T>::Read(value, result, {});
        return result;
    }

    const Value* Take(std::string_view key);

    Mode _mode = Mode::Write;

    const Value* _input = nullptr;
    ReadContext _context;
    std::vector<bool> _taken;

    Value _output = Value::Map();

    std::string_view _wantedAction;
    BoundAction _action;
};

// The object's action of this name, if its Describe lists one.
BoundAction FindAction(Object& object, std::string_view name);

}  // namespace host

#include "host/content/Codecs.h"
