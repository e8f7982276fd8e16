/*
 * Turns tagged UTF-8 into styled characters, or into the same text without its tags. Both entry
 * points walk the text from the front: Tags tries to take a tag, and only if it refuses is
 * something taken as text. Each kind of tag has its own TagStack, so different kinds may overlap
 * and close in any order. A character gets the values on top of the stacks when it is read, so a
 * tag affects only what follows it.
 */
#include "host/ui/RichText.h"

#include <array>
#include <bit>
#include <charconv>

namespace host {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"},  {"blue", "#1477B8"},   {"cyan", "#3FD0C9"}, {"green", "#3FA535"}, {"grey", "#808080"},
    {"orange", "#FF9A2E"}, {"purple", "#A05BE0"}, {"red", "#F0483A"},  {"white", "#FFFFFF"}, {"yellow", "#FFC93C"},
};

// The values that nested tags of one kind have set. Beyond its depth the outer ones are forgotten.
template <class T>
class TagStack {
public:
    // The depth counts on beyond kDepth and its remainder picks the slot, so a ninth open tag
    // writes over the first one's value.
    std::optional<T> Top() const { return _depth > 0 ? std::optional(_values[(_depth - 1) % kDepth]) : std::nullopt; }

    // Answers whether the tag made sense.
    bool Apply(bool closes, std::optional<T> value) {
        if (closes && _depth > 0) --_depth;
        if (!closes && value) _values[_depth++ % kDepth] = *value;
        // A closing tag is accepted even if none is open, so a stray one vanishes from the text.
        // An opening tag without a readable value is refused and stays visible.
        return closes || value;
    }

private:
    static constexpr size_t kDepth = 8;

    std::array<T, kDepth> _values{};
    size_t _depth = 0;
};

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, hex] : kNamedColors) {
        if (name == text) return Color::Parse(hex);
    }
    return Color::Parse(text);
}

// As a share of the font size.
std::optional<float> ReadLength(std::string_view text, float fontSize) {
    float number = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    // from_chars also reads inf and nan, which are refused here. In 0.3em it stops before the e,
    // since no exponent follows, and leaves em as the unit.
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    const std::string_view unit(rest, end);
    if (unit == "em") return number;
    if (unit == "%") return number / 100;
    // At font size 40 a bare 20 gives 0.5, just as 50% does.
    return unit.empty() ? std::optional(number / fontSize) : std::nullopt;
}

std::optional<float> ReadAlignment(std::string_view text) {
    if (text == "left") return 0.0f;
    if (text == "center") return 0.5f;
    return text == "right" ? std::optional(1.0f) : std::nullopt;
}

class Tags {
public:
    explicit Tags(float fontSize) : _fontSize(fontSize) {}

    // If the text starts with a tag, applies it and takes it off.
    bool Take(std::string_view& text) {
        const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t code) const {
        return {code,
                _color.Top(),
                _scale.Top().value_or(1),
                _rise.Top().value_or(0),
                _bold.Top().has_value(),
                _alignment.Top()};
    }

private:
    bool Apply(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        if (closes) tag.remove_prefix(1);
        const std::string_view name = tag.substr(0, tag.find('='));
        // Without an equals sign the name is the whole tag, and the minimum keeps the start in
        // bounds, which gives an empty value.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));

        if (name == "b") return _bold.Apply(closes, true);
        if (name == "color") return _color.Apply(closes, ReadColor(value));
        if (name == "size") return _scale.Apply(closes, ReadLength(value, _fontSize));
        if (name == "voffset") return _rise.Apply(closes, ReadLength(value, _fontSize));
        return name == "align" && _alignment.Apply(closes, ReadAlignment(value));
    }

    float _fontSize;
    TagStack<bool> _bold;
    TagStack<Color> _color;
    TagStack<float> _scale;
    TagStack<float> _rise;
    TagStack<float> _alignment;
};

uint8_t TakeByte(std::string_view& text) {
    const auto byte = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    return byte;
}

char32_t TakeCharacter(std::string_view& text) {
    const uint8_t lead = TakeByte(text);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';
    // For the bytes C3 A9 the length is 2: C3 & 1F leaves 3, and 3 << 6 | 29 gives the code E9.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not taken, so it can still start a tag or a character
        // of its own.
        if (text.empty() || std::countl_one(static_cast<uint8_t>(text.front())) != 1) return U'?';
        code = code << 6 | (TakeByte(text) & 0x3F);
    }
    return code;
}

}  // namespace

void ParseRichText(std::string_view text, float fontSize, std::vector<StyledCharacter>& characters) {
    characters.clear();
    for (Tags tags(fontSize); !text.empty();) {
        if (tags.Take(text)) continue;
        if (const char32_t code = TakeCharacter(text); code != U'\r')
            characters.push_back(tags.Style(code == U'\t' ? U' ' : code));
    }
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    // The font size changes lengths but not which tags are accepted, so any will do. Going byte by
    // byte is enough, since no byte of a longer UTF-8 character equals an angle bracket.
    for (Tags tags(1); !text.empty();) {
        if (!tags.Take(text)) plain += static_cast<char>(TakeByte(text));
    }
    return plain;
}

}  // namespace host
