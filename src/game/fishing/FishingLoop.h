#pragma once

#include "game/data/Enums.h"
#include "game/data/Fwd.h"
#include "host/scene/Component.h"

namespace Game {

class Character;
class FishingLine;
class FishingRodTarget;

// What every angler does alike, whoever decides when: rigging a rod, throwing the bobber and pulling a catch in. It
// sits on templates/fishing/Tackle.yaml below the body, and throws along its own forward.
//
// The bobber is moved to the top of the scene, so that it stays put when the body turns. It still goes with this.
class FishingLoop : public host::Component {
public:
    void Describe(host::Fields& field) override;

    FishingRodTarget& Bobber() const { return *_rodTarget; }

    // The speed of the weakest throw.
    float baseForce = 0;

protected:
    // An override calls these too.
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shows this rod's model, ties the line to it and hands it to the animator.
    void RigRod(const FishingRodData& rod);
    void ShowTackle(bool show);
    // Start it with the cast animation: it lets the bobber go at the top of the swing.
    host::Routine Throw(float force);
    // Tumbles the catch in a high arc to the hands, and the bobber home.
    host::Routine PullIn(host::Ref<host::Transform> caught, FishSize size);
    // Hides the line and the bobber.
    void StowLine();
    // The place of an Epic or rarer fish in the lists of effects.
    static size_t RanksAboveEpic(FishRarity rarity) {
        return static_cast<size_t>(rarity) - static_cast<size_t>(FishRarity::Epic);
    }
    // Replaces the last catch effect with that of this rarity; below Epic, with none.
    void ShowSpark(FishRarity rarity);

    host::Ref<Character> _character;
    // It holds a model for each rod, named like the rod without its spaces.
    host::Ref<host::Transform> _fishingRod;
    host::Ref<FishingRodTarget> _rodTarget;
    host::Ref<FishingLine> _line;
    host::Ref<host::SceneObject> _curRodModel;
    host::Ref<host::SceneObject> _spark;

private:
    host::Vec3 BobberRestPosition() const;

    // In this object's space.
    host::Vec3 _rodTagetStartPosition;
};

}  // namespace Game
