/*
 * Keeps three independent flags in a data block; each starts locked, and its Unlock method is the
 * one way here to change it, apart from loading.
 */
#pragma once

#include "kivro/data/LDataBlock.h"

namespace Game {

// Switches for features that the story opens one by one.
class DataProgression : public Kivro::LDataBlock<DataProgression> {
public:
    // The keys tie stored values to the flags, so a renamed key no longer matches data written
    // under the old one.
    void Describe(host::Fields& field) override {
        field("unlockRodFeature", _unlockRodFeature);
        field("unlockBoatFeature", _unlockBoatFeature);
        field("unlockBaitFeature", _unlockBaitFeature);
    }

    bool CheckUnlockRodFeature() const { return _unlockRodFeature; }
    bool CheckUnlockBoatFeature() const { return _unlockBoatFeature; }
    bool CheckUnlockBaitFeature() const { return _unlockBaitFeature; }
    // Safe to repeat: unlocking twice leaves the flag as it was, and there is no call to lock it
    // again.
    void UnlockRodFeature() { _unlockRodFeature = true; }
    void UnlockBoatFeature() { _unlockBoatFeature = true; }
    void UnlockBaitFeature() { _unlockBaitFeature = true; }

private:
    bool _unlockRodFeature = false;
    bool _unlockBoatFeature = false;
    bool _unlockBaitFeature = false;
};

}  // namespace Game
