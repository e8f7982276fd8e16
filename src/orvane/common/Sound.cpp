/*
 * Controls the source beside it, which may be missing: the calls then do nothing. SoundManager's
 * switches decide what is heard.
 */
#include "orvane/common/Sound.h"

#include "orvane/common/SoundManager.h"

namespace OrvaneCommon {

void Sound::Describe(host::Fields& field) {
    field("isMusic", isMusic);
}

void Sound::OnCreate() {
    audioSound = GetComponent<host::SoundSource>();
    if (audioSound) startVolumn = audioSound->volume;
}

void Sound::Play() {
    if (!audioSound) return;
    if (isMusic) {
        // Reapplies the current switch to the volumes, so with music off a registered piece still
        // plays, at volume 0, and is heard once music is switched on.
        SoundManager::OnMusic(SoundManager::onMusic);
        audioSound->Play();
    } else if (SoundManager::onSound) {
        audioSound->Play();
    }
}

void Sound::Stop() {
    if (audioSound) audioSound->Stop();
}

void Sound::SetVolumn(float volume) {
    if (audioSound) audioSound->volume = volume;
}

void Sound::ResetVolumn() {
    SetVolumn(startVolumn);
}

}  // namespace OrvaneCommon
