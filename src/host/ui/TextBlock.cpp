/*
 * Takes a rich text through three stages: parsed characters, lines, and glyph quads. The first two
 * are cached and made on demand: Restyle drops both, while a new area size only reflows the lines.
 * BuildGlyphs adds a quad for each visible glyph, in one pass for the outlines and one for the
 * letters. The derived class supplies the area and is told through OnTextChanged when to draw
 * again.
 */
#include "host/ui/TextBlock.h"

#include "host/content/Fields.h"
#include "host/ui/Font.h"

namespace host {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.95f;
constexpr float kBoldEms = 0.02f;
constexpr float kWidestOutlineEms = 1.0f / 6;
// Ems times texels per em gives texels, and kSpread texels count as 0.5 in the field.
constexpr float kFieldPerEm = 0.5f * Font::kTexelsPerEm / Font::kSpread;
constexpr float kSoftEdgeTexels = 4;

// Without the part of its field that stays clear, since every pixel costs without a GPU.
Font::Picture Trimmed(const Font::Picture& picture, float swell) {
    // A swollen glyph reaches further into its field, so less is trimmed. The same number of
    // texels comes off the area and the uv, which keeps the glyph's scale.
    const float texels = std::max(Font::kSpread * (1 - 2 * swell) - kSoftEdgeTexels, 0.0f);
    return {picture.area.Grown(-texels / Font::kTexelsPerEm), picture.uv.Grown(-texels / Font::kAtlasSize)};
}

}  // namespace

void TextBlock::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    Restyle();
}

void TextBlock::SetFontSize(float size) {
    // The characters are parsed again too, since a bare number in a size tag is stored as a share
    // of the font size.
    if (std::exchange(_fontSize, size) != size) Restyle();
}

int TextBlock::CharacterCount() const {
    return static_cast<int>(Characters().size());
}

void TextBlock::SetMaxVisibleCharacters(int count) {
    // AddCoat compares the count as a size_t, where a negative one would become huge and show
    // everything.
    count = std::max(count, 0);
    if (std::exchange(_maxVisibleCharacters, count) != count) OnTextChanged();
}

void TextBlock::DescribeText(Fields& field) {
    field("text", _text);
    field("fontSize", _fontSize);
    field("minFontSize", _minFontSize);
    field("alignment", _alignment);
    field("wrap", _wrap);
    field("lineSpacing", _lineSpacing);
    field("bold", _bold);
    field("outlineWidth", _outlineWidth);
    field("outlineColor", _outlineColor);
    field.Check(_fontSize > 0, "fontSize", "must be above 0");
    // Reading writes the fields directly, past the setters that would have dropped the caches.
    if (field.IsReading()) Restyle();
}

Vec2 TextBlock::UnshrunkSize() const {
    // Both runs below overwrite the lines that Flow has cached, so it must lay them out anew next
    // time.
    _flowedFor.reset();
    _flow.Run(Characters(), _fontSize, _lineSpacing, kUnlimited);
    const float width = _flow.Size().x;
    RunFlow(_fontSize);
    return {width, _flow.Size().y};
}

Rect TextBlock::TextRect() const {
    const Rect area = TextArea();
    return {area.min + (area.size - TextSize()) * AlignmentPoint(_alignment), TextSize()};
}

void TextBlock::BuildGlyphs(UiMesh& mesh, Color color) const {
    // All outlines go first, so that none covers the letter before it.
    if (_outlineWidth > 0) AddCoat(mesh, color, Coat::Outline);
    AddCoat(mesh, color, Coat::Fill);
}

void TextBlock::Restyle() {
    _isParsed = false;
    _flowedFor.reset();
    OnTextChanged();
}

const std::vector<StyledCharacter>& TextBlock::Characters() const {
    if (!std::exchange(_isParsed, true)) ParseRichText(_text, _fontSize, _characters);
    return _characters;
}

const TextFlow& TextBlock::Flow() const {
    const Vec2 room = TextArea().size;
    if (std::exchange(_flowedFor, room) == room) return _flow;

    const auto overflows = [&] { return _flow.SplitsAWord() || _flow.Size().x > room.x || _flow.Size().y > room.y; };
    RunFlow(_fontSize);
    // Each step takes off 5%, as in 36, 34.2, 32.49, and the last lands exactly on the minimum.
    // There the loop ends even if the text still overflows.
    while (_minFontSize > 0 && _flow.FontSize() > _minFontSize && overflows()) {
        RunFlow(std::max(_flow.FontSize() * kShrinkStep, _minFontSize));
    }
    return _flow;
}

void TextBlock::RunFlow(float fontSize) const {
    const float width = TextArea().size.x;
    _flow.Run(Characters(), fontSize, _lineSpacing, _wrap && width > 0 ? width : kUnlimited);
}

void TextBlock::AddCoat(UiMesh& mesh, Color color, Coat coat) const {
    // Has to come before _characters is read directly, since Flow also makes sure that the text is
    // parsed.
    const TextFlow& flow = Flow();
    const Rect area = TextArea();
    const Vec2 point = AlignmentPoint(_alignment);
    const float top = TextRect().Max().y;

    for (const TextFlow::Line& line : flow.Lines()) {
        // An align tag counts for a line only if it applies to the line's first character.
        const float left =
            area.min.x + (area.size.x - line.width) * _characters[line.begin].alignment.value_or(point.x);
        for (size_t i = line.begin; i < std::min<size_t>(line.end, _maxVisibleCharacters); ++i) {
            const StyledCharacter& character = _characters[i];
            // Spaces and control characters draw nothing, but the offsets already include their
            // room.
            if (character.code <= U' ') continue;
            const Vec2 pen(left + flow.Offset(i), top - line.baseline + character.rise * flow.FontSize());
            const float em = flow.FontSize() * character.scale;
            const UiVertex ink = Ink(character, color, coat);
            const Font::Picture picture = Trimmed(Font::Get().PictureOf(character.code), ink.swell);
            if (!picture.area.IsEmpty())
                AddQuad(mesh, {pen + picture.area.min * em, picture.area.size * em}, picture.uv, ink);
        }
    }
}

UiVertex TextBlock::Ink(const StyledCharacter& character, Color color, Coat coat) const {
    // The label's alpha also fades tagged colours, and through them the outline.
    if (character.color) color = character.color->WithAlpha(character.color->a * color.a);
    float ems = _bold || character.isBold ? kBoldEms : 0;
    if (coat == Coat::Outline) {
        color = _outlineColor.WithAlpha(_outlineColor.a * color.a);
        // Divided by the full font size, so the outline shrinks along with the text. At size 36 a
        // width of 3 gives 0.083 ems, while 9 would give 0.25 and is cut to a sixth.
        ems = std::min(ems + _outlineWidth / _fontSize, kWidestOutlineEms);
    }
    return {.color = color, .swell = ems * kFieldPerEm};
}

}  // namespace host
