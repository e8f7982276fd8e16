#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "orvane/socket/ILogger.h"
#include "orvane/socket/Messages.h"
#include "orvane/socket/SocketConnection.h"

namespace Orvane {

// The socket client of the maker's server. At each connection it opens a session with the stored access token; it
// reports game sessions and log events, writes the player's properties and asks for leaderboards and players, whose
// answers it hands on through its events.
class ServerLogger : public SocketConnection, public ILogger {
public:
    using CSInitSession = com::orvane::sdk::message::CSInitSession;
    using SCInitSession = com::orvane::sdk::message::SCInitSession;
    using SCGameSession = com::orvane::sdk::message::SCGameSession;
    using SCLeaderBoard = com::orvane::sdk::message::SCLeaderBoard;
    using SCMyRank = com::orvane::sdk::message::SCMyRank;
    using SCRangeBoard = com::orvane::sdk::message::SCRangeBoard;
    using SCRankNotify = com::orvane::sdk::message::SCRankNotify;
    using SCUpdateRank = com::orvane::sdk::message::SCUpdateRank;
    using SCUserInfo = com::orvane::sdk::message::SCUserInfo;

    // How the server knows this kind of device.
    static constexpr int kPlatform = 4;
    static constexpr std::string_view kPackageName = "com.tideline.fishing";
    static constexpr std::string_view kAdRevenueEvent = "ad_revenue";

    static host::Ref<ServerLogger> Instance() { return s_instance; }
    // Marks the instance's reports as this build's. Raises an Error if the version does not have the form "1.2".
    static void Init();

    void Describe(host::Fields& field) override;

    int GetAppVersion() const { return appVersion; }
    void SendInitSession();
    void AddGameSession(const std::vector<int>& actions);
    void SendGameSession();

    // Sends nothing without a manager, or unless the parameters come in pairs. A key given twice takes its last value.
    void Log(std::string_view eventName, const KeyValues& parameters) override;
    void LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                      const KeyValues& otherParameters) override;

    void UpdateProperty(const KeyValues& keyValues);
    void UpdateProperty(std::vector<std::string> properties, const KeyValues& keyValues);
    void GetLeaderBoard(int leaderBoardId, int from, int to, std::vector<std::string> properties);
    void GetMyRank(int leaderBoardId, int above, int below, std::vector<std::string> properties);
    void FetchRank(int leaderBoardId, std::string userId);
    void GetRangeBoard(int leaderBoardId, double startScore, bool startScoreInclusive, double endScore,
                       bool endScoreInclusive, int offset, int count, std::vector<std::string> properties);
    void GetUserInfo(std::string userId, std::vector<std::string> properties);

    // The server's replies.
    void OnInitSession(const SCInitSession& reply);
    void OnGameSession(const SCGameSession& reply);
    void ReceiveLeaderBoard(const SCLeaderBoard& reply);
    void ReceiveMyRank(const SCMyRank& reply);
    void ReceiveRankNotify(const SCRankNotify& reply);
    void ReceiveUpdateRank(const SCUpdateRank& reply);
    void ReceiveRangeBoard(const SCRangeBoard& reply);
    void ReceiveUserInfo(const SCUserInfo& reply);
    static constexpr auto kReceivers = std::tuple{&ServerLogger::OnInitSession,      &ServerLogger::OnGameSession,
                                                  &ServerLogger::ReceiveLeaderBoard, &ServerLogger::ReceiveMyRank,
                                                  &ServerLogger::ReceiveRankNotify,  &ServerLogger::ReceiveUpdateRank,
                                                  &ServerLogger::ReceiveRangeBoard,  &ServerLogger::ReceiveUserInfo};

    std::vector<int> sessionActions;
    // Seconds of play.
    float sessionTime = 0;
    std::string sessionId;
    int appVersion = 1;
    int appId = 1;
    // The properties of the player that the server sends back with the session.
    std::vector<std::string> userProperties;

    host::Event<const SCLeaderBoard&> OnLeaderBoard;
    host::Event<const SCMyRank&> OnMyRank;
    host::Event<const SCRangeBoard&> OnRangeBoard;
    host::Event<const SCRankNotify&> OnRankNotify;
    host::Event<const SCUpdateRank&> OnUpdateRank;
    host::Event<const SCUserInfo&> OnUserInfo;

    // Sent through Log after the next game-session reply.
    std::vector<EventCache> listEventLogOffline;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    void RegisterSelf() override { Register(*this); }
    void OnConnect() override;
    void OnReconnect() override;

private:
    host::Routine SendWithAdvertId(CSInitSession record);
    // Raises the reply's event, then logs the reply under the receiver's name.
    template <class Reply>
    static void HandOn(host::Event<const Reply&>& event, std::string_view receiver, const Reply& reply);

    static inline host::Ref<ServerLogger> s_instance;
};

}  // namespace Orvane
