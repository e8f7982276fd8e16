/*
 * Checks how a data block is loaded, saved, repaired and deleted. Purse::instance() is the block
 * in memory and File() the path where it is kept; SavedCoins() reads that file anew, so a test can
 * compare disk with memory. The default of 5 coins, the 0 of a missing field and the numbers set
 * by the tests differ, which shows where a value came from.
 */
#include "kivro/data/LDataBlock.h"

#include <csignal>

#include "host/scene/Application.h"
#include "host/storage/Files.h"
#include "kivro/core/LValue.h"
#include "support/HostTest.h"

using namespace host;
using Kivro::LDataHelper;

namespace Fixture {

struct Purse : Kivro::LDataBlock<Purse> {
    // Lists the fields that are stored. inits is left out, so it counts the calls in this process
    // alone.
    void Describe(Fields& field) override {
        field("coins", coins);
        field("volume", volume);
    }
    void SetDefaults() override { coins = 5; }
    void Init() override {
        LDataBlock::Init();
        ++inits;
    }

    int coins = 0;
    Kivro::LValue<float> volume;
    int inits = 0;
};

}  // namespace Fixture

namespace {

using Fixture::Purse;

class LDataBlockTest : public HostTest {
protected:
    std::filesystem::path File(std::string_view suffix = "") const {
        return DataFolder() / "Kivrolib/Fixture.Purse" += suffix;
    }
    // The result is used without a null check, so the file must exist and be intact.
    int SavedCoins() const { return LDataHelper::Load<Purse>(File())->coins; }
};

TEST_F(LDataBlockTest, SecondProcessReadsWhatAKilledOneSaved) {
    // Runs in the child process of EXPECT_EXIT, so the parent has not touched its own block before
    // it reads the file. The child saves 5 + 2 = 7 coins.
    const auto saveAndDie = [] {
        Purse::instance().coins += 2;
        Purse::instance().volume.SetValue(0.5f);
        Purse::Save();
        Purse::instance().coins = 99;
        // This signal cannot be handled, so nothing can save the 99 on the way out.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Purse::instance().coins, 7);
    EXPECT_EQ(Purse::instance().volume.value(), 0.5f);
    EXPECT_EQ(Purse::instance().inits, 1);
}

TEST_F(LDataBlockTest, SavesAtPauseAndQuitButNotOnResumeOrLossOfFocus) {
    Purse::instance().coins = 1;
    Application::SetFocus(false);
    EXPECT_FALSE(std::filesystem::exists(File()));
    Application::SetPaused(true);
    // Set while paused, so the file would hold 2 if resuming saved.
    Purse::instance().coins = 2;
    Application::SetPaused(false);
    EXPECT_EQ(SavedCoins(), 1);
    Quit();
    EXPECT_EQ(SavedCoins(), 2);
    // The empty text matches any message, so no warning at all may have been logged.
    EXPECT_EQ(CountLogged(LogLevel::Warning, ""), 0);
}

TEST_F(LDataBlockTest, FieldThatTheFileLacksIsZeroAndAnUnknownOneIsIgnored) {
    LDataHelper::Save(Value::Map({{"fromALaterVersion", 1}}), File());
    // The file exists, so the default of 5 is not used for the field it lacks.
    EXPECT_EQ(Purse::instance().coins, 0);
}

TEST_F(LDataBlockTest, EveryCutAndFlippedBitIsNoticed) {
    Purse::Save();
    const std::string sound = *Files::Read(File());
    // Each round flips the lowest bit of one byte and also cuts the file before that byte; the
    // first cut leaves an empty file.
    for (size_t at = 0; at < sound.size(); ++at) {
        std::string flipped = sound;
        flipped[at] ^= 1;
        for (const std::string& bytes : {flipped, sound.substr(0, at)}) {
            WriteContent("save", bytes);
            EXPECT_EQ(LDataHelper::LoadFromAsset<Purse>("save"), nullptr) << at;
        }
    }
    // The untouched bytes must load from the same place, or the failures above would prove
    // nothing.
    WriteContent("save", sound);
    EXPECT_EQ(LDataHelper::LoadFromProject<Purse>("save")->coins, 5);
}

TEST_F(LDataBlockTest, DamagedFileIsKeptBeforeDefaultsReplaceIt) {
    Files::WriteAtomically(File(), "half a save");
    // The first use of the block: loading fails, the old bytes move aside, and the defaults are
    // written.
    Purse::Save();
    EXPECT_EQ(SavedCoins(), 5);
    EXPECT_EQ(Files::Read(File(".damaged")), "half a save");
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Load failed: "), 1);
}

TEST_F(LDataBlockTest, FailedSaveWarnsAndKeepsTheBlockInMemory) {
    Purse::instance().coins = 8;
    // A plain file in the folder's place makes it impossible to write below it.
    Files::WriteAtomically(DataFolder(), "a file where the folder should be");
    Purse::Save();
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Save failed: "), 1);
    EXPECT_EQ(Purse::instance().coins, 8);
}

TEST_F(LDataBlockTest, DeletingStartsAfresh) {
    // Both functions have to remove the file and also drop the block in memory, or the next
    // instance() would still hold 8.
    for (const auto erase : {&Purse::Delete, &Kivro::LDataBlockHelper::ClearDeviceData}) {
        Purse::instance().coins = 8;
        Purse::Save();
        erase();
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_EQ(Purse::instance().coins, 5);
    }
}

}  // namespace
