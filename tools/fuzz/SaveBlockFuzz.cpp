// Feeds save block files to the loader of every block. The first byte picks the block, and whether the rest is the
// whole file or only its CBOR, which then gets a right signature and checksum so that the fuzzer reaches the fields.
#include <filesystem>
#include <tuple>

#include "FuzzHost.h"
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
#include "host/storage/Crypto.h"
#include "host/storage/Json.h"
#include "kivro/data/LDataHelper.h"

namespace {

using Blocks =
    std::tuple<Game::DataAds, Game::DataBait, Game::DataBoat, Game::DataFish, Game::DataFishing, Game::DataPlayer,
               Game::DataRod, Game::DataSettings, Game::DataMission, Game::DataProgression, Game::DataTutorial>;
constexpr uint8_t kWholeFile = 0x80;

template <class T>
void LoadAndSaveAgain(std::string_view file) {
    const std::string name = host::FullTypeName<T>();
    FuzzHost::Put(Kivro::LDataHelper::s_deviceFolderName / std::filesystem::path(name), file);
    // What loads must save and load again as it was.
    if (const std::unique_ptr<T> loaded = Kivro::LDataHelper::LoadFromDevice<T>(name)) {
        Kivro::LDataHelper::SaveToDevice(*loaded, name);
        const std::unique_ptr<T> again = Kivro::LDataHelper::LoadFromDevice<T>(name);
        if (!again || host::WriteJson(host::ToValue(*again)) != host::WriteJson(host::ToValue(*loaded))) std::abort();
    }
}

template <size_t... Index>
void LoadBlock(size_t which, std::string_view file, std::index_sequence<Index...>) {
    ((which == Index ? LoadAndSaveAgain<std::tuple_element_t<Index, Blocks>>(file) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost::Start();
    if (size == 0) return 0;
    const std::string_view rest = FuzzHost::Bytes(data + 1, size - 1);
    const std::string file = data[0] & kWholeFile ? std::string(rest) : "KVR1" + host::Sha256(rest) + std::string(rest);
    constexpr size_t kBlocks = std::tuple_size_v<Blocks>;
    LoadBlock(data[0] % kBlocks, file, std::make_index_sequence<kBlocks>());
    return 0;
}
