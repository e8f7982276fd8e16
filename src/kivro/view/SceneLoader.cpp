/*
 * Runs a scene change as one routine: fade in, let the loaded scene activate, fill up the minimum
 * duration, fade out. Both Load overloads go through Begin, and _isTransiting turns further
 * requests away until the routine ends. Progress goes out as one value from 0 to 1 across the load
 * and the fill.
 */
#include "kivro/view/SceneLoader.h"

#include "host/core/ScopeExit.h"
#include "kivro/core/LFactory.h"

namespace Kivro {

SceneLoader& SceneLoader::CreateInstance() {
    return *LFactory::sceneLoaderPrefab().Instantiate().GetComponent<SceneLoader>();
}

void SceneLoader::Describe(host::Fields& field) {
    field("onFadeInStart", _onFadeInStart);
    field("onFadeInEnd", _onFadeInEnd);
    field("onFadeOutStart", _onFadeOutStart);
    field("onFadeOutEnd", _onFadeOutEnd);
    field("onLoadProgress", _onLoadProgress);
    field("fadeInDuration", _fadeInDuration);
    field("fadeOutDuration", _fadeOutDuration);
    field("loadMinDuration", _loadMinDuration);
}

void SceneLoader::Load(std::string_view sceneName) {
    if (!_isTransiting) Begin(host::Scene::LoadAsync(sceneName));
}

void SceneLoader::Load(int sceneBuildIndex) {
    if (!_isTransiting) Begin(host::Scene::LoadAsync(sceneBuildIndex));
}

void SceneLoader::Begin(std::shared_ptr<host::SceneLoad> load) {
    if (!load) return;
    // Held back so that the new scene cannot appear before the curtain is down; FollowLoad lets it
    // go.
    load->allowActivation = false;
    GetObject().SetActive(true);
    host::StartTask(*this, Transit(std::move(load)));
}

host::Routine SceneLoader::Transit(std::shared_ptr<host::SceneLoad> load) {
    _isTransiting = true;
    // Clears the flag however the routine ends, also by an error; otherwise later loads would be
    // ignored.
    const host::ScopeExit lowerGuard([this] { _isTransiting = false; });

    _onLoadProgress.Raise(0);
    _onFadeInStart.Raise();
    co_await host::RealSeconds(_fadeInDuration);
    _onFadeInEnd.Raise();

    const double start = host::Time::RealNow();
    co_await FollowLoad(load);
    // A load that failed has logged why. The curtain still lifts, off the scene that stayed.
    if (load->Progress() == 1) {
        host::Assets::UnloadUnused();
        // With a minimum of 2 s and a load of 1.5 s, 0.5 s is left to fill. A longer load gives a
        // negative rest, and progress goes straight to 1.
        co_await FillProgress(_loadMinDuration - static_cast<float>(host::Time::RealNow() - start));
    }

    _onFadeOutStart.Raise();
    co_await host::RealSeconds(_fadeOutDuration);
    _onFadeOutEnd.Raise();
}

host::Routine SceneLoader::FollowLoad(std::shared_ptr<host::SceneLoad> load) {
    load->allowActivation = true;
    for (float reported = 0; !load->IsDone();) {
        co_await host::NextFrame();
        if (load->Progress() == reported) continue;
        reported = load->Progress();
        // A load that is half done reports 0.35, and a complete one 0.7.
        _onLoadProgress.Raise(reported * s_loadSceneProgressMax);
    }
}

host::Routine SceneLoader::FillProgress(float seconds) {
    for (float passed = 0; passed < seconds;) {
        passed += host::Time::RealDelta();
        co_await host::NextFrame();
        _onLoadProgress.Raise(host::Lerp(s_loadSceneProgressMax, 1.0f, passed / seconds));
    }
    _onLoadProgress.Raise(1);
}

}  // namespace Kivro
