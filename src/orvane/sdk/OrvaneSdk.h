#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/sdk/KeyValues.h"

namespace com::orvane::sdk::message {
struct SCLeaderBoard;
struct SCMyRank;
struct SCUserInfo;
}  // namespace com::orvane::sdk::message

namespace Orvane {

// The server knows these by name.
enum class GameLoggerAdsType { INTERSTITIAL, REWARDED, REWARDED_INTER, OPEN_ADS };
enum class GameLoggerAdsState { SHOW, COMPLETE, FAIL };
enum class GameLoggerLevelPlayState { PLAY, WIN, LOSE };

// The front of the client SDK.
class OrvaneSdk {
public:
    // Starts the event log, attribution, analytics with the remote configuration, and the ads, in that order. Without
    // an attribution token it raises an Error after the first, and the SDK stays uninitialised.
    static void InitOnStartup();
    static void SetAbTestId(int id) { abTestId = id; }

    // These are dropped until the SDK is initialised, and while the remote configuration switches logging off. So is an
    // ad log, or a play log, that comes on the heels of another.
    static void LogEvent(std::string_view eventName, const KeyValues& keyValues = {});
    static void LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, std::string_view placement,
                       const KeyValues& keyValues = {});
    static void LogPlay(GameLoggerLevelPlayState state, const KeyValues& keyValues = {});

    // The player's properties and ranks, kept by the server of a socket logger that a scene has placed. Each callback
    // answers the next reply of its kind, once. Before initialisation these do nothing; without a socket logger, the
    // requests log a warning and do nothing.
    using UserInfoCallback = std::function<void(const com::orvane::sdk::message::SCUserInfo&)>;
    using LeaderBoardCallback = std::function<void(const com::orvane::sdk::message::SCLeaderBoard&)>;
    using MyRankCallback = std::function<void(const com::orvane::sdk::message::SCMyRank&)>;

    static void UpdateUserInfo(const KeyValues& keyValues);
    static void GetMyUserInfo(std::vector<std::string> keys, UserInfoCallback callback);
    static void GetUserInfo(std::string userId, std::vector<std::string> keys, UserInfoCallback callback);
    static void GetTopRank(int boardId, int numRow, std::vector<std::string> key, LeaderBoardCallback callback);
    static void GetNearbyMyRank(int boardId, int numAbove, int numBelow, std::vector<std::string> key,
                                MyRankCallback callback);
    static void GetMyRank(int boardId, std::vector<std::string> key, MyRankCallback callback);

    // When the game was first started on this device, in seconds since 1970.
    static inline int64_t timeFirstOpen = 0;
    static inline bool isInitialized = false;
    // Folded into the version code; negative for no A/B test.
    static inline int abTestId = -1;
    static inline int countPlay = 0;

private:
    static void LoadTimeFirstOpen();
    static bool IsLogging();

    // In real time.
    static inline double lastTimeLogAds = 0;
    static inline double lastTimeLogPlay = 0;
};

}  // namespace Orvane
