/*
 * Reads a data folder back from disk and reduces it to a ledger of lasting holdings plus a list of
 * damage. The constructor does all the work: it looks for files set aside, loads the save blocks,
 * then checks the preference files and the journals. Save blocks go through a table from file name
 * to typed loader, so it is the game's own code that decides whether they can be read. The passes
 * share one damage list, and text that does not parse is noted there rather than ending the read.
 */
#include "killtest/SavedStory.h"

#include <optional>

#include "game/data/DataAds.h"
#include "game/data/DataBait.h"
#include "game/data/DataBoat.h"
#include "game/data/DataFish.h"
#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/DataRod.h"
#include "game/data/DataSettings.h"
#include "game/missions/DataMission.h"
#include "game/screens/DataProgression.h"
#include "game/tutorial/DataTutorial.h"
#include "host/storage/Files.h"
#include "host/storage/Json.h"

namespace killtest {
namespace {

namespace fs = std::filesystem;
using host::Value;

constexpr std::string_view kUnfinishedWrite = ".new";
constexpr std::string_view kSetAside = ".damaged";
// These files and the journals are looked for directly in the data folder, not in the device
// folder that holds the save blocks.
constexpr std::string_view kJsonFiles[] = {"preferences.json", "remote-values.json"};
constexpr std::string_view kJournals[] = {"analytics.jsonl", "attribution.jsonl"};

// The fields of a block, read by the game's own loader; none if it could not read the file.
using Loader = std::optional<Value> (*)(const fs::path&);

// One instance is made for each block type, all with the same signature, so that a plain function
// pointer in the table can stand for any of them. A null block becomes an empty optional.
template <class Block>
std::optional<Value> LoadBlock(const fs::path& file) {
    const std::unique_ptr<Block> block = Kivro::LDataHelper::Load<Block>(file);
    return block ? std::optional(host::ToValue(*block)) : std::nullopt;
}

template <class Block>
std::pair<std::string, Loader> BlockFile() {
    return {host::FullTypeName<Block>(), &LoadBlock<Block>};
}

// Every block of the game, by the name of its file.
const std::map<std::string, Loader>& Blocks() {
    using namespace Game;
    // Built on the first call and shared after that. A block type left out of this list has its
    // file reported as damage, so a new block of the game must be added here as well.
    static const std::map<std::string, Loader> blocks = {
        BlockFile<DataPlayer>(),  BlockFile<DataFishing>(),  BlockFile<DataAds>(),         BlockFile<DataSettings>(),
        BlockFile<DataRod>(),     BlockFile<DataFish>(),     BlockFile<DataBait>(),        BlockFile<DataBoat>(),
        BlockFile<DataMission>(), BlockFile<DataTutorial>(), BlockFile<DataProgression>(),
    };
    return blocks;
}

// The names whose state is unlocked, in an unlock block's fields.
Value Unlocked(const Value& block) {
    // With "a" unlocked and "b" locked under "datas", the result is the list ["a"].
    Value names = Value::List();
    for (const Value& entry : block.At("datas").Entries()) {
        if (entry.At("isUnlocked").AsBool()) names.Append(entry.Key());
    }
    return names;
}

bool EndsWith(const fs::path& file, std::string_view suffix) {
    return file.filename().string().ends_with(suffix);
}

}  // namespace

// Every key starts with an empty or zero value, so a block that is absent or cannot be read leaves
// its holdings at these defaults, not missing.
SavedStory::SavedStory(const fs::path& folder)
    : holdings(Value::Map({{"chainsDone", Value::List()},
                           {"rodsOwned", Value::List()},
                           {"boatsOwned", Value::List()},
                           {"baits", Value::Map()},
                           {"treasuresOwed", 0},
                           {"treasuresTaken", 0},
                           {"fishWon", 0}})) {
    // First, since a loader that fails sets its file aside too.
    LookForSetAside(folder);
    // If the scan above came after this, a block that fails to load here would be reported twice,
    // once as unreadable and once as set aside.
    ReadBlocks(folder / Kivro::LDataHelper::s_deviceFolderName);
    ReadPreferences(folder);
    ReadJournals(folder);
}

void SavedStory::ReadBlocks(const fs::path& saves) {
    // Taking an error code keeps a folder that cannot be opened from throwing: the loop then sees
    // no entries, and no damage is noted for it.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(saves, missing)) {
        const fs::path& file = entry.path();
        if (EndsWith(file, kUnfinishedWrite)) {
            // Recorded apart from the damage, since a write cut short is not a broken save. If the
            // time cannot be read, the entry holds the smallest file time instead of throwing.
            unfinishedWrites[file.filename().string()] = entry.last_write_time(missing);
            continue;
        }
        // LookForSetAside has already reported these. Without this line they would also fail the
        // lookup below and be noted a second time.
        if (EndsWith(file, kSetAside)) continue;
        const std::string name = file.filename().string();
        const auto block = Blocks().find(name);
        if (block == Blocks().end()) {
            damage.push_back(fmt::format("{} is no save block of the game's", name));
            continue;
        }
        // Every known block is loaded, even one that adds nothing to the holdings, such as the
        // settings, because loading is what shows whether it can be read.
        const std::optional<Value> fields = block->second(file);
        if (!fields) {
            damage.push_back(fmt::format("{} cannot be read", name));
        } else if (name == host::FullTypeName<Game::DataMission>()) {
            holdings.Set("chainsDone", fields->At("missionDataSave").At("idMissionChainDone"));
        } else if (name == host::FullTypeName<Game::DataRod>()) {
            holdings.Set("rodsOwned", Unlocked(*fields));
        } else if (name == host::FullTypeName<Game::DataBoat>()) {
            holdings.Set("boatsOwned", Unlocked(*fields));
        } else if (name == host::FullTypeName<Game::DataFishing>()) {
            // A fish owed is counted only after its reveal.
            const bool isUncountedFishOwed =
                !fields->At("fishOwed").IsNull() && !fields->At("isOwedFishCounted").AsBool();
            // With 7 fish counted and one owed but not yet counted, this gives 8. Once the owed
            // fish is counted its flag is set and the stored number is used as it is, so it is not
            // added twice.
            holdings.Set("fishWon", fields->At("fishCaughtCount").AsInteger() + (isUncountedFishOwed ? 1 : 0));
        } else if (name == host::FullTypeName<Game::DataPlayer>()) {
            holdings.Set("baits", fields->At("baits"));
            holdings.Set("treasuresOwed", fields->At("treasuresOwed"));
            holdings.Set("treasuresTaken", fields->At("treasuresTaken"));
        }
    }
}

