#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/content/Value.h"
#include "host/core/Random.h"

namespace killtest {

class Life;
class SavedStory;

// Plays the campaign on one data folder, kills it with SIGKILL at random moments, starts it again on the same folder
// each time, and at last lets it play to the end. After every kill it proves that the folder holds every finished
// chain, every rod and boat, every pack of bait, every treasure chest earned and every fish won on the reel that the
// game had shown the player (the campaign's ledger lines), and that the game reads every file in it.
class KillTest {
public:
    struct Options {
        std::filesystem::path playtest;
        // Holds the data folder and the game's log of each life.
        std::filesystem::path workFolder;
        int seed = 1;
        int kills = 100;
        // A life lasts from a moment to this long, in real time, and longer while the story does not move on.
        double mostSecondsAlive = 1.5;
        double secondsToFinish = 900;
    };

    explicit KillTest(Options options);

    // What it found, as one object: "ok" holds if nothing was lost or damaged and the story came to its end.
    host::Value Run();

private:
    std::filesystem::path DataFolder() const { return _options.workFolder / "data"; }
    std::filesystem::path LogOf(int life) const;
    // Plays one life, which ends by itself or is killed after these seconds; answers whether it ended the story.
    bool Live(int life, double seconds);
    // Answers whether the life printed a ledger, which it does once the game scene is up.
    bool TakeLedger(int life, const Life& played);
    void CheckLog(int life);
    // Whether a folder, or what the game read back from it, holds everything that a ledger showed.
    void CheckHoldings(std::string_view when, const host::Value& holdings);
    void CheckSaves(std::string_view when, const SavedStory& saved);
    // Answers whether the life that ended by itself had played the story to its end.
    bool CheckFinish(const Life& played);
    bool CanGoOn() const;
    void Fault(std::string fault);

    Options _options;
    host::RandomGenerator _random;

    // Every chain, rod and boat that a ledger showed, by the ledger's key, apart from the first ledger's, which
    // holds what a new player is given.
    using Names = std::map<std::string, std::set<std::string>, std::less<>>;
    Names _promised;
    std::optional<Names> _startingKit;
    std::map<std::string, int64_t> _lastBaits;
    // The chests that the last ledger showed as owed or taken.
    int64_t _lastTreasuresOwed = 0;
    int64_t _lastTreasuresTaken = 0;
    // The fish that the last ledger showed as won, whether in the bag yet or not.
    int64_t _lastFishWon = 0;
    std::vector<std::string> _faults;

    // What the kills met.
    int _lives = 0;
    int _kills = 0;
    int _killsBeforeTheGame = 0;
    // A kill in the middle of a save leaves its temporary file, or a newer one in place of the last.
    int _killsMidWrite = 0;
    std::map<std::string, std::filesystem::file_time_type> _unfinishedWrites;
    host::Value _chainsAtKills = host::Value::List();
    host::Value _finish;
    // The lives in which the campaign failed by itself, with what it said.
    host::Value _stumbles = host::Value::List();
};

}  // namespace killtest
