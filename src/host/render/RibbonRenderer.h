#pragma once

#include "host/render/Renderer.h"

namespace host {

// What lines and trails share: a strip through points, whose width and colour change from its start to its end.
// Its u runs along it and its v across.
class RibbonRenderer : public Renderer {
public:
    void Describe(Fields& field) override;

    Bounds GetBounds() const override;
    void Submit(DrawList& list) override;

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    // Lies level, like a wake, instead of turning to the camera.
    bool flat = false;

protected:
    struct Point {
        Vec3 position;  // In world space.
        float along;    // From 0 at the start to 1 at the end.
    };

    void OnCreate() override { DefaultMaterialTo("line"); }

    virtual int PointCount() const = 0;
    virtual Point GetPoint(int index) const = 0;

private:
    void BuildStrip(const Viewpoint& view);

    Mesh _strip{{}};
};

}  // namespace host
