// Feeds balance sheets to the readers of the fish, bait and rod tables. The first byte picks the table.
#include "FuzzHost.h"
#include "game/data/GoogleSheetsLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost::Start();
    if (size == 0) return 0;
    constexpr Game::GoogleSheetsLoader::Parser kParsers[] = {Game::GoogleSheetsLoader::ParseFishCSV,
                                                             Game::GoogleSheetsLoader::ParseBaitCSV,
                                                             Game::GoogleSheetsLoader::ParseRodCSV};
    kParsers[data[0] % std::size(kParsers)](FuzzHost::Bytes(data + 1, size - 1));
    return 0;
}
