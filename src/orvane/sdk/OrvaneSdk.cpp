/*
 * Starts the client's services in turn, then passes the game's logs and player requests on to
 * them. InitOnStartup restores the first-open time and play count from the preferences and sets
 * isInitialized last; the logging and player calls check that flag. Logs get the play count added
 * and go to OrvaneLog, with ad logs and play logs each paced by a timer of their own. Requests for
 * user info and ranks go to the socket logger, and a listener that removes itself hands the reply
 * to the callback.
 */
#include "orvane/sdk/OrvaneSdk.h"

#include "host/core/Enum.h"
#include "host/core/ParseNumber.h"
#include "host/storage/Preferences.h"
#include "orvane/sdk/AnalyticsManager.h"
#include "orvane/sdk/AppUtils.h"
#include "orvane/sdk/AttributionManager.h"
#include "orvane/sdk/OrvaneAdsSdk.h"
#include "orvane/sdk/OrvaneLog.h"
#include "orvane/sdk/RemoteConfig.h"
#include "orvane/socket/ServerLogger.h"

namespace Orvane {

using host::Preferences;

namespace {

constexpr std::string_view kTimeFirstOpenKey = "pref_time_first_open";
constexpr std::string_view kCountPlayKey = "pref_count_play";
constexpr double kThrottleSeconds = 0.3;

// Answers whether enough real time has passed since `lastTime`, and if so makes it now.
bool PassThrottle(double& lastTime) {
    // The time moves only when a call passes, so refused calls do not lengthen the wait: calls at
    // 10.0, 10.2 and 10.4 seconds pass, fail and pass.
    if (host::Time::RealNow() - lastTime < kThrottleSeconds) return false;
    lastTime = host::Time::RealNow();
    return true;
}

std::string NameOf(auto value) {
    return std::string(host::EnumName(value));
}

// The socket logger, if the SDK is up and a scene has placed one; `request` names the operation for the warning.
host::Ref<ServerLogger> SocketLogger(std::string_view request) {
    if (!OrvaneSdk::isInitialized) return nullptr;
    const host::Ref<ServerLogger> logger = ServerLogger::Instance();
    if (!logger) host::Log::Warning("OrvaneSdk.{}: there is no socket logger in the scene", request);
    return logger;
}

// Hears the next reply, and no other.
template <class Reply>
void ListenOnce(host::Event<const Reply&>& event, const host::Object& owner,
                std::function<void(const Reply&)> callback) {
    // The listener needs its own id to remove itself, but Add returns the id only once the lambda
    // exists. The shared pointer lets the lambda see the value filled in afterwards.
    auto id = std::make_shared<host::ListenerId>();
    *id = event.Add(owner, [&event, id, callback = std::move(callback)](const Reply& reply) {
        event.Remove(*id);
        if (callback) callback(reply);
    });
}

// Other pairs send nothing: REWARDED_INTER, OPEN_ADS, every FAIL, and an interstitial's COMPLETE
// are passed over.
void ReportToAnalytics(GameLoggerAdsType type, GameLoggerAdsState state) {
    using enum GameLoggerAdsType;
    using enum GameLoggerAdsState;
    if (type == INTERSTITIAL && state == SHOW) AnalyticsManager::Log("ad_show_interstitial");
    if (type == REWARDED && state == SHOW) AnalyticsManager::Log("ad_show_rewarded");
    if (type == REWARDED && state == COMPLETE) AnalyticsManager::Log("ad_complete_rewarded");
}

}  // namespace

void OrvaneSdk::InitOnStartup() {
    host::Log::Info("Orvane SDK RuntimeInit");
    LoadTimeFirstOpen();
    countPlay = Preferences::GetInt(kCountPlayKey);
    OrvaneLog::Init();
    AttributionManager::Init();
    AnalyticsManager::Init();
    OrvaneAdsSdk::InitAds();
    // Until here IsLogging answers false, so a log call made while the services above are starting
    // is dropped.
    isInitialized = true;
}

void OrvaneSdk::LoadTimeFirstOpen() {
    // A stored time that cannot be read, or is not above zero, counts as a first start. The
    // present time is then stored, so later runs find it.
    if (host::ParseNumber(Preferences::GetText(kTimeFirstOpenKey), timeFirstOpen) && timeFirstOpen > 0) return;
    timeFirstOpen = AppUtils::CurrentTimeSeconds();
    Preferences::SetText(kTimeFirstOpenKey, std::to_string(timeFirstOpen));
}

bool OrvaneSdk::IsLogging() {
    return isInitialized && RemoteConfig::CONFIG().logEnable;
}

void OrvaneSdk::LogEvent(std::string_view eventName, const KeyValues& keyValues) {
    if (!IsLogging()) return;
    OrvaneLog::Log("log_evt", Join(keyValues, {"eventName", std::string(eventName), "countPlay", countPlay}));
}

void OrvaneSdk::LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, std::string_view placement,
                       const KeyValues& keyValues) {
    // IsLogging is asked first, so a call it drops does not use up the interval. One timer serves
    // all types and states, and a log refused here does not reach analytics either.
    if (!IsLogging() || !PassThrottle(lastTimeLogAds)) return;
    OrvaneLog::Log("log_ads", Join(keyValues, {"type", NameOf(adsType), "state", NameOf(state), "placement",
                                               std::string(placement), "countPlay", countPlay}));
    ReportToAnalytics(adsType, state);
}

