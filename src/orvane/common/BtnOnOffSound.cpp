#include "orvane/common/BtnOnOffSound.h"

#include "host/ui/Button.h"
#include "orvane/common/SoundManager.h"

namespace OrvaneCommon {

void BtnOnOffSound::Describe(host::Fields& field) {
    field("sound", sound);
    field("music", music);
    field("vibration", vibration);
    field("bodyOn", bodyOn);
    field("bodyOff", bodyOff);
    field("btnClick", btnClick);
}

void BtnOnOffSound::OnFirstFrame() {
    if (btnClick) btnClick->onClick.Add(this, &BtnOnOffSound::Toggle);
    Refresh();
}

void BtnOnOffSound::Toggle() {
    if (sound) SoundManager::OnSound(!SoundManager::onSound);
    if (music) SoundManager::OnMusic(!SoundManager::onMusic);
    if (vibration) SoundManager::OnVibration(!SoundManager::onVibration);
    Refresh();
}

void BtnOnOffSound::Refresh() {
    bool on = true;
    if (sound) on = SoundManager::onSound;
    if (music) on = SoundManager::onMusic;
    if (vibration) on = SoundManager::onVibration;
    if (bodyOn) bodyOn->SetActive(on);
    if (bodyOff) bodyOff->SetActive(!on);
}

}  // namespace OrvaneCommon
