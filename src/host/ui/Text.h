/*
 * Joins TextBlock, which lays out and draws the text, to Graphic, which puts it on the canvas: the
 * element's rectangle is the text's area, and a changed text invalidates the graphic's content.
 */
#pragma once

#include "host/ui/Graphic.h"
#include "host/ui/TextBlock.h"

namespace host {

// A rich-text label on the canvas.
class Text : public Graphic, public TextBlock {
public:
    // A label does not block the pointer unless told to.
    Text() { SetBlocksPointer(false); }

    void Describe(Fields& field) override {
        Graphic::Describe(field);
        DescribeText(field);
    }

    Vec2 PreferredSize() const override { return UnshrunkSize(); }
    Paint GetPaint() const override { return Paint::Glyphs; }

private:
    void BuildMesh(UiMesh& mesh) const override { BuildGlyphs(mesh, GetColor()); }
    Rect TextArea() const override { return GetRectTransform().GetRect(); }
    void OnTextChanged() override { InvalidateContent(); }
};

}  // namespace host