void OrvaneSdk::LogPlay(GameLoggerLevelPlayState state, const KeyValues& keyValues) {
    // Counted and stored before the checks below, so plays add up even while logging is off or
    // throttled. The log then carries the new number: from a count of 0, the first PLAY logs 1.
    if (state == GameLoggerLevelPlayState::PLAY) Preferences::SetInt(kCountPlayKey, ++countPlay);
    if (!IsLogging() || !PassThrottle(lastTimeLogPlay)) return;
    OrvaneLog::Log("log_play", Join(keyValues, {"countPlay", countPlay, "state", NameOf(state)}));
}

void OrvaneSdk::UpdateUserInfo(const KeyValues& keyValues) {
    if (!isInitialized) return;
    // Asks for the logger directly, not through SocketLogger, so a missing one passes without a
    // warning.
    if (const host::Ref<ServerLogger> logger = ServerLogger::Instance()) logger->UpdateProperty(keyValues);
}

void OrvaneSdk::GetMyUserInfo(std::vector<std::string> keys, UserInfoCallback callback) {
    GetUserInfo({}, std::move(keys), std::move(callback));
}

void OrvaneSdk::GetUserInfo(std::string userId, std::vector<std::string> keys, UserInfoCallback callback) {
    const host::Ref<ServerLogger> logger = SocketLogger("GetUserInfo");
    if (!logger) return;
    // The listener is added before the request goes out, so that even an immediate reply finds it.
    // The two rank requests keep the same order.
    ListenOnce(logger->OnUserInfo, *logger, std::move(callback));
    logger->GetUserInfo(std::move(userId), std::move(keys));
}

void OrvaneSdk::GetTopRank(int boardId, int numRow, std::vector<std::string> key, LeaderBoardCallback callback) {
    const host::Ref<ServerLogger> logger = SocketLogger("GetTopRank");
    if (!logger) return;
    ListenOnce(logger->OnLeaderBoard, *logger, std::move(callback));
    logger->GetLeaderBoard(boardId, 0, numRow, std::move(key));
}

void OrvaneSdk::GetNearbyMyRank(int boardId, int numAbove, int numBelow, std::vector<std::string> key,
                                MyRankCallback callback) {
    const host::Ref<ServerLogger> logger = SocketLogger("GetNearbyMyRank");
    if (!logger) return;
    ListenOnce(logger->OnMyRank, *logger, std::move(callback));
    logger->GetMyRank(boardId, numAbove, numBelow, std::move(key));
}

void OrvaneSdk::GetMyRank(int boardId, std::vector<std::string> key, MyRankCallback callback) {
    // Zero rows above and below narrow the nearby request to the player's own rank, so the reply
    // arrives through the same OnMyRank event.
    GetNearbyMyRank(boardId, 0, 0, std::move(key), std::move(callback));
}

}  // namespace Orvane
