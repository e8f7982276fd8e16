/*
 * Overfills a journal and checks which records survive and how large its files grow.
 */
#include "host/services/Journal.h"

#include "host/storage/Files.h"
#include "support/HostTest.h"

using namespace host;

namespace {

using JournalTest = HostTest;

TEST_F(JournalTest, KeepsTheLatestRecordsWithinItsLimit) {
    const Journal journal("notes.jsonl");
    // About a megabyte in all. The .old file must exist by the end, since value() throws on an
    // empty optional.
    for (int n = 0; n < 100; ++n) journal.Append(Value::Map({{"n", n}, {"text", std::string(10'000, 'x')}}));
    const std::string latest = Files::Read(DataFolder() / "notes.jsonl").value();
    EXPECT_THAT(latest, testing::HasSubstr(R"("n":99)"));
    EXPECT_LE(latest.size(), Journal::kMostBytes);
    EXPECT_LE(Files::Read(DataFolder() / "notes.jsonl.old").value().size(), Journal::kMostBytes);
}

}  // namespace
