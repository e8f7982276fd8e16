/*
 * Builds the triangles of a sprite, a styled box or a plain rectangle. BuildMesh tries them in
 * that order, and GetPaint and GetTexture must choose alike, or the mesh would meet the wrong
 * shader. Sliced sprites become up to nine quads; the rest goes through AddFilled, which cuts it
 * to the fill amount. The uv is a place in the texture for a sprite, but an offset from the centre
 * for a box.
 */
#include "host/ui/Image.h"

#include "host/render/Sprite.h"

namespace host {
namespace {

// Room around a box for its soft edge.
constexpr float kEdgeRoom = 2;
// The share of the inset area's height that the gloss covers, from the top down.
constexpr float kGlossHeight = 0.34f;
constexpr float kGlossGap = 6;

// For a quad over `area`, the offsets from its centre.
Rect Centered(const Rect& area) {
    // An area of 100 by 50 gives offsets from (-50, -25) to (50, 25), wherever it lies.
    return {area.size * -0.5f, area.size};
}

Vec4 BoxShape(Vec2 size, float radius, float border) {
    // A box of 40 by 20 with a radius of 50 gets 10, and a negative radius gets 0. The size must
    // not be negative, or the limits of the clamp would cross.
    return {size * 0.5f, std::clamp(radius, 0.0f, std::min(size.x, size.y) / 2), border};
}

Rect PartOf(const Rect& whole, const Rect& share) {
    // `share` is in fractions of `whole`. Cutting an area and its uv by the same share crops the
    // picture instead of squeezing it.
    return {whole.min + whole.size * share.min, whole.size * share.size};
}

}  // namespace

void BoxStyle::Describe(Fields& field) {
    field("radius", radius);
    field("border", border);
    field("borderColor", borderColor);
    field("fill", fill);
    field("lip", lip);
    field("gloss", gloss);
}

void Image::Describe(Fields& field) {
    Graphic::Describe(field);
    field("sprite", _sprite);
    field("box", _box);
    field("type", _type);
    field("preserveAspect", _preserveAspect);
    field("nativeScale", _nativeScale);
    field("fillMethod", _fillMethod);
    field("fillReversed", _fillReversed);
    field("fillAmount", _fillAmount);
    field.Check(_fillAmount >= 0 && _fillAmount <= 1, "fillAmount", "must be from 0 to 1");
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (_sprite == sprite) return;
    _sprite = std::move(sprite);
    InvalidateContent();
}

void Image::SetNativeSize() {
    if (_sprite) GetRectTransform().SetSize(PreferredSize());
}

void Image::SetFillAmount(float amount) {
    amount = Clamp01(amount);
    // The preferred size does not depend on the fill, so no layout is needed.
    if (std::exchange(_fillAmount, amount) != amount) InvalidateMesh();
}

Vec2 Image::PreferredSize() const {
    // A sliced sprite stretches to any size, and without a sprite there is nothing to measure, so
    // both prefer the size they have.
    return _sprite && _type != Type::Sliced ? _sprite->Size() * _nativeScale : GetRectTransform().Size();
}

Graphic::Paint Image::GetPaint() const {
    if (_sprite) return Paint::Picture;
    return _box ? Paint::Box : Paint::Plain;
}

const Texture* Image::GetTexture() const {
    return _sprite ? _sprite->image.get() : nullptr;
}

void Image::BuildMesh(UiMesh& mesh) const {
    const Rect& area = GetRectTransform().GetRect();
    if (area.IsEmpty()) return;
    if (_sprite && _type == Type::Sliced) return AddSlices(mesh);
    if (_sprite) return AddFilled(mesh, SpriteArea(), _sprite->UvRect(), {.color = GetColor()});
    if (_box) return AddBox(mesh);
    AddFilled(mesh, area, {}, {.color = GetColor()});
}

Rect Image::SpriteArea() const {
    const Rect& area = GetRectTransform().GetRect();
    if (!_preserveAspect) return area;
    // A sprite of 50 by 50 in an area of 200 by 100 has ratios of 4 and 2. The smaller one wins,
    // giving 100 by 100 with 50 free on either side.
    const Vec2 ratio = area.size / _sprite->Size();
    const Vec2 size = _sprite->Size() * std::min(ratio.x, ratio.y);
    return {area.Center() - size * 0.5f, size};
}

void Image::AddSlices(UiMesh& mesh) const {
    const Rect& area = GetRectTransform().GetRect();
    const Vec2 low(_sprite->border.x, _sprite->border.y);
    const Vec2 high(_sprite->border.z, _sprite->border.w);
    // Borders that do not fit shrink together.
    const Vec2 scale = glm::min(Vec2(_nativeScale), area.size / glm::max(low + high, kTinyLength));
    // Two borders of 20 in a width of 30 shrink by 0.75 to 15 each, which leaves the middle column
    // empty and skipped below. The shares in the texture do not shrink with them.
    const std::array<Vec2, 4> cuts{area.min, area.min + low * scale, area.Max() - high * scale, area.Max()};
    const std::array<Vec2, 4> shares{Vec2(0), low / _sprite->Size(), 1.0f - high / _sprite->Size(), Vec2(1)};

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const std::array<Vec2, 4>& lines) {
                return Rect::Between({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            };
            if (!cell(cuts).IsEmpty())
                AddQuad(mesh, cell(cuts), PartOf(_sprite->UvRect(), cell(shares)), {.color = GetColor()});
        }
    }
}

