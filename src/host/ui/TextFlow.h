#pragma once

#include <span>

#include "host/ui/RichText.h"

namespace host {

// Characters broken into lines at one font size.
class TextFlow {
public:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        // Down from the top of the first line.
        float baseline = 0;
    };

    // Lines break at line feeds, and at a space or, failing that, anywhere rather than grow wider than `width`.
    void Run(std::span<const StyledCharacter> characters, float fontSize, float lineSpacing, float width);

    const std::vector<Line>& Lines() const { return _lines; }
    // How far a character is from the start of its line.
    float Offset(size_t index) const { return _offsets[index]; }
    float FontSize() const { return _fontSize; }
    Vec2 Size() const { return _size; }
    bool SplitsAWord() const { return _splitsAWord; }

private:
    Line FillLine(std::span<const StyledCharacter> characters, size_t begin, float width);

    std::vector<Line> _lines;
    std::vector<float> _offsets;
    float _fontSize = 0;
    Vec2 _size;
    bool _splitsAWord = false;
};

}  // namespace host
