#pragma once

#include <cstdint>
#include <string_view>

#include "orvane/sdk/KeyValues.h"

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
