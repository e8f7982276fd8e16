#pragma once

#include <memory>
#include "host/content/Asset.h"
#include "host/core/Math.h"

namespace host {
class SoundClip;
}

namespace Kivro {

// Which of the two global volumes applies.
enum class AudioType { Sound, Music };

// One sound of the game, and how it is heard.
class AudioConfig : public host::Asset {
public:
    void Describe(host::Fields& field) override;
    void Construct(std::shared_ptr<host::SoundClip> clip) { _clip = std::move(clip); }

    const std::shared_ptr<host::SoundClip>& clip() const { return _clip; }
    AudioType type() const { return _type; }
    bool is3D() const { return _is3D; }
    // A 3D sound is at full volume within x, and gets no quieter beyond y.
    host::Vec2 distance() const { return _distance; }
    float volumeScale() const { return _volumeScale; }

private:
    std::shared_ptr<host::SoundClip> _clip;
    AudioType _type = AudioType::Sound;
    bool _is3D = false;
    host::Vec2 _distance{1, 10};
    float _volumeScale = 1;
};

}  // namespace Kivro
