/*
 * Tests the two encrypted stores, EncryptUtils with RemotePref and AntiCheatPref with DataBase,
 * from the cipher up to whole records. The cipher's reference is the openssl command, run on a
 * temporary file with the MD5 of the text key as its key. Above that, values are written through
 * the stores and then replaced by broken text, to check that a reader gets its default or a fresh
 * record and that the error is logged once.
 */
#include <cstdio>
#include <fstream>
#include <regex>

#include "host/content/Config.h"
#include "host/storage/Preferences.h"
#include "orvane/common/AntiCheatPref.h"
#include "orvane/common/DataBase.h"
#include "orvane/socket/EncryptUtils.h"
#include "orvane/socket/RemotePref.h"
#include "support/HostTest.h"

using namespace host;
using Orvane::EncryptUtils;
using Orvane::RemotePref;
using OrvaneCommon::AntiCheatPref;

namespace {

// What the system's openssl command prints for this input, whose file comes last.
std::string RunOpenssl(const std::string& arguments, const std::string& input) {
    // The process id keeps test processes that run side by side from sharing a file.
    const std::string file = std::filesystem::temp_directory_path() / fmt::format("tideline-openssl-{}", getpid());
    // The temporary stream is closed at the end of this statement, so the text is written out
    // before openssl reads it.
    std::ofstream(file, std::ios::binary) << input;
    std::string output;
    if (FILE* pipe = popen(fmt::format("openssl {} '{}'", arguments, file).c_str(), "r")) {
        char buffer[4096];
        for (size_t read; (read = fread(buffer, 1, sizeof(buffer), pipe)) > 0;) output.append(buffer, read);
        pclose(pipe);
    }
    std::filesystem::remove(file);
    return output;
}

// The cipher key as openssl derives it from the text key: the MD5 digest, in hex.
std::string KeyHex(const std::string& key) {
    const std::string digest = RunOpenssl("dgst -md5 -r", key);
    // With -r the digest comes first, followed by a space and the file name.
    return digest.substr(0, digest.find(' '));
}

// One cipher under test, held as functions, so the same checks run on both stores.
struct Store {
    std::string name;
    std::function<std::string()> key;
    std::function<std::string(const std::string&)> encrypt;
    std::function<std::optional<std::string>(const std::string&)> decrypt;
};

class EncryptedStoresTest : public HostTest {
protected:
    std::vector<Store> Stores() const {
        return {
            {"socket logger", [] { return EncryptUtils::Key(); }, EncryptUtils::Encrypt, EncryptUtils::Decrypt},
            {"client library", [] { return AntiCheatPref::key(); }, AntiCheatPref::Encrypt, AntiCheatPref::Decrypt}};
    }
};

TEST_F(EncryptedStoresTest, CiphersMatchTheOpensslCommandBothWays) {
    // Empty, short, a whole block, several blocks, and text beyond ASCII.
    const std::vector<std::string> texts{"", "a", "12345678", R"({"AccessToken":"token-1","LaunchCount":3})",
                                         "Maré alta às 5h"};
    for (const Store& store : Stores()) {
        // Two-key triple DES takes 16 bytes of key, which the 32 hex digits of an MD5 digest give.
        // -A keeps the base64 on one line, as the stores write it.
        const std::string cipher = fmt::format("enc -des-ede-ecb -K {} -base64 -A", KeyHex(store.key()));
        const std::string encrypt = cipher + " -in";
        const std::string decrypt = cipher + " -d -in";
        for (const std::string& text : texts) {
            SCOPED_TRACE(store.name + ": " + text);
            const std::string ours = store.encrypt(text);
            // Padding adds 1 to 8 bytes, so "12345678" becomes 16 bytes and the empty text 8. The
            // accented text is 17 bytes in UTF-8 and becomes 24.
            EXPECT_EQ(ours, RunOpenssl(encrypt, text));
            EXPECT_EQ(RunOpenssl(decrypt, ours), text);
            EXPECT_EQ(store.decrypt(ours), text);
        }
        // The first text fails as base64; the second is valid base64 but decodes to "ABCD", 4
        // bytes where a block has 8.
        EXPECT_EQ(store.decrypt("not base64!"), std::nullopt);
        EXPECT_EQ(store.decrypt("QUJDRA=="), std::nullopt);  // Not a whole block.
    }
}

TEST_F(EncryptedStoresTest, KeysComeFromTheSettings) {
    EXPECT_EQ(EncryptUtils::Key(), Config::Get("remotePrefKey"));
    EXPECT_TRUE(std::regex_match(EncryptUtils::Key(), std::regex("[A-Za-z0-9]{20}")));
    EXPECT_EQ(AntiCheatPref::key(), Config::Get("antiCheatKey"));
    EXPECT_TRUE(std::regex_match(AntiCheatPref::key(), std::regex("[a-z]{12}")));
}

TEST_F(EncryptedStoresTest, ValuesReadBackAndUnreadableOnesAreAbsent) {
    AntiCheatPref::SetString("name", "Nereida");
    AntiCheatPref::SetInt("coins", -42);
    AntiCheatPref::SetFloat("weight", 2.5f);
    EXPECT_NE(Preferences::GetText("anticheat_name"), "Nereida");
    EXPECT_EQ(AntiCheatPref::Decrypt(Preferences::GetText("anticheat_name")), "Nereida");
    EXPECT_EQ(AntiCheatPref::GetString("name", "x"), "Nereida");
    EXPECT_EQ(AntiCheatPref::GetInt("coins", 1), -42);
    EXPECT_EQ(AntiCheatPref::GetFloat("weight", 1), 2.5f);

    // Never set: the default, and nothing to decrypt or complain of.
    EXPECT_EQ(AntiCheatPref::GetString("never", "fallback"), "fallback");
    EXPECT_EQ(CountLogged(LogLevel::Error, "anticheat"), 0);

    Preferences::SetText("anticheat_name", "edited by hand");
    // This one decrypts well but is no number, so it fails one step later than the hand-edited
    // text.
    AntiCheatPref::SetString("coins", "lots");
    EXPECT_EQ(AntiCheatPref::GetString("name", "x"), "x");
    EXPECT_EQ(AntiCheatPref::GetInt("coins", 7), 7);
    EXPECT_EQ(CountLogged(LogLevel::Error, "cannot be decrypted"), 1);
    EXPECT_EQ(CountLogged(LogLevel::Error, "is not a number"), 1);
}

struct Progress : OrvaneCommon::DataBase<Progress> {
    static constexpr OrvaneCommon::DataAttribute kData{"progress"};
    void Describe(Fields& field) { field("level", level); }
    void InitData() override { ++initCount; }

