/*
 * Holds the registry of sounds by name and the three switches, which live in static members and in
 * the preferences. OnCreate reads the switches and registers the child sounds. Play and Stop look
 * names up through INSTANCE, and do nothing without one or for an unknown name.
 */
#include "orvane/common/SoundManager.h"

#include "host/storage/Preferences.h"

namespace OrvaneCommon {
namespace {

bool ReadSwitch(std::string_view key) {
    // On when nothing is stored; a stored value other than 1 reads as off.
    return host::Preferences::GetInt(key, 1) == 1;
}

void StoreSwitch(std::string_view key, bool on) {
    host::Preferences::SetInt(key, on ? 1 : 0);
}

}  // namespace

host::Ref<SoundManager> SoundManager::INSTANCE;

void SoundManager::OnCreate() {
    INSTANCE = this;
    GetObject().KeepAcrossLoads();
    onVibration = ReadSwitch(kVibrationKey);
    onSound = ReadSwitch(kSoundKey);
    onMusic = ReadSwitch(kMusicKey);
    for (const host::Ref<Sound>& sound : GetComponentsInChildren<Sound>(host::Include::Inactive)) {
        const std::string& name = sound->Name();
        if (dicSound.contains(name)) {
            // Registration stops here, as the sounds after a clash cannot be told apart reliably.
            host::Log::Warning("Sound exist: {}", name);
            break;
        }
        dicSound.emplace(name, sound);
        if (sound->isMusic) listMusic.push_back(sound);
    }
}

host::Ref<Sound> SoundManager::Find(std::string_view name) const {
    const auto found = dicSound.find(name);
    return found == dicSound.end() ? nullptr : found->second;
}

void SoundManager::Play(std::string_view name) {
    if (!INSTANCE) return;
    if (const host::Ref<Sound> sound = INSTANCE->Find(name)) sound->Play();
}

void SoundManager::Stop(std::string_view name) {
    if (!INSTANCE) return;
    if (const host::Ref<Sound> sound = INSTANCE->Find(name)) sound->Stop();
}

void SoundManager::OnSound(bool on) {
    // Sound::Play checks this only when a sound starts, so one already playing goes on.
    onSound = on;
    StoreSwitch(kSoundKey, on);
}

void SoundManager::OnVibration(bool on) {
    onVibration = on;
    StoreSwitch(kVibrationKey, on);
}

void SoundManager::OnMusic(bool on) {
    onMusic = on;
    StoreSwitch(kMusicKey, on);
    // The switch is set and stored even without a manager; only the volumes need one.
    if (!INSTANCE) return;
    for (const host::Ref<Sound>& music : INSTANCE->listMusic) {
        // Music is muted, not stopped, and switching it on brings back the volume recorded at
        // creation.
        if (music) music->SetVolumn(on ? music->startVolumn : 0);
    }
}

}  // namespace OrvaneCommon