void Image::AddBox(UiMesh& mesh) const {
    const Rect& area = GetRectTransform().GetRect();
    const Color color = GetColor();
    // The quad grows equally on all sides, so its offsets still count from the box's centre, while
    // BoxShape gets the true size. The soft edge thus has room outside the outline.
    const Rect quad = area.Grown(kEdgeRoom);
    // Without a border or lip the border colour repeats the fill, so no other colour shows at the
    // edge.
    const bool hasBorder = _box->border > 0 || _box->lip > 0;
    AddFilled(
        mesh, quad, Centered(quad),
        {.color = color * _box->fill,
         .box = BoxShape(area.size, _box->radius, _box->border),
         .borderColor = hasBorder ? _box->borderColor.WithAlpha(_box->borderColor.a * color.a) : color * _box->fill,
         .swell = _box->lip});

    const float inset = _box->border + kGlossGap;
    // With a border of 2 the inset is 8, so a box of 100 by 60 leaves 84 by 44, and the gloss is a
    // band 84 by 14.96 at its top. A box too small for the inset gets none.
    Rect shine = area.Grown(-inset);
    if (_box->gloss <= 0 || shine.IsEmpty()) return;
    shine = PartOf(shine, {{0, 1 - kGlossHeight}, {1, kGlossHeight}});
    const Color white = kWhite.WithAlpha(_box->gloss * color.a);
    // Taking the inset off the radius keeps the gloss's corners concentric with those of the box.
    AddQuad(mesh, shine.Grown(kEdgeRoom), Centered(shine.Grown(kEdgeRoom)),
            {.color = white, .box = BoxShape(shine.size, _box->radius - inset, 0), .borderColor = white});
}

void Image::AddFilled(UiMesh& mesh, const Rect& area, const Rect& uv, const UiVertex& model) const {
    if (_type != Type::Filled || _fillAmount >= 1) return AddQuad(mesh, area, uv, model);
    if (_fillAmount <= 0) return;
    if (_fillMethod == FillMethod::Radial) return AddSector(mesh, area, uv, model);

    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    Rect share{{}, Vec2(1)};
    share.size[axis] = _fillAmount;
    // A reversed horizontal fill of 0.25 starts at 0.75 and so keeps the right quarter.
    if (_fillReversed) share.min[axis] = 1 - _fillAmount;
    AddQuad(mesh, PartOf(area, share), PartOf(uv, share), model);
}

// Adds a fan of triangles around the centre, clockwise from the top, or the other way if reversed.
// Reversing flips their winding too, which CanvasPass allows by drawing without culling.
void Image::AddSector(UiMesh& mesh, const Rect& area, const Rect& uv, UiVertex model) const {
    const auto addCorner = [&](Vec2 share) {
        model.position = area.min + area.size * share;
        model.uv = uv.min + uv.size * share;
        mesh.push_back(model);
    };
    const auto onRim = [this](float turns) {
        const float angle = turns * 2 * kPi * (_fillReversed ? -1 : 1);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger part pushes the direction out to the edge of a square: an eighth
        // of a turn becomes (1, 1), the top right corner. Working in shares, it reaches the
        // corners of a wide area at the same eighths.
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };

    // No eighth of a turn goes round a corner of the quad.
    constexpr float kEighth = 0.125f;
    // A fill of 0.3 makes three triangles, which end at 0.125, 0.25 and 0.3.
    for (int eighth = 0; static_cast<float>(eighth) * kEighth < _fillAmount; ++eighth) {
        const float turns = static_cast<float>(eighth) * kEighth;
        addCorner(Vec2(0.5f));
        addCorner(onRim(turns));
        addCorner(onRim(std::min(turns + kEighth, _fillAmount)));
    }
}

}  // namespace host
