/*
 * Reads the font file into memory, measures characters in ems and draws glyphs as distance fields
 * into a growing atlas. Find caches a character's index and advance at first use; its picture
 * waits until PictureOf asks. A glyph placed in the atlas raises the version, by which
 * GlyphTexture knows that its copy is old. FreeType and stb both keep reading from the loaded
 * bytes, so these must stay unchanged for as long as the face lives.
 */
#include "host/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/core/Error.h"
#include "host/core/Immortal.h"
#include "host/core/Log.h"

namespace host {

// FreeType reads only the old kind of kerning table, which this font lacks, so stb reads the pairs.
struct Font::Face {
    struct Glyph {
        int index = 0;
        float advance = 0;
        // Unset until first asked for. A blank or failed glyph holds an empty picture instead, so
        // it is not tried again.
        std::optional<Picture> picture;
    };

    // This closes the face too, and runs before the members go, while the bytes in `file` still
    // exist.
    ~Face() { FT_Done_FreeType(library); }

    float ToEms(long units) const { return static_cast<float>(units) / face->units_per_EM; }
    Glyph& Find(char32_t character);
    Picture Draw(int index);
    std::optional<Vec2i> Reserve(Vec2i size);

    std::vector<uint8_t> file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    stbtt_fontinfo pairs{};

    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<uint64_t, float> kernings;

    std::vector<uint8_t> atlas;
    // The next free place in the current row of glyphs.
    Vec2i pen;
    int rowsInUse = 0;
    int version = 0;
};

Font::Face::Glyph& Font::Face::Find(char32_t character) {
    // References into an unordered_map survive later insertions, so callers may keep the glyph
    // while others are added.
    const auto [entry, isNew] = glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (isNew) {
        glyph.index = static_cast<int>(FT_Get_Char_Index(face, character));
        // Without scaling the advance comes in font units, as ToEms expects. If loading fails it
        // stays 0.
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0) glyph.advance = ToEms(face->glyph->advance.x);
    }
    return glyph;
}

Font::Picture Font::Face::Draw(int index) {
    // By way of a bitmap, since a field made from the outline goes wrong where contours overlap.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    FT_GlyphSlotRec* const slot = face->glyph;
    if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    // Measured after the second rendering, because the field is larger than the bitmap it was made
    // from.
    const Vec2i size(slot->bitmap.width, slot->bitmap.rows);
    const std::optional<Vec2i> at = Reserve(size);
    if (!at) {
        Log::Warning("the glyph atlas is full");
        return {};
    }
    for (int row = 0; row < size.y; ++row) {
        // Turns the picture over, since bitmaps start at the top and the atlas at the bottom: of
        // 40 rows, row 0 takes source row 39.
        const ptrdiff_t sourceRow = static_cast<ptrdiff_t>(size.y - 1 - row) * slot->bitmap.pitch;
        std::copy_n(slot->bitmap.buffer + sourceRow, size.x, &atlas[(at->y + row) * kAtlasSize + at->x]);
    }
    ++version;

    // The bitmap's top is counted up from the baseline. A top of 50 and a height of 64 put the
    // bottom at -14 texels, which is -0.25 em.
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - size.y);
    return {{corner / Vec2(kTexelsPerEm), Vec2(size) / Vec2(kTexelsPerEm)},
            {Vec2(*at) / Vec2(kAtlasSize), Vec2(size) / Vec2(kAtlasSize)}};
}

std::optional<Vec2i> Font::Face::Reserve(Vec2i size) {
    size += 1;  // A gutter, so that filtering never reaches a neighbour.
    // A glyph that does not fit beside the others starts a new row above the tallest one so far.
    if (pen.x + size.x > kAtlasSize) pen = {0, rowsInUse};
    if (pen.y + size.y > kAtlasSize) return std::nullopt;
    rowsInUse = std::max(rowsInUse, pen.y + size.y);
    // Rows have a fixed width, so growing leaves the texels already there in place and adds zeros
    // after them.
    atlas.resize(static_cast<size_t>(rowsInUse) * kAtlasSize);
    return std::exchange(pen, pen + Vec2i(size.x, 0));
}

Font& Font::Get() {
    static Immortal<Font> font;
    return *font;
}

Font::Font() : _face(std::make_unique<Face>()) {
    std::ifstream stream(TIDELINE_FONT, std::ios::binary);
    std::vector<uint8_t>& file = _face->file;
    file.assign(std::istreambuf_iterator<char>(stream), {});
    if (FT_Init_FreeType(&_face->library) != 0 ||
        FT_New_Memory_Face(_face->library, file.data(), static_cast<FT_Long>(file.size()), 0, &_face->face) != 0 ||
        !stbtt_InitFont(&_face->pairs, file.data(), 0)) {
        throw Error("cannot read the font {}", TIDELINE_FONT);
    }
    FT_Set_Pixel_Sizes(_face->face, 0, kTexelsPerEm);
    // This renderer makes fields from bitmaps, as Draw does, and needs the spread before the first
    // glyph.
    FT_Property_Set(_face->library, "bsdf", "spread", &kSpread);
}

Font::~Font() = default;

float Font::Ascent() const {
    return _face->ToEms(_face->face->ascender);
}

float Font::Descent() const {
    // FreeType counts the descender as negative below the baseline; callers get a positive length.
    return -_face->ToEms(_face->face->descender);
}

float Font::Advance(char32_t character) {
    return _face->Find(character).advance;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so AV and VA are separate entries.
    const auto [entry, isNew] = _face->kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) {
        entry->second =
            _face->ToEms(stbtt_GetGlyphKernAdvance(&_face->pairs, _face->Find(left).index, _face->Find(right).index));
    }
    return entry->second;
}

const Font::Picture& Font::PictureOf(char32_t character) {
    Face::Glyph& glyph = _face->Find(character);
    if (!glyph.picture) glyph.picture = _face->Draw(glyph.index);
    return *glyph.picture;
}

std::span<const uint8_t> Font::AtlasRows() const {
    return _face->atlas;
}

int Font::AtlasVersion() const {
    return _face->version;
}

}  // namespace host
