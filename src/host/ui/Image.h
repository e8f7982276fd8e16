#pragma once

#include <memory>
#include <optional>
#include <span>

#include "host/ui/Graphic.h"

namespace host {

class Sprite;

// The look of an image that has no sprite: a box with round corners, crisp at every size.
struct BoxStyle {
    void Describe(Fields& field);

    // It stops at half the shorter side, so a large one makes a pill or a disc.
    float radius = 0;
    float border = 0;
    Color borderColor = kBlack;
    // Multiplies the image's colour inside the border only.
    Color fill;
    // Extra border along the bottom, which makes a button stand out.
    float lip = 0;
    // The opacity of a highlight across the top.
    float gloss = 0;
};

// A sprite or, without one, a box or a plain rectangle of one colour.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    // Radial runs clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    void Describe(Fields& field) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Gives the element a unit for each pixel of the sprite, times `nativeScale`.
    void SetNativeSize();

    // The share of a filled image that shows.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    Vec2 PreferredSize() const override;
    Paint GetPaint() const override;
    const Texture* GetTexture() const override;

private:
    void BuildMesh(UiMesh& mesh) const override;
    Rect SpriteArea() const;
    void AddSlices(UiMesh& mesh) const;
    void AddBox(UiMesh& mesh) const;
    // Adds as much of the quad as the fill amount lets show.
    void AddFilled(UiMesh& mesh, const Rect& area, const Rect& uv, const UiVertex& model) const;
    void AddSector(UiMesh& mesh, const Rect& area, const Rect& uv, UiVertex model) const;

    std::shared_ptr<Sprite> _sprite;
    std::optional<BoxStyle> _box;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    // Units to a pixel of the sprite, for its native size and its slices.
    float _nativeScale = 1;

    FillMethod _fillMethod = FillMethod::Horizontal;
    bool _fillReversed = false;
    float _fillAmount = 1;
};

}  // namespace host
