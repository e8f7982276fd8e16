#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/content/Value.h"

namespace killtest {

// A data folder as the game would read it back: what it keeps for good, in the shape of the campaign's ledger
// (chainsDone, rodsOwned, boatsOwned, baits, treasuresOwed, treasuresTaken, fishWon), and every file in it that the
// game could not read.
class SavedStory {
public:
    explicit SavedStory(const std::filesystem::path& folder);

    host::Value holdings;
    // One line for each file that is damaged, or that the game already set aside as damaged.
    std::vector<std::string> damage;
    // The temporary files of writes that a kill cut short, with their times. The game never reads them.
    std::map<std::string, std::filesystem::file_time_type> unfinishedWrites;

private:
    void ReadBlocks(const std::filesystem::path& saves);
    void ReadPreferences(const std::filesystem::path& folder);
    void ReadJournals(const std::filesystem::path& folder);
    void LookForSetAside(const std::filesystem::path& folder);
};

}  // namespace killtest
