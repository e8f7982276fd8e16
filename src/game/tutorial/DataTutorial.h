#pragma once

#include "kivro/data/LDataBlock.h"

namespace Game {

// The tutorial chains that the player has completed, each once.
class DataTutorial : public Kivro::LDataBlock<DataTutorial> {
public:
    void Describe(host::Fields& field) override { field("dataTutorials", _dataTutorials); }

    static bool CheckTutorialDone(std::string_view tutorialChainID) {
        return std::ranges::count(instance()._dataTutorials, tutorialChainID) > 0;
    }
    // Does not save.
    static void DoneTutorialChain(const std::string& tutorialChainID) {
        if (!CheckTutorialDone(tutorialChainID)) instance()._dataTutorials.push_back(tutorialChainID);
    }

private:
    std::vector<std::string> _dataTutorials;
};

}  // namespace Game