    int level = 1;
    // Not described, so not stored: it is 1 after a second Init because that starts from a new
    // object.
    int initCount = 0;
};

// Has no kData, so there is no name to store it under and Pref() comes back empty.
struct Unnamed : OrvaneCommon::DataBase<Unnamed> {
    void Describe(Fields&) {}
};

TEST_F(EncryptedStoresTest, RecordsKeepTheirFieldsAndStartAfreshWhenUnreadable) {
    Progress::Init();
    EXPECT_EQ(Progress::INSTANCE->level, 1);
    Progress::INSTANCE->level = 4;
    Progress::Save();
    Progress::Init();
    EXPECT_EQ(Progress::INSTANCE->level, 4);
    EXPECT_EQ(Progress::INSTANCE->initCount, 1);

    // Valid JSON, properly encrypted, but a list and not a record, so only the reading of the
    // fields fails.
    AntiCheatPref::SetString("progress", "[1, 2]");
    Progress::Init();
    EXPECT_EQ(Progress::INSTANCE->level, 1);
    EXPECT_EQ(CountLogged(LogLevel::Error, "is unreadable and starts afresh"), 1);

    EXPECT_EQ(Unnamed::Pref(), "");
    EXPECT_EQ(CountLogged(LogLevel::Error, "Cannot find atrtribute: "), 1);

    // The socket logger's record, edited by hand, is logged and read as new.
    Preferences::SetText(EncryptUtils::Encrypt(RemotePref::kPref), "garbage");
    EXPECT_EQ(RemotePref::Instance().LaunchCount, 0);
    EXPECT_EQ(CountLogged(LogLevel::Error, "The stored RemotePref is unreadable"), 1);
}

}  // namespace
