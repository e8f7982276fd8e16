/*
 * Downloads a sheet as CSV, turns its rows into temporary records and passes them to the matching
 * table. LoadDataFromSheet builds the address and starts the download, which calls the given
 * parser on success. Each parser runs ReadRows with its own column count and row reader, then
 * hands the records to the factory's update method. The cells are views into the downloaded text,
 * so they must be read before the response goes away; the records own their strings.
 */
#include "game/data/GoogleSheetsLoader.h"

#include <algorithm>
#include <limits>
#include "game/data/FactoryBait.h"
#include "game/data/FactoryFish.h"
#include "game/data/FactoryRod.h"
#include "host/content/Config.h"
#include "host/net/Http.h"

namespace Game {

namespace {

using Cells = std::vector<std::string_view>;
using Sheet = GoogleSheetsLoader;

// The fewest cells that a row of each sheet must have. The readers index cells without a check and
// rely on this, so a reader that uses a further column needs a higher number here.
constexpr size_t kFishColumns = 10;
constexpr size_t kBaitColumns = 6;
constexpr size_t kRodColumns = 7;
// A lower cost is a number of ads.
constexpr int kLowestCashCost = 10;

// An integer is truncated towards zero.
template <class Number>
Number ReadNumber(std::string_view cell) {
    if (host::Trim(cell).empty()) {
        host::Log::Warning("Empty value! Defaulting to 0.");
        return 0;
    }
    // Points must go before the comma becomes one, or the decimal point would be removed too.
    // "1.234,5" turns into "1234,5" and then "1234.5", which an int takes as 1234. A point is
    // never read as a decimal, so "0.5" gives 5.
    std::string cleaned = host::Without(Sheet::CleanString(cell), '.');
    std::ranges::replace(cleaned, ',', '.');
    // CleanString keeps white space that stood inside the quotes, hence the second trim.
    std::string_view digits = host::Trim(cleaned);
    // One leading plus is dropped, but "+-5" keeps its plus so that it does not pass as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

    using Limits = std::numeric_limits<Number>;
    double number = 0;
    // The range is checked while the value is still a double, because casting one that does not
    // fit is undefined. NaN fails both comparisons and ends up as 0.
    if (host::ParseNumber(digits, number) && number >= Limits::lowest() && number <= Limits::max()) {
        return static_cast<Number>(number);
    }
    host::Log::Error("Cannot convert '{}' to float! Defaulting to 0.", cleaned);
    return 0;
}

FishData ReadFish(const Cells& cells) {
    FishData fish;
    // Inner spaces go as well, so "Blue Cod" looks up the species "BlueCod". Rod names keep
    // theirs.
    fish.fishName = host::Without(Sheet::CleanString(cells[0]), ' ');
    fish.rality = Sheet::TryParseEnum<FishRarity>(Sheet::CleanString(cells[1]));
    fish.weather = Sheet::TryParseEnum<Weather>(Sheet::CleanString(cells[2]));
    fish.timeOfDay = Sheet::TryParseEnum<FishTime>(Sheet::CleanString(cells[3]));
    fish.bait = Sheet::TryParseEnum<Bait>(host::Without(Sheet::CleanString(cells[4]), ' '));
    fish.power = Sheet::TryParseFloat(cells[5]);
    fish.resilience = Sheet::TryParseFloat(cells[6]);
    fish.weightMin = Sheet::TryParseFloat(cells[7]);
    fish.weightMax = Sheet::TryParseFloat(cells[8]);
    fish.pircePerWeight = Sheet::TryParseFloat(cells[9]);
    return fish;
}

BaitData ReadBait(const Cells& cells) {
    BaitData bait;
    bait.bait = host::ParseEnum<Bait>(Sheet::CleanString(cells[0])).value_or(Bait::Empty);
    bait.luck = Sheet::TryParseFloat(cells[1]);
    bait.resilience = Sheet::TryParseFloat(cells[2]);
    bait.lureSpeed = Sheet::TryParseFloat(cells[3]);
    bait.price = ReadNumber<int>(cells[4]);
    return bait;
}

FishingRodData ReadRod(const Cells& cells) {
    FishingRodData rod;
    rod.rodName = Sheet::CleanString(cells[0]);
    rod.cost = ReadNumber<int>(cells[1]);
    rod.lure = Sheet::TryParseFloat(cells[2]);
    rod.luck = Sheet::TryParseFloat(cells[3]);
    rod.control = Sheet::TryParseFloat(cells[4]);
    rod.resilience = Sheet::TryParseFloat(cells[5]);
    rod.maxWeightHolding = Sheet::TryParseFloat(cells[6]);
    // A cost of 5 means five ads and gives Reward, while 10 is already cash and gives Shop. At 0
    // or below the form stays Base, which tells UpdateRodData not to touch the rod's form.
    if (rod.cost > 0) rod.obtainedForm = rod.cost < kLowestCashCost ? RodObtainedForm::Reward : RodObtainedForm::Shop;
    return rod;
}

// One record for each row below the header that has enough cells.
template <class Record>
std::vector<Record> ReadRows(std::string_view csv, size_t columns, Record (*read)(const Cells&)) {
    const std::vector<std::string_view> rows = host::Split(csv, '\n');
    std::vector<Record> records;
    // Starts at 1 to pass over the header; a text with no further rows gives an empty list. A
    // blank last line splits into a single cell and is dropped by the column check.
    for (size_t row = 1; row < rows.size(); ++row) {
        const Cells cells = Sheet::SplitCSVLine(rows[row]);
        if (cells.size() >= columns) records.push_back(read(cells));
    }
    return records;
}

}  // namespace

void GoogleSheetsLoader::Describe(host::Fields& field) {
    field("googleSheetURL", googleSheetURL);
}

void GoogleSheetsLoader::LoadDataFromSheet(std::string_view sheetName, Parser parser) {
    // The component's own address wins over the setting.
    const std::string base = googleSheetURL.empty() ? host::Config::Get("googleSheetURL") : googleSheetURL;
    if (base.empty()) return host::Log::Error("Google Sheet URL is not provided.");
    StartRoutine(DownloadCSVData(base + "/gviz/tq?tqx=out:csv&sheet=" + host::Http::Escape(sheetName), parser));
}

void GoogleSheetsLoader::ParseFishCSV(std::string_view csv) {
    FactoryFish::UpdateFishData(ReadRows(csv, kFishColumns, ReadFish));
}

void GoogleSheetsLoader::ParseBaitCSV(std::string_view csv) {
    FactoryBait::UpdateBaitData(ReadRows(csv, kBaitColumns, ReadBait));
}

void GoogleSheetsLoader::ParseRodCSV(std::string_view csv) {
    FactoryRod::UpdateRodData(ReadRows(csv, kRodColumns, ReadRod));
}

std::vector<std::string_view> GoogleSheetsLoader::SplitCSVLine(std::string_view row) {
    Cells cells;
    // Counting the quotes still ahead tells whether a comma is inside a quoted cell. In "1,5",2
    // with its quotes, the first comma has one quote ahead and stays in the cell, and the second
    // has none and splits. A doubled quote inside a cell counts twice and leaves the parity alone.
    auto quotesAhead = std::ranges::count(row, '"');
    size_t start = 0;
    for (size_t at = 0; at < row.size(); ++at) {
        if (row[at] == '"') --quotesAhead;
        if (row[at] != ',' || quotesAhead % 2 != 0) continue;
        cells.push_back(row.substr(start, at - start));
        start = at + 1;
    }
    // The last cell has no comma after it. An empty row therefore still gives one empty cell.
    cells.push_back(row.substr(start));
    return cells;
}

std::string_view GoogleSheetsLoader::CleanString(std::string_view text) {
    return host::Trim(host::Trim(text), "\"'");
}

float GoogleSheetsLoader::TryParseFloat(std::string_view text) {
    return ReadNumber<float>(text);
}

// Takes the address by value so that the coroutine keeps its own copy while it waits for the
// reply.
host::Routine GoogleSheetsLoader::DownloadCSVData(std::string address, Parser parser) {
    const host::HttpResponse response = co_await host::Http::Get(address);
    if (response.IsSuccess()) {
        parser(response.body);
    } else {
        host::Log::Error("Failed to load data: {}", response.error);
    }
}

}  // namespace Game
