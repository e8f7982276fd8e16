/*
 * Reads and writes the field kinds whose codecs are not templates, and holds the shared helpers
 * that the templates in Codecs.h call. Compound forms are first read into a small record or vector
 * and then converted. A value that does not fit raises an error at its own place in the content.
 */
#include "host/content/Fields.h"

namespace host {
namespace {

struct Wire {
    void Describe(Fields& field) {
        field("target", target);
        field.Required("call", call);
        field("with", with);
    }

    Value target = ".";
    Value call;
    Value with;
};

struct CenterAndSize {
    void Describe(Fields& field) {
        field("center", center);
        field("size", size);
    }

    Vec3 center;
    Vec3 size;
};

}  // namespace

std::vector<float> detail::ReadAscendingKeys(const Value& map) {
    std::vector<float> keys;
    for (const Value& entry : map.Entries()) {
        const Value key = Value::Unquoted(entry.Key());
        // Only a smaller key is refused, so 0, 0.5, 0.5, 1 passes and can describe a jump.
        if (!key.IsNumber() || (!keys.empty() && FromValue<float>(key) < keys.back())) {
            entry.Fail("the keys must be numbers in ascending order");
        }
        keys.push_back(FromValue<float>(key));
    }
    return keys;
}

int detail::ReadEnum(const Value& value, std::span<const std::string_view> names) {
    std::string choices;
    // The index in `names` is the enumerator's number. An empty name marks a number that content
    // cannot choose, and the message below leaves it out too.
    for (size_t number = 0; number < names.size(); ++number) {
        if (!names[number].empty() && value.IsText() && names[number] == value.AsText())
            return static_cast<int>(number);
    }
    for (std::string_view name : names) {
        if (!name.empty()) choices.append(choices.empty() ? "one of " : ", ").append(name);
    }
    value.FailExpected(choices);
}

BoundAction detail::ReadWire(const Value& value, const ReadContext& context) {
    const auto wire = FromValue<Wire>(value);
    // The action may come back empty for a link left open; it is then returned as it is, and the
    // event's codec skips it.
    BoundAction action = LinksFor(value, context).ResolveAction(wire.target, wire.call);
    if (action && !wire.with.IsNull()) {
        // Both captures are owned by the function, since `wire` is gone by the time the event
        // fires.
        action.call = [call = std::move(action.call), with = wire.with](const Value&) { call(with); };
    }
    return action;
}

const LinkResolver& detail::LinksFor(const Value& value, const ReadContext& context) {
    if (!context.links) value.Fail("only a scene or a template can link to an object");
    return *context.links;
}

void Codec<Quat>::Read(const Value& value, Quat& rotation, const ReadContext&) {
    if (value.Items().size() == 4) {
        const auto parts = FromValue<Vec4>(value);
        // Content gives x, y, z, w, but the constructor takes w first. Normalizing lets rounded
        // numbers still give a pure rotation.
        rotation = glm::normalize(Quat(parts.w, parts.x, parts.y, parts.z));
    } else {
        rotation = Euler(FromValue<Vec3>(value));
    }
}

Value Codec<Quat>::Write(const Quat& rotation) {
    return ToValue(Vec4(rotation.x, rotation.y, rotation.z, rotation.w));
}

void Codec<Color>::Read(const Value& value, Color& color, const ReadContext&) {
    if (value.IsList()) {
        // Three numbers get an alpha of 1; a list of another length must pass as four.
        const Vec4 parts = value.Items().size() == 3 ? Vec4(FromValue<Vec3>(value), 1) : FromValue<Vec4>(value);
        color = {parts.r, parts.g, parts.b, parts.a};
        return;
    }
    const auto parsed = value.IsText() ? Color::Parse(value.AsText()) : std::nullopt;
    // Unquoted, the '#' would start a YAML comment and leave no text, hence the hint about quotes.
    if (!parsed) value.FailExpected("a colour such as \"#FFC93C\", in quotes,");
    color = *parsed;
}

Value Codec<Color>::Write(const Color& color) {
    return ToValue(color.ToVec4());
}

void Codec<Bounds>::Read(const Value& value, Bounds& bounds, const ReadContext&) {
    const auto box = FromValue<CenterAndSize>(value);
    // Bounds keeps half the size: a size of [2, 4, 6] is stored as [1, 2, 3].
    bounds = {box.center, box.size * 0.5f};
}

Value Codec<Bounds>::Write(const Bounds& bounds) {
    return ToValue(CenterAndSize{bounds.center, bounds.Size()});
}

}  // namespace host
