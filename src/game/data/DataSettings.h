/*
 * Keeps sound, music and vibration settings in one saved block. The getters return references into
 * that block, so a write through them changes the setting at once, but nothing here saves it.
 */
#pragma once

#include "kivro/core/LValue.h"
#include "kivro/data/LDataBlock.h"

namespace Game {

// The player's settings. One that the save lacks has its default.
class DataSettings : public Kivro::LDataBlock<DataSettings> {
public:
    void Describe(host::Fields& field) override {
        field("soundVolume", _soundVolume);
        field("musicVolume", _musicVolume);
        field("vibration", _vibration);
    }

    static Kivro::LValue<float>& soundVolume() { return instance()._soundVolume; }
    static Kivro::LValue<float>& musicVolume() { return instance()._musicVolume; }
    static Kivro::LValue<bool>& vibration() { return instance()._vibration; }

private:
    // Full volume and vibration on apply until a stored value replaces them.
    Kivro::LValue<float> _soundVolume{1};
    Kivro::LValue<float> _musicVolume{1};
    Kivro::LValue<bool> _vibration{true};
};

}  // namespace Game
