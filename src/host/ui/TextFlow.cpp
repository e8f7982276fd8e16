/*
 * Breaks styled characters into lines and measures the block they form. Run clears the results of
 * the previous run, then has FillLine take one line at a time, starting where the last one ended.
 * FillLine also records how far characters lie from the start of their line, and notes when a word
 * had to be split.
 */
#include "host/ui/TextFlow.h"

#include "host/ui/Font.h"

namespace host {
namespace {

// A text that was given exactly its own width must not wrap through rounding.
constexpr float kWidthSlack = 1.0001f;

}  // namespace

void TextFlow::Run(std::span<const StyledCharacter> characters, float fontSize, float lineSpacing, float width) {
    _lines.clear();
    _offsets.resize(characters.size());
    _fontSize = fontSize;
    _size = {};
    _splitsAWord = false;

    const Font& font = Font::Get();
    float top = 0;
    // FillLine takes at least one character however narrow the width, so this loop advances on
    // every pass.
    for (size_t begin = 0; begin < characters.size(); begin = _lines.back().end) {
        Line line = FillLine(characters, begin, width * kWidthSlack);
        const float em =
            fontSize * std::ranges::max(characters.subspan(begin, line.end - begin), {}, &StyledCharacter::scale).scale;
        line.baseline = top + font.Ascent() * em;
        top += (font.Ascent() + font.Descent()) * em * lineSpacing;
        _size = {std::max(_size.x, line.width), line.baseline + font.Descent() * em};
        _lines.push_back(line);
    }
}

TextFlow::Line TextFlow::FillLine(std::span<const StyledCharacter> characters, size_t begin, float width) {
    Font& font = Font::Get();
    Line line{begin, begin};
    std::optional<Line> upToSpace;
    for (float pen = 0; line.end < characters.size();) {
        const size_t index = line.end;
        const char32_t code = characters[index].code;
        if (code == U'\n') return {begin, index + 1, line.width};

        const float em = _fontSize * characters[index].scale;
        if (index > begin) pen += font.Kerning(characters[index - 1].code, code) * em;
        _offsets[index] = pen;
        pen += font.Advance(code) * em;
        // Spaces may hang past the width. With a width of 10 and every character 3 wide, the c of
        // "ab cd" would reach 12, so the line ends after the space and is 6 wide.
        if (code != U' ' && pen > width && index > begin) {
            _splitsAWord |= !upToSpace;
            return upToSpace.value_or(line);
        }

        ++line.end;
        if (code == U' ') {
            upToSpace = line;
        } else {
            line.width = pen;
        }
    }
    return line;
}

}  // namespace host
