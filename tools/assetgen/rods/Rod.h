#pragma once

#include "assetgen/kit/Image.h"
#include "assetgen/kit/Model.h"
#include "assetgen/rods/RodDesigns.h"

namespace assetgen {

// A rod of one design: its chain of bones, its skin and its clips.
class Rod {
public:
    static constexpr float kShaftLength = 1.95f;

    explicit Rod(const RodDesign& design, float shaftLength = kShaftLength);

    // The shop's picture. It shows a shortened rod, whose details still read when they are small.
    static Image Picture(const RodDesign& design);

    Model model;

private:
    void AddBones();
    void AddClips();
    // Curves the shaft by so many degrees in all: x downwards, y to the right.
    void Bend(Pose& pose, Vec2 degrees) const;
    Binding BindingAt(Vec3 point) const;

    Mesh Pole() const;
    Mesh Handle() const;
    Mesh Guides() const;
    Mesh Reel() const;
    Mesh Crank() const;

    const RodDesign& _design;
    Shaft _shaft;
    std::vector<int> _chain;
    int _crank = kNoParent;
};

}  // namespace assetgen
