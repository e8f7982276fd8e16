#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/core/Color.h"

namespace host {

// One character of a text, with what the tags around it ask for.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    // Both are shares of the label's font size.
    float scale = 1;
    float rise = 0;
    bool isBold = false;
    // 0 is left and 1 is right.
    std::optional<float> alignment;
};

// Reads UTF-8 with the tags <b>, <color=#RRGGBB[AA]> or <color=name>, <size=40> or <size=60%>, <voffset=0.3em> and
// <align=left|center|right>. Anything else in angle brackets is plain text, and faulty bytes become question marks.
void ParseRichText(std::string_view text, float fontSize, std::vector<StyledCharacter>& characters);
// The text as it reads, without its tags.
std::string StripRichText(std::string_view text);

}  // namespace host
