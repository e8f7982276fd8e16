#pragma once

#include "host/content/Assets.h"
#include "host/content/Phrase.h"

namespace Game {

enum class TargetIdentifierType { NPC, LOCAL, OTHER };

// Names a person or a place that missions and dialogues refer to.
class TargetIdentifier : public host::Asset {
public:
    void Describe(host::Fields& field) override {
        field("nameTarget", nameTarget);
        field("targetIdentifierType", targetIdentifierType);
    }

    // What the player reads, in their language: `nameTarget` is a term of the translation tables; a name that is not
    // one stands as it is in every language.
    std::string DisplayName() const { return host::Phrase(nameTarget).Text(); }

    // The asset's name.
    std::string idTarget;
    std::string nameTarget;
    TargetIdentifierType targetIdentifierType = TargetIdentifierType::NPC;

private:
    void OnLoaded() override { idTarget = Name(); }
};

}  // namespace Game
