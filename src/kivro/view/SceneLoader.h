#pragma once

#include "kivro/core/MonoSingleton.h"

namespace Kivro {

// Changes the scene behind a curtain, in real time. Its template wires the curtain to its events.
class SceneLoader : public MonoSingleton<SceneLoader> {
public:
    // For MonoSingleton: the loader comes from the framework's template.
    static SceneLoader& CreateInstance();

    void Describe(host::Fields& field) override;

    float fadeInDuration() const { return _fadeInDuration; }
    float fadeOutDuration() const { return _fadeOutDuration; }

    // Ignored while another change is under way.
    void Load(std::string_view sceneName);
    void Load(int sceneBuildIndex);

private:
    // The share of the progress that is the load's own; the rest fills up the minimum duration.
    static constexpr float s_loadSceneProgressMax = 0.7f;

    void Begin(std::shared_ptr<host::SceneLoad> load);
    host::Routine Transit(std::shared_ptr<host::SceneLoad> load);
    host::Routine FollowLoad(std::shared_ptr<host::SceneLoad> load);
    host::Routine FillProgress(float seconds);

    host::Event<> _onFadeInStart;
    host::Event<> _onFadeInEnd;
    host::Event<> _onFadeOutStart;
    host::Event<> _onFadeOutEnd;
    host::Event<float> _onLoadProgress;
    float _fadeInDuration = 0;
    float _fadeOutDuration = 0;
    float _loadMinDuration = 0;

    bool _isTransiting = false;
};

}  // namespace Kivro
