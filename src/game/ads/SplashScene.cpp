/*
 * Holds the title until two flags are set, one by the timed routine and one after the SDK's
 * start-up call, then loads the game scene.
 */
#include "game/ads/SplashScene.h"

#include "host/tween/ValueTween.h"
#include "host/ui/Slider.h"
#include "orvane/sdk/OrvaneSdk.h"

namespace Game {

using host::Slider;

namespace {

constexpr int kGameSceneIndex = 1;

}  // namespace

void SplashScene::Describe(host::Fields& field) {
    field("timeLoading", timeLoading);
    field.Required("loadingBar", _loadingBar);
}

void SplashScene::OnFirstFrame() {
    StartRoutine(WaitForLoading());
    GameInit();
}

void SplashScene::OnFrame() {
    if (!_loadingComplete || !_initComplete) return;
    // Clearing the flags makes this a single request, though frames may go on while the scene
    // loads.
    _loadingComplete = false;
    _initComplete = false;
    host::Scene::LoadAsync(kGameSceneIndex);
}

host::Routine SplashScene::WaitForLoading() {
    // The bar fills over the same time as the wait below.
    host::TweenProperty(*_loadingBar, &Slider::GetValue, &Slider::SetValue, _loadingBar->MaxValue(), timeLoading);
    co_await host::Seconds(timeLoading);
    _loadingComplete = true;
}

void SplashScene::GameInit() {
    Orvane::OrvaneSdk::InitOnStartup();
    _initComplete = true;
}

}  // namespace Game
