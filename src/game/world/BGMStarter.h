#pragma once

#include "game/world/BGMHelper.h"
#include "host/scene/Scene.h"
#include "kivro/audio/AudioConfig.h"

namespace Game {

// Starts a scene's own background track.
class BGMStarter : public host::Component {
public:
    void Describe(host::Fields& field) override { field.Required("bgm", _bgm); }

private:
    void OnFirstFrame() override { BGMHelper::Play(_bgm); }

    std::shared_ptr<Kivro::AudioConfig> _bgm;
};

}  // namespace Game
