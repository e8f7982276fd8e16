/*
 * Plays one sound at a time on its object's SoundSource and goes back to the pool when it stops.
 * Play copies the config's settings to the source and, unless the sound loops, schedules Stop for
 * when the clip runs out. From its first frame the player also follows the two global volumes.
 */
#include "kivro/audio/AudioScript.h"

#include "kivro/audio/AudioManager.h"

namespace Kivro {

void AudioScript::Play(std::shared_ptr<AudioConfig> config, bool loop) {
    _config = std::move(config);
    host::SoundSource& source = audioSource();
    source.clip = _config->clip();
    source.loop = loop;
    source.minDistance = _config->distance().x;
    source.maxDistance = _config->distance().y;
    source.spatialBlend = _config->is3D() ? 1 : 0;
    UpdateVolume();
    source.Play();

    // A call left over from an earlier play would cut this one short.
    _tween.Kill();
    if (!loop) _tween = host::DelayedCall(*this, source.clip->Length(), [this] { Stop(); });
}

void AudioScript::Stop() {
    // An inactive object is already in the pool, so a second Stop does not return it twice.
    if (AudioManager::IsDestroyed() || !GetObject().IsActiveSelf()) return;
    _tween.Kill();
    _play.Cancel();
    audioSource().Stop();
    AudioManager::ReturnPool(*this);
}

host::SoundSource& AudioScript::audioSource() {
    if (!_audioSource) _audioSource = GetObject().GetComponent<host::SoundSource>();
    return *_audioSource;
}

void AudioScript::OnFirstFrame() {
    if (const host::Ref<AudioManager> manager = AudioManager::Instance()) {
        GetTransform().SetParent(manager->GetTransform());
    }
    AudioManager::volumeMusic().eventValueChanged.Add(this, &AudioScript::UpdateVolume);
    AudioManager::volumeSound().eventValueChanged.Add(this, &AudioScript::UpdateVolume);
    // The settings may have been applied since the first play began.
    UpdateVolume();
}

void AudioScript::OnDestroy() {
    _tween.Kill();
    _play.Cancel();
}

void AudioScript::UpdateVolume() {
    if (!_config) return;
    const bool isMusic = _config->type() == AudioType::Music;
    // A scale of 0.5 at a global volume of 0.5 gives 0.25.
    const float volume =
        _config->volumeScale() * (isMusic ? AudioManager::volumeMusic() : AudioManager::volumeSound()).value();
    audioSource().mute = volume <= 0;
    audioSource().volume = volume;
}

}  // namespace Kivro