void SavedStory::ReadPreferences(const fs::path& folder) {
    for (const std::string_view name : kJsonFiles) {
        // The try block sits inside the loop, so a failure in one file still lets the next one be
        // checked. A file for which Read gives no text is passed over without a note.
        try {
            const std::optional<std::string> text = host::Files::Read(folder / name);
            if (text && !host::ParseJson(*text).IsMap()) damage.push_back(fmt::format("{} holds no object", name));
        } catch (const host::Error& error) {
            damage.push_back(fmt::format("{} cannot be read: {}", name, error.what()));
        }
    }
}

// A journal is only ever appended to, so a kill could at worst cut its last line short.
void SavedStory::ReadJournals(const fs::path& folder) {
    for (const std::string_view name : kJournals) {
        const std::optional<std::string> text = host::Files::Read(folder / name);
        if (!text) continue;
        if (!text->empty() && !text->ends_with('\n')) damage.push_back(fmt::format("{} ends in half a line", name));
        int line = 0;
        for (size_t start = 0; start < text->size();) {
            // The last line may have no newline, and find then gives npos, which is cut down to
            // the size of the text. For "{}\n{}" the ends are 2 and 5, and the start then moves to
            // 6, which stops the loop. A newline at the very end starts no further line.
            const size_t end = std::min(text->find('\n', start), text->size());
            ++line;
            try {
                host::ParseJson(std::string_view(*text).substr(start, end - start));
            } catch (const host::Error& error) {
                damage.push_back(fmt::format("line {} of {} cannot be read: {}", line, name, error.what()));
            }
            start = end + 1;
        }
    }
}

// Searches subfolders too, so it also covers the device folder that ReadBlocks goes through. Paths
// are reported relative to the data folder.
void SavedStory::LookForSetAside(const fs::path& folder) {
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (EndsWith(entry.path(), kSetAside))
            damage.push_back(fmt::format("the game set {} aside", fs::relative(entry.path(), folder).string()));
    }
}

}  // namespace killtest
