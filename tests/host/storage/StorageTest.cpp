/*
 * Tests how files, preferences and field-described records hold up under failure. The storage
 * tests work on real files in the fixture's data folder and provoke a full disk, a killed process,
 * damaged content and an unusable folder. The JSON tests send one record type through text, CBOR
 * and field-by-field copying, then feed the parsers input they must refuse.
 */
#include <sys/resource.h>

#include <csignal>

#include "host/storage/Files.h"
#include "host/storage/Json.h"
#include "host/storage/Preferences.h"
#include "support/HostTest.h"

using namespace host;

namespace {

using StorageTest = HostTest;

enum class Size { Small, Big };

struct Catch {
    void Describe(Fields& field) {
        field("name", name);
        field("size", size);
        field("weights", weights);
        field("counts", counts);
        field("note", note);
    }
    bool operator==(const Catch&) const = default;

    std::string name = "unnamed";
    Size size = Size::Small;
    std::vector<float> weights;
    std::map<Size, int> counts;
    std::optional<std::string> note;
};

TEST_F(StorageTest, FailedWriteLeavesThePreviousFileWhole) {
    const auto file = DataFolder() / "deep/save";
    Files::WriteAtomically(file, "old");

    // A size limit stands in for a full disk.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. An unprivileged process could not raise a lowered hard limit
    // again afterwards.
    const rlimit tight{1000, limit.rlim_max};
    // By default this signal kills the process. Once ignored, the oversized write fails with an
    // error code instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(Files::WriteAtomically(file, std::string(5000, 'x')), Error);
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(Files::Read(file), "old");
    // One entry means that the failed write left no temporary file beside the save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    EXPECT_EQ(Files::Read(DataFolder() / "absent"), std::nullopt);
    EXPECT_THROW(Files::Read(DataFolder()), Error);
}

TEST_F(StorageTest, PreferencesOutliveAKilledGame) {
    const auto setAndDie = [] {
        Preferences::SetInt("plays", 3);
        Preferences::SetFloat("volume", 0.25f);
        Preferences::SetText("name", "Bình");
        Preferences::SetInt("gone", 1);
        Preferences::Remove("gone");
        std::raise(SIGKILL);
    };
    // The lambda runs in a child process, so the reads below see only what reached the disk.
    // SIGKILL lets no exit handler run, so nothing can be saved late.
    EXPECT_EXIT(setAndDie(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(Preferences::GetInt("plays"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Preferences::GetText("name"), "Bình");
    // The key exists but holds text, so the fallback is returned.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(StorageTest, DamagedPreferencesAreKeptAside) {
    Files::WriteAtomically(DataFolder() / "preferences.json", R"({"plays": 3, "na)");
    EXPECT_FALSE(Preferences::Has("plays"));
    Preferences::SetInt("plays", 1);
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.damaged"), R"({"plays": 3, "na)");
    EXPECT_EQ(CountLogged(LogLevel::Warning, "unreadable"), 1);
}

TEST_F(StorageTest, PreferencesStillWorkWhenTheyCannotBeSaved) {
    // A file now occupies the folder's path, so nothing can be created inside it.
    Files::WriteAtomically(DataFolder(), "a file where the folder should be");
    Preferences::SetInt("plays", 1);
    EXPECT_EQ(Preferences::GetInt("plays"), 1);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "not saved"), 1);
}

TEST(JsonTest, OneFieldListServesJsonCborAndCopying) {
    const Catch record{"Perch", Size::Big, {0.1f, 2}, {{Size::Big, 4}}, "best"};
    EXPECT_EQ(ToJson(record), R"({"name":"Perch","size":"Big","weights":[0.1,2.0],"counts":{"Big":4},"note":"best"})");
    EXPECT_EQ(FromJson<Catch>(ToJson(record)), record);
    EXPECT_EQ(FromValue<Catch>(ParseCbor(WriteCbor(ToValue(record)))), record);
    // Unknown keys are skipped, and absent fields keep their defaults.
    EXPECT_EQ(FromJson<Catch>(R"({"fromALaterVersion": 1})"), Catch());

    Catch copy;
    CopyFields(record, copy);
    EXPECT_EQ(copy, record);
}

TEST(JsonTest, BadInputRaisesAnError) {
    // In order: empty text, trailing text, nesting deep enough to exhaust a careless recursive
    // parser, an array in place of an object, an unknown enum name, a number beyond float and
    // 2^32, which does not fit an int.
    for (const std::string& text : {std::string(), std::string("{} x"), std::string(100000, '['), std::string("[1]"),
                                    std::string(R"({"size": "Huge"})"), std::string(R"({"weights": [1e300]})"),
                                    std::string(R"({"counts": {"Big": 4294967296}})")}) {
        EXPECT_THROW(FromJson<Catch>(text), Error) << text.substr(0, 40);
    }
    // In CBOR, 0x81 opens an array of one item, so this nests 100,000 deep. The next input
    // announces 2^63 - 1 items and supplies none.
    EXPECT_THROW(ParseCbor(std::string(100000, '\x81')), Error);
    EXPECT_THROW(ParseCbor("\x9b\x7f\xff\xff\xff\xff\xff\xff\xff"), Error);
}

}  // namespace
