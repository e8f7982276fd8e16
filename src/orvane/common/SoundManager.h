#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/Scene.h"
#include "orvane/common/Sound.h"

namespace OrvaneCommon {

// The sounds below this object, by name, with the stored switches for sound, music and vibration.
class SoundManager : public host::Component {
public:
    static constexpr std::string_view kSoundKey = "onSound";
    static constexpr std::string_view kMusicKey = "onMusic";
    static constexpr std::string_view kVibrationKey = "onVibration";

    static host::Ref<SoundManager> INSTANCE;

    // Without a manager, or a sound of that name, these do nothing.
    static void Play(std::string_view name);
    static void Stop(std::string_view name);

    // Each switch is stored at once. The music switch also mutes or restores every piece of music.
    static void OnSound(bool on);
    static void OnMusic(bool on);
    static void OnVibration(bool on);
    // This device has no vibration to give.
    static void Vibrate() {}
    static void VibrateMedium() {}

    static inline bool onSound = true;
    static inline bool onMusic = true;
    static inline bool onVibration = true;

    std::map<std::string, host::Ref<Sound>, std::less<>> dicSound;
    std::vector<host::Ref<Sound>> listMusic;

protected:
    void OnCreate() override;

private:
    host::Ref<Sound> Find(std::string_view name) const;
};

}  // namespace OrvaneCommon
