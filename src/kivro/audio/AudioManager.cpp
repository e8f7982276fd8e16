/*
 * Starts sounds on players drawn from a pool and hands the caller an AudioHandle to the play. Play
 * takes a player and sets it going; when that play stops, AudioScript gives the player back
 * through ReturnPool. The single sound goes through Play as well, with its handle kept so that the
 * next one can stop it. The two volumes live outside the manager, as statics that the players
 * listen to.
 */
#include "kivro/audio/AudioManager.h"

#include "host/audio/SoundListener.h"
#include "host/core/Immortal.h"

namespace Kivro {

namespace {

struct Volume : LValue<float> {
    Volume() : LValue(1) {}
};

bool HasClip(const std::shared_ptr<AudioConfig>& config) {
    return config && config->clip();
}

AudioScript& CreatePlayer() {
    host::SceneObject& object = host::SceneObject::Create(host::FullTypeName<AudioScript>());
    // It joins the service only at its first frame, and a scene may load before that.
    object.KeepAcrossLoads();
    object.AddComponent<host::SoundSource>();
    return object.AddComponent<AudioScript>();
}

}  // namespace

AudioHandle AudioManager::Play(const std::shared_ptr<AudioConfig>& config, bool loop, host::Ref<host::Transform> pos) {
    if (!HasClip(config) || IsDestroyed()) return {};
    AudioScript& player = Instance()->_pool->Take();
    if (config->is3D()) {
        if (!pos && host::SoundListener::Current()) pos = host::SoundListener::Current()->GetTransform();
        if (pos) player.GetTransform().SetPosition(pos->Position());
    }
    player.Play(config, loop);
    return AudioHandle(player);
}

AudioHandle AudioManager::PlaySingle(const std::shared_ptr<AudioConfig>& config, bool loop) {
    // Checked before stopping, so a config without a clip leaves the current single sound playing.
    if (!HasClip(config)) return {};
    StopSingleAudio();
    return _singleAudio = Play(config, loop);
}

AudioHandle AudioManager::StopSingleAudio() {
    _singleAudio.Stop();
    return _singleAudio = {};
}

void AudioManager::ReturnPool(AudioScript& player) {
    Instance()->_pool->Return(player);
}

LValue<float>& AudioManager::volumeMusic() {
    static host::Immortal<Volume> volume;
    return *volume;
}

LValue<float>& AudioManager::volumeSound() {
    static host::Immortal<Volume> volume;
    return *volume;
}

void AudioManager::OnCreate() {
    MonoSingleton::OnCreate();
    // The active flag doubles as the mark of a player in use: AudioScript::Stop ignores a player
    // whose object is inactive.
    _pool.emplace(host::ObjectPool<AudioScript>::Settings{
        .create = CreatePlayer,
        .onTake = [](AudioScript& player) { player.GetObject().SetActive(true); },
        .onReturn = [](AudioScript& player) { player.GetObject().SetActive(false); },
        .onDiscard = [](AudioScript& player) { player.GetObject().Destroy(); },
    });
}

}  // namespace Kivro
