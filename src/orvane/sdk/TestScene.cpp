/*
 * Wires two buttons to the ad calls, once the SDK is started and test mode is on.
 */
#include "orvane/sdk/TestScene.h"

#include "host/ui/Button.h"
#include "orvane/sdk/OrvaneAdsSdk.h"
#include "orvane/sdk/OrvaneSdk.h"
#include "orvane/sdk/RemoteConfig.h"

namespace OrvaneTest {

using namespace Orvane;

void TestScene::Describe(host::Fields& field) {
    field.Required("btnInterstitial", _btnInterstitial);
    field.Required("btnRewarded", _btnRewarded);
}

void TestScene::OnCreate() {
    OrvaneSdk::InitOnStartup();
    // The getters in RemoteConfig look at this flag on each call, so it also counts for a policy
    // that was loaded earlier.
    RemoteConfig::SetTestMode();
    _btnInterstitial->onClick.Add(*this, [] { OrvaneAdsSdk::ShowInterstitial("Test Interstitial"); });
    _btnRewarded->onClick.Add(*this, [] { OrvaneAdsSdk::ShowRewarded(nullptr, "Test Rewarded"); });
}

}  // namespace OrvaneTest
