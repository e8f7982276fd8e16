#pragma once

#include <string>
#include <vector>

#include "game/tutorial/TutorialStep.h"
#include "host/content/Assets.h"

namespace Game {

// A lesson, which leads from button to button and is shown until it has been completed once.
class TutorialChain : public host::Asset {
public:
    void Describe(host::Fields& field) override { field("steps", steps); }

    // The asset's name, by which the save knows it.
    std::string idChain;
    std::vector<TutorialStep> steps;

private:
    void OnLoaded() override { idChain = Name(); }
};

}  // namespace Game
