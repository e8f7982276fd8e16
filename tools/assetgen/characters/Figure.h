#pragma once

#include "assetgen/characters/Rig.h"
#include "assetgen/kit/Shapes.h"

namespace assetgen {

// The body that everyone shares, and its colours.
struct Build {
    Colour skin;
    Colour hair;
    // Six rows from the seat up to the shoulders. Each has five panels from the front round to the back.
    std::vector<Bands> torso;
    Bands arm;  // Shoulder, upper arm, above the elbow, forearm.
    Bands leg;  // Thigh, above the knee, shin.
    Colour shoes;
    std::optional<Colour> gloves;
    float belly = 1;
    bool lashes = false;
};

// How far down hair grows, measured from the centre of the head.
struct Hairline {
    float sides = 0.02f;
    float back = -0.17f;
    bool underHat = false;  // The crown lies flat.
};

// One person being dressed: a skinned body to which hair, hats and trappings are added.
class Figure {
public:
    Figure(const Rig& rig, Build build);

    // These are modelled round the centre of the head.
    Figure& Hair(Hairline line);
    Figure& OnHead(Mesh part);
    Figure& Hat(Mesh part);

    // These are modelled in the model's space.
    Figure& OnTorso(Mesh part);
    // Keeps its shape when the torso twists.
    Figure& OnBack(Mesh part);
    // Presses a flat shape on to the front of the torso.
    Figure& Badge(Mesh shape);
    // Hangs from the waist and swings with the legs.
    Figure& Skirt(Mesh part);

    // A level ring that follows the shape of the head.
    static Points HeadRing(float height, float scale);

    Mesh mesh;

private:
    void AddTorso();
    void AddHead();
    void AddFace();
    void AddArm(Side side);
    void AddLeg(Side side);
    void AddToHead(Mesh part, int bone);

    const Rig& _rig;
    Build _build;
    Mesh _torso;
};

}  // namespace assetgen
