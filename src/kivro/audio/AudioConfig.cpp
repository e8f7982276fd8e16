/*
 * Ties the names under which a sound's settings are described to the fields that hold them.
 */
#include "kivro/audio/AudioConfig.h"

#include "host/audio/SoundClip.h"
#include "host/content/Assets.h"

namespace Kivro {

void AudioConfig::Describe(host::Fields& field) {
    field("clip", _clip);
    field("type", _type);
    field("is3D", _is3D);
    field("distance", _distance);
    field("volumeScale", _volumeScale);
}

}  // namespace Kivro
