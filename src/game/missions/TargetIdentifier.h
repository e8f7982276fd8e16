#pragma once

#include "host/content/Assets.h"

namespace Game {

enum class TargetIdentifierType { NPC, LOCAL, OTHER };

// Names a person or a place that missions and dialogues refer to.
class TargetIdentifier : public host::Asset {
public:
    void Describe(host::Fields& field) override {
        field("nameTarget", nameTarget);
        field("targetIdentifierType", targetIdentifierType);
    }

    // The asset's name.
    std::string idTarget;
    // What the player reads.
    std::string nameTarget;
    TargetIdentifierType targetIdentifierType = TargetIdentifierType::NPC;

private:
    void OnLoaded() override { idTarget = Name(); }
};

}  // namespace Game
