#include "killtest/KillTest.h"

#include <chrono>
#include <fstream>

#include "host/storage/Json.h"
#include "killtest/Life.h"
#include "killtest/SavedStory.h"

namespace killtest {
namespace {

namespace fs = std::filesystem;
using host::Value;

// The ledger's lists of what is kept for good; its "baits" are counted apart, for bait is spent.
constexpr std::string_view kKeptForGood[] = {"chainsDone", "rodsOwned", "boatsOwned"};
// The frame that a kill cuts short may have spent a bait at a bite, and saved that, before it could print its line.
// A pack holds five, so a lost purchase still shows.
constexpr int64_t kBaitsOneFrameSpends = 1;
// Even a kill during the start-up is worth trying.
constexpr float kSoonestKill = 0.05f;
// What the game logs when it cannot read or write a file.
constexpr std::string_view kTroubleInLog[] = {"Load failed", "unreadable", "Save failed"};
// A life that reached no new chain makes the next one longer by this, so that the story goes on.
constexpr float kLongerAfterStall = 1.25f;
constexpr float kLongestLife = 30;
// The campaign is a scripted player, who may stumble where a person would not; it is started again on the same
// folder, as a person would start the game again, this many times at most.
constexpr int kMostStumbles = 3;

std::optional<Value> ParseLine(const std::string& line) {
    try {
        Value parsed = host::ParseJson(line);
        if (parsed.IsMap()) return parsed;
    } catch (const host::Error&) {
        // Not every line is a record.
    }
    return std::nullopt;
}

std::set<std::string> NamesIn(const Value& list) {
    std::set<std::string> names;
    for (const Value& name : list.Items()) names.insert(name.AsText());
    return names;
}

std::map<std::string, int64_t> Counts(const Value& map) {
    std::map<std::string, int64_t> counts;
    for (const Value& entry : map.Entries()) counts[entry.Key()] = entry.AsInteger();
    return counts;
}

}  // namespace

KillTest::KillTest(Options options) : _options(std::move(options)), _random(_options.seed) {}

Value KillTest::Run() {
    const auto start = std::chrono::steady_clock::now();
    fs::create_directories(_options.workFolder / "logs");
    int life = 0;
    auto longest = static_cast<float>(_options.mostSecondsAlive);
    while (_kills < _options.kills && _finish.IsNull() && CanGoOn()) {
        const size_t chainsBefore = _promised["chainsDone"].size();
        Live(++life, _random.Real(kSoonestKill, longest));
        const bool stalled = _promised["chainsDone"].size() == chainsBefore;
        longest = stalled ? std::min(longest * kLongerAfterStall, kLongestLife)
                          : static_cast<float>(_options.mostSecondsAlive);
    }
    // And at last to the end of the story, unless a life got there already.
    while (_finish.IsNull() && CanGoOn()) Live(++life, _options.secondsToFinish);
    if (_finish.IsNull()) Fault("the story did not come to its end");
    CheckSaves("at the end", SavedStory(DataFolder()));

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Value faults = Value::List();
    for (const std::string& fault : _faults) faults.Append(fault);
    return Value::Map({{"ok", _faults.empty() && !_finish.IsNull()},
                       {"seed", _options.seed},
                       {"kills", _kills},
                       {"lives", _lives},
                       {"killsBeforeTheGame", _killsBeforeTheGame},
                       {"killsMidWrite", _killsMidWrite},
                       {"chainsDoneAtKills", _chainsAtKills},
                       {"finish", _finish},
                       {"stumbles", _stumbles},
                       {"seconds", static_cast<int>(seconds)},
                       {"faults", faults},
                       {"workFolder", _options.workFolder.string()}});
}

fs::path KillTest::LogOf(int life) const {
    return _options.workFolder / "logs" / fmt::format("life-{:03}.txt", life);
}

bool KillTest::Live(int life, double seconds) {
    const std::vector<std::string> arguments = {"campaign", "--seed", std::to_string(_options.seed), "--data-dir",
                                                DataFolder().string()};
    Life played(_options.playtest, arguments, LogOf(life));
    ++_lives;
    const bool hasEnded = played.WatchFor(seconds);
    if (!hasEnded) played.Kill();
    const bool sawTheGame = TakeLedger(life, played);
    CheckLog(life);
    if (hasEnded) return CheckFinish(played);
    ++_kills;
    if (!sawTheGame) ++_killsBeforeTheGame;
    const SavedStory saved(DataFolder());
    if (saved.unfinishedWrites != _unfinishedWrites) ++_killsMidWrite;
    _unfinishedWrites = saved.unfinishedWrites;
    _chainsAtKills.Append(static_cast<int>(_promised["chainsDone"].size()));
    CheckSaves(fmt::format("after kill {} (life {}, at {:.2f} s)", _kills, life, seconds), saved);
    return false;
}

bool KillTest::TakeLedger(int life, const Life& played) {
    bool isFirst = true;
    bool hasErrors = false;
    for (const std::string& line : played.Lines()) {
        const std::optional<Value> record = ParseLine(line);
        const Value* ledger = record ? record->Find("ledger") : nullptr;
        if (!ledger) continue;
        if (record->At("caughtErrors").AsInteger() > 0 && !hasErrors) {
            hasErrors = true;
            Fault(fmt::format("life {} caught an error (see {})", life, LogOf(life).string()));
        }
        // What the game read back at its start holds all that the lives before it were shown.
        if (isFirst) CheckHoldings(fmt::format("at the start of life {}", life), *ledger);
        isFirst = false;

        const bool isKit = !_startingKit;
        if (isKit) _startingKit.emplace();
        for (const std::string_view key : kKeptForGood) {
            for (const std::string& name : NamesIn(ledger->At(key))) {
                if (isKit) {
                    (*_startingKit)[std::string(key)].insert(name);
                } else if (!(*_startingKit)[std::string(key)].contains(name)) {
                    _promised[std::string(key)].insert(name);
                }
            }
        }
        _lastBaits = Counts(ledger->At("baits"));
        _lastTreasuresOwed = ledger->At("treasuresOwed").AsInteger();
        _lastTreasuresTaken = ledger->At("treasuresTaken").AsInteger();
        _lastFishWon = ledger->At("fishWon").AsInteger();
    }
    return !isFirst;
}

void KillTest::CheckLog(int life) {
    std::ifstream log(LogOf(life));
    int troubles = 0;
    constexpr int kMostTroublesTold = 3;
    for (std::string line; std::getline(log, line);) {
        const bool isTrouble = std::ranges::any_of(
            kTroubleInLog, [&](std::string_view trouble) { return line.find(trouble) != std::string::npos; });
        if (isTrouble && ++troubles <= kMostTroublesTold) Fault(fmt::format("life {} logged: {}", life, line));
    }
}

void KillTest::CheckHoldings(std::string_view when, const Value& holdings) {
    for (const std::string_view key : kKeptForGood) {
        const std::set<std::string> held = NamesIn(holdings.At(key));
        for (const std::string& name : _promised[std::string(key)]) {
            if (!held.contains(name)) Fault(fmt::format("{}: {} lost {}", when, key, name));
        }
    }
    const std::map<std::string, int64_t> baits = Counts(holdings.At("baits"));
    int64_t missing = 0;
    for (const auto& [bait, count] : _lastBaits) {
        const auto kept = baits.find(bait);
        missing += std::max<int64_t>(0, count - (kept == baits.end() ? 0 : kept->second));
    }
    if (missing > kBaitsOneFrameSpends) Fault(fmt::format("{}: {} baits lost", when, missing));

    // A chest earned stays owed until the save that pays it counts it taken, so the two together never go down, and a
    // chest taken is never owed again.
    const int64_t taken = holdings.At("treasuresTaken").AsInteger();
    const int64_t chestsLost =
        _lastTreasuresOwed + _lastTreasuresTaken - holdings.At("treasuresOwed").AsInteger() - taken;
    if (chestsLost > 0) Fault(fmt::format("{}: {} treasure chests lost", when, chestsLost));
    if (taken < _lastTreasuresTaken)
        Fault(fmt::format("{}: {} chests taken are forgotten", when, _lastTreasuresTaken - taken));

    // A fish is the player's from the moment the reel is won: owed until it is counted, and counted for good.
    const int64_t fishLost = _lastFishWon - holdings.At("fishWon").AsInteger();
    if (fishLost > 0) Fault(fmt::format("{}: {} fish won on the reel lost", when, fishLost));
}

void KillTest::CheckSaves(std::string_view when, const SavedStory& saved) {
    for (const std::string& damage : saved.damage) Fault(fmt::format("{}: {}", when, damage));
    CheckHoldings(when, saved.holdings);
}

bool KillTest::CheckFinish(const Life& played) {
    const std::optional<Value> result = played.Lines().empty() ? std::nullopt : ParseLine(played.Lines().back());
    const Value* ok = result ? result->Find("ok") : nullptr;
    if (!ok || !ok->AsBool()) {
        const Value* error = result ? result->Find("error") : nullptr;
        const std::string stumble = fmt::format("life {} ended with {}: {}", _lives, played.exitCode.value_or(-1),
                                                error ? error->AsText() : "no result");
        fmt::print(stderr, "killtest: {}\n", stumble);
        _stumbles.Append(stumble);
        return false;
    }
    _finish = Value::Map({{"afterKills", _kills},
                          {"chainsDone", static_cast<int>(result->At("chainsDone").Items().size())},
                          {"gameMinutes", result->At("gameMinutes")}});
    return true;
}

bool KillTest::CanGoOn() const {
    return static_cast<int>(_stumbles.Items().size()) < kMostStumbles;
}

void KillTest::Fault(std::string fault) {
    fmt::print(stderr, "killtest: {}\n", fault);
    _faults.push_back(std::move(fault));
}

}  // namespace killtest
