#include <dlfcn.h>
#include <netdb.h>
#include <sys/socket.h>

#include <atomic>

#include "game/ads/AdsHelper.h"
#include "host/core/Immortal.h"
#include "host/net/Http.h"
#include "host/scene/Application.h"
#include "host/services/AdCard.h"
#include "support/LoopbackServer.h"
#include "support/SdkTest.h"

using namespace host;

namespace {

std::atomic<int> s_connections{0};
std::atomic<int> s_lookups{0};

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Every network connection and name look-up of this program passes here first, so that a test can count them. The
// system headers name the parameters with reserved names, which this code may not use.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int connect(int socket, const sockaddr* address, socklen_t length) {
    static const auto next = Next<int (*)(int, const sockaddr*, socklen_t)>("connect");
    if (address && (address->sa_family == AF_INET || address->sa_family == AF_INET6)) ++s_connections;
    return next(socket, address, length);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** found) {
    static const auto next = Next<int (*)(const char*, const char*, const addrinfo*, addrinfo**)>("getaddrinfo");
    ++s_lookups;
    return next(node, service, hints, found);
}

namespace {

using NoNetworkTest = SdkTest;

// From the splash into the game, through ads of every kind, a pause and the event log, and then one request that
// shows that the count sees what goes out.
TEST_F(NoNetworkTest, TheShippedSettingsOpenNoConnection) {
    Scene::LoadNow("scenes/splash.yaml");
    ASSERT_TRUE(RunUntil([] { return Scene::Active().buildIndex == 1; }, 10));
    RunSeconds(70);
    Game::AdsHelper::ShowInterstitial("fishing_success");
    RunSeconds(5);
    static Immortal<Object> owner;
    bool isEarned = false;
    Game::AdsHelper::ShowRewarded(
        *owner, [&](bool earned) { isEarned = earned; }, "btn_sellX2");
    ASSERT_TRUE(RunUntil([] { return !AdCard::IsUp(); }, 20));
    Application::SetPaused(true);
    RunFrames(2);
    Application::SetPaused(false);
    RunSeconds(5);
    EXPECT_TRUE(isEarned);
    EXPECT_EQ(s_connections, 0);
    EXPECT_EQ(s_lookups, 0);

    LoopbackServer server([](const std::string&) { return LoopbackServer::Reply{"{}"}; });
    const Future<HttpResponse> response = StartTask(*owner, Http::Get(server.Url()));
    ASSERT_TRUE(RunInRealTimeUntil([&] { return response.HasResult(); }));
    EXPECT_GT(s_connections, 0);
}

}  // namespace
