#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "host/storage/Json.h"
#include "support/HostTest.h"
#include "support/Program.h"

using testing::Contains;
using testing::HasSubstr;

namespace fs = std::filesystem;

namespace {

using Contents = std::map<std::string, std::string>;

// A data folder of real saves, from a short play of the harbour, and what the game then makes of its damage.
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tideline-data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        const ProgramResult made = RunProgram(fmt::format("playtest market --data-dir '{}'", Saves().string()));
        ASSERT_EQ(made.exitCode, 0) << testing::PrintToString(made.errors);
        ASSERT_TRUE(fs::exists(Saves() / "Kivrolib/Game.DataPlayer"));
        ASSERT_TRUE(fs::exists(Saves() / "preferences.json"));
    }

    void TearDown() override {
        // Undoes what the test did to the data folder, so that it can go.
        const std::string undo = _isMounted ? "umount" : "chmod -R u+w";
        RunProgram(fmt::format("{} '{}'", undo, Saves().string()));
        fs::remove_all(_folder);
    }

    fs::path Saves() const { return _folder / "saves"; }

    // The save blocks and the preferences, by their path in the data folder.
    Contents SaveFiles() const {
        Contents files;
        for (const auto& entry : fs::recursive_directory_iterator(Saves())) {
            const std::string name = fs::relative(entry.path(), Saves()).string();
            if (entry.is_regular_file() && (name.starts_with("Kivrolib/") || name.starts_with("preferences")))
                files[name] = ReadBytes(entry.path());
        }
        return files;
    }

    static std::string ReadBytes(const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    // Starts the game on the folder, plays a little, and expects it to answer as a sound game does.
    ProgramResult Play() const {
        ProgramResult result = RunProgram(fmt::format("playtest - --data-dir '{}'", Saves().string()),
                                          "wait 3\nkey B down\nwait 1\nkey B up\nwait 1\nstate\n");
        EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(result.errors);
        EXPECT_FALSE(result.output.empty());
        if (!result.output.empty()) {
            EXPECT_TRUE(host::ParseJson(result.output.back()).At("ok").AsBool());
        }
        return result;
    }

    // Puts a small file system in place of the data folder, with the saves copied in. False if this process may
    // not mount one.
    bool Mount(const std::string& options) {
        if (geteuid() != 0) return false;
        const fs::path copy = _folder / "copy";
        fs::copy(Saves(), copy, fs::copy_options::recursive);
        const std::string saves = Saves().string();
        _isMounted = RunProgram(fmt::format("mount -t tmpfs -o size=1m tideline '{}'", saves)).exitCode == 0;
        if (!_isMounted) return false;
        return RunProgram(
                   fmt::format("cp -a '{}'/. '{}' && mount -o remount,{} '{}'", copy.string(), saves, options, saves))
                   .exitCode == 0;
    }

    static int CountLines(const std::vector<std::string>& lines, std::string_view text) {
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    fs::path _folder;
    bool _isMounted = false;
};

TEST_F(DataFolderTest, DamagedSavesAreKeptWithOneLineEachAndTheGameStarts) {
    using Damage = std::string (*)(std::string);
    const std::pair<std::string_view, Damage> damages[] = {
        {"a flipped bit", [](std::string bytes) { return bytes[bytes.size() / 2] ^= 0x10, bytes; }},
        {"cut in half", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"emptied", [](std::string) { return std::string(); }},
        {"another file's bytes", [](std::string) { return std::string("\x89PNG\r\n\x1a\n", 8); }},
    };
    const Contents sound = SaveFiles();
    for (const auto& [what, damage] : damages) {
        fs::remove_all(Saves());
        for (const auto& [name, bytes] : sound) {
            fs::create_directories((Saves() / name).parent_path());
            std::ofstream(Saves() / name, std::ios::binary) << damage(bytes);
        }
        const Contents damaged = SaveFiles();
        const ProgramResult result = Play();
        const Contents after = SaveFiles();
        // A file that the game read is kept whole beside the one that replaces it, and named in one line; one it
        // did not read is left as it was.
        int kept = 0;
        for (const auto& [name, bytes] : damaged) {
            const std::string file = fs::path(name).filename().string();
            const auto copy = after.find(name + ".damaged");
            if (copy == after.end()) {
                EXPECT_EQ(after.at(name), bytes) << what << ": " << name;
                continue;
            }
            ++kept;
            EXPECT_EQ(copy->second, bytes) << what << ": " << name;
            EXPECT_EQ(CountLines(result.errors, file + ".damaged"), 1) << what << ": " << name;
        }
        // The player's block and the preferences are read at the start.
        EXPECT_TRUE(after.contains("Kivrolib/Game.DataPlayer.damaged")) << what;
        EXPECT_TRUE(after.contains("preferences.json.damaged")) << what;
        EXPECT_GE(kept, 2) << what;
    }
}

TEST_F(DataFolderTest, FullDiskLeavesTheSavesWhole) {
    if (!Mount("rw")) GTEST_SKIP() << "a full disk is a small tmpfs, and this process may not mount one";
    const Contents before = SaveFiles();
    // Fills what is left, so that every save that the play makes fails.
    RunProgram(fmt::format("cat /dev/zero >'{}/filler'", Saves().string()));
    const ProgramResult result = Play();
    EXPECT_EQ(SaveFiles(), before);
    EXPECT_THAT(result.errors, Contains(HasSubstr("Save failed: Game.DataPlayer: cannot write")));
    EXPECT_THAT(result.errors, Contains(HasSubstr("No space left on device")));
}

TEST_F(DataFolderTest, UnwritableFolderLeavesTheSavesWhole) {
    // Root ignores permissions, so for root the folder is a file system mounted read-only.
    if (geteuid() != 0) {
        RunProgram(fmt::format("chmod -R a-w '{}'", Saves().string()));
    } else if (!Mount("ro")) {
        GTEST_SKIP() << "root ignores permissions, and this process may not mount a read-only folder";
    }
    const Contents before = SaveFiles();
    const ProgramResult result = Play();
    EXPECT_EQ(SaveFiles(), before);
    EXPECT_THAT(result.errors, Contains(HasSubstr("Save failed: Game.DataPlayer: cannot write")));
}

}  // namespace
