#pragma once

#include <limits>
#include <string>

#include "host/ui/Alignment.h"
#include "host/ui/TextFlow.h"
#include "host/ui/UiVertex.h"

namespace host {

class Fields;

// What a label on the canvas and a label in the world share: a rich text (see RichText.h), its style and its lines.
class TextBlock {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);

    // These count characters as they are read: not bytes, and not tags. Hidden ones keep their room.
    int CharacterCount() const;
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count);

    // The size of the lines as they are laid out now. It is always current when read.
    Vec2 TextSize() const { return Flow().Size(); }

protected:
    ~TextBlock() = default;

    // text, fontSize, minFontSize, alignment, wrap, lineSpacing, bold, outlineWidth, outlineColor
    void DescribeText(Fields& field);
    // At the full font size: the width without wrapping, and the height with it.
    Vec2 UnshrunkSize() const;
    // Where the lines are.
    Rect TextRect() const;
    void BuildGlyphs(UiMesh& mesh, Color color) const;

    virtual Rect TextArea() const = 0;
    virtual void OnTextChanged() = 0;

private:
    enum class Coat { Outline, Fill };

    void Restyle();
    const std::vector<StyledCharacter>& Characters() const;
    const TextFlow& Flow() const;
    void RunFlow(float fontSize) const;
    void AddCoat(UiMesh& mesh, Color color, Coat coat) const;
    UiVertex Ink(const StyledCharacter& character, Color color, Coat coat) const;

    std::string _text;
    float _fontSize = 36;
    // If above 0, the text shrinks as far as this to fit its area.
    float _minFontSize = 0;
    Alignment _alignment = Alignment::Center;
    bool _wrap = true;
    float _lineSpacing = 1;
    bool _bold = false;
    // In the units of the font size, and no more than a sixth of it.
    float _outlineWidth = 0;
    Color _outlineColor = kBlack;
    int _maxVisibleCharacters = kAllCharacters;

    mutable std::vector<StyledCharacter> _characters;
    mutable bool _isParsed = false;
    mutable TextFlow _flow;
    mutable std::optional<Vec2> _flowedFor;
};

}  // namespace host
