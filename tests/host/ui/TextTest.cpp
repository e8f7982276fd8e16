/*
 * Checks rich text through what a label reports: its plain text, character count, size and mesh.
 * Label() builds an element from a template and then sets the text, and WidthOf() measures through
 * it, so widths are compared with measured words and not with font metrics written down here. At
 * font size 40 the expected heights count 50 units for a line.
 */
#include "host/ui/Text.h"

#include "host/ui/UiTest.h"

using namespace host;

namespace {

// Two triangles a glyph, so glyph n starts at vertex n * 6 of the mesh.
constexpr size_t kVerticesPerGlyph = 6;

class TextTest : public UiTest {
protected:
    // The fields in more join the Text component; the trailing comma that an empty one leaves is
    // valid YAML. The text goes in through SetText, so tags and quotes need no escaping in the
    // template.
    Text& Label(std::string_view text, std::string_view more = "", Vec2 size = {1000, 200}) {
        Text& label = Add<Text>(fmt::format("{{rect: {{size: [{}, {}]}}, components: {{Text: {{fontSize: 40, {}}}}}}}",
                                            size.x, size.y, more));
        label.SetText(text);
        return label;
    }

    float WidthOf(std::string_view text) { return Label(text).TextSize().x; }
};

}  // namespace

TEST_F(TextTest, TagsAreTakenOutAndAnythingElseIsShown) {
    for (const auto& [text, plain] : {std::pair("<b>a</b><color=#FF000080>b</color>", "ab"),
                                      {"9<voffset=0.3em><size=60%>MPH</size></voffset>", "9MPH"},
                                      {"1 < 2 <b>> <fish> <color=plaid>", "1 < 2 > <fish> <color=plaid>"},
                                      {"</color><size=>x<", "<size=>x<"}}) {
        EXPECT_EQ(StripRichText(text), plain);
    }
    EXPECT_EQ(Label("<b>Tiếng</b> ñ").CharacterCount(), 7);
    // The cut-off sequence E1 BA counts as one character and the stray FF as another, beside a and
    // z.
    EXPECT_EQ(Label("a\xE1\xBAz\xFF").CharacterCount(), 4);
}

TEST_F(TextTest, NestedTagsStyleTheirOwnCharacters) {
    const UiMesh& mesh =
        Label("<color=#FF0000>l<color=#0000FF><voffset=1em>l</voffset></color>l</color>l", "color: '#00FF0080'")
            .GetMesh();
    ASSERT_EQ(mesh.size(), 4 * kVerticesPerGlyph);
    const auto glyph = [&](size_t index) { return mesh[index * kVerticesPerGlyph]; };
    // A closing tag brings back the enclosing colour, and the last l has the label's own.
    EXPECT_EQ(glyph(0).color.Hex() + glyph(1).color.Hex() + glyph(2).color.Hex() + glyph(3).color.Hex(),
              "FF00000000FFFF000000FF00");
    // The tag gives no alpha, so the label's 0x80 still applies.
    EXPECT_NEAR(glyph(0).color.a, 0.5f, 0.01f);
    EXPECT_NEAR(glyph(1).position.y - glyph(0).position.y, 40, 0.01f);
}

TEST_F(TextTest, WidthsFollowKerningAndSize) {
    EXPECT_LT(WidthOf("To"), WidthOf("T") + WidthOf("o") - 2);
    EXPECT_NEAR(WidthOf("<size=50%>Perch</size>"), WidthOf("Perch") / 2, 0.01f);
}

TEST_F(TextTest, LinesBreakAtSpacesAndOnlyThenInsideWords) {
    const float word = WidthOf("Perch");
    // Two words and a space need more than 1.9 words of width, so there are three lines: 3 * 50 =
    // 150.
    EXPECT_THAT(Label("Perch Perch\nPerch", "", {word * 1.9f, 10}).TextSize(), IsNear(Vec2(word, 150)));
    EXPECT_THAT(Label("Perch", "", {word, 10}).TextSize(), IsNear(Vec2(word, 50)));
    // No letter fits into one unit, so each of the five gets its own line: 5 * 50 = 250.
    EXPECT_FLOAT_EQ(Label("Perch", "", {1, 10}).TextSize().y, 250);
    EXPECT_FLOAT_EQ(Label("Perch Perch", "wrap: false", {word, 10}).TextSize().y, 50);
}

TEST_F(TextTest, ShrinkingFitsTheRectangleWithoutSplittingAWord) {
    const Vec2 size = Label("Resilience", "minFontSize: 10", {120, 200}).TextSize();
    // The lower bound rejects a font shrunk further than the width demands; the height below 50
    // shows a single, smaller line.
    EXPECT_GT(size.x, 110);
    EXPECT_LE(size.x, 120);
    EXPECT_LT(size.y, 50);
}

TEST_F(TextTest, RevealedCharactersStandWhereTheyWillInTheWholeText) {
    Text& label = Label("<b>á</b>bcdef");
    const Vec2 first = label.GetMesh().front().position;
    label.SetMaxVisibleCharacters(2);
    EXPECT_EQ(label.GetMesh().size(), 2 * kVerticesPerGlyph);
    EXPECT_EQ(label.GetMesh().front().position, first);
}
