#pragma once

#include <string_view>
#include <vector>
#include "host/core/Enum.h"
#include "host/core/Log.h"
#include "host/core/ParseNumber.h"
#include "host/core/Text.h"
#include "host/scene/Component.h"

namespace Game {

// Fetches the balance of fish, bait and rods from a spreadsheet and lays it over the tables, for this run only.
// A sheet that does not arrive leaves its table as it is; a bad cell is logged and reads as 0.
class GoogleSheetsLoader : public host::Component {
public:
    using Parser = void (*)(std::string_view csv);

    void Describe(host::Fields& field) override;

    void LoadFishData() { LoadDataFromSheet("Fish", ParseFishCSV); }
    void LoadBaitData() { LoadDataFromSheet("Bait", ParseBaitCSV); }
    void LoadRodData() { LoadDataFromSheet("Rod", ParseRodCSV); }
    void LoadDataFromSheet(std::string_view sheetName, Parser parser);

    static void ParseFishCSV(std::string_view csv);
    static void ParseBaitCSV(std::string_view csv);
    static void ParseRodCSV(std::string_view csv);

    // Splits at each comma that an even number of double quotes follows.
    static std::vector<std::string_view> SplitCSVLine(std::string_view row);
    // Without white space, and then without quotes, at either end.
    static std::string_view CleanString(std::string_view text);
    // The sheet writes decimals with a comma and may group thousands with points: "1.234,5".
    static float TryParseFloat(std::string_view text);

    // By name in any letter case, or by number.
    template <class T>
    static T TryParseEnum(std::string_view text) {
        const std::string_view name = host::Trim(text);
        int number = -1;
        const bool isNumber = host::ParseNumber(name, number);
        for (int value = 0; value < host::kEnumNameLimit; ++value) {
            const std::string_view known = host::kEnumNames<T>[value];
            if (!known.empty() && (isNumber ? value == number : host::EqualsIgnoringCase(known, name)))
                return static_cast<T>(value);
        }
        host::Log::Warning("Invalid value '{}'. Defaulting to enum default.", text);
        return {};
    }

    // The spreadsheet's base address. While it is empty, the setting of the same name holds.
    std::string googleSheetURL;

private:
    static host::Routine DownloadCSVData(std::string address, Parser parser);
};

}  // namespace Game
