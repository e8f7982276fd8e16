/*
 * Holds the game's sounds in one shared table and hands them out by role. Each static getter goes
 * through instance() and returns a reference to the member itself, so nothing is copied and the
 * caller sees what the table holds at that moment.
 */
#pragma once

#include "kivro/audio/AudioConfig.h"
#include "kivro/core/ScriptableObjectSingleton.h"

namespace Game {

// The table of music and sound effects.
class FactorySFX : public Kivro::ScriptableObjectSingleton<FactorySFX> {
public:
    using Sound = std::shared_ptr<Kivro::AudioConfig>;

    // Covers every private member below; a sound added there needs its own line in it.
    void Describe(host::Fields& field) override;

    // Tracks 0 to 3 are everyday tunes, and 6 is the wind's.
    static const std::vector<Sound>& bgms() { return instance()->_bgms; }

    static const Sound& pullFish() { return instance()->_pullFish; }
    static const Sound& castMove() { return instance()->_castMove; }
    static const Sound& castPerfect() { return instance()->_castPerfect; }
    static const Sound& fishingNotice() { return instance()->_fishingNotice; }
    static const Sound& fishingFail() { return instance()->_fishingFail; }
    static const Sound& waterDetect() { return instance()->_waterDetect; }
    // Up to Rare; Epic; Legendary; Mythical and Exotic.
    static const std::vector<Sound>& catchSfxByRank() { return instance()->_catchSfxByRank; }
    static const std::vector<Sound>& reelings() { return instance()->_reelings; }

    static const Sound& click() { return instance()->_click; }
    static const Sound& clickBuy() { return instance()->_clickBuy; }
    static const Sound& clickSell() { return instance()->_clickSell; }

    static const Sound& step() { return instance()->_step; }
    static const Sound& swim() { return instance()->_swim; }
    static const Sound& jump() { return instance()->_jump; }

private:
    std::vector<Sound> _bgms;
    // A single sound is a null pointer until something fills it in.
    Sound _pullFish;
    Sound _castMove;
    Sound _castPerfect;
    Sound _fishingNotice;
    Sound _fishingFail;
    Sound _waterDetect;
    // The position carries the meaning: 0 serves ranks up to Rare, and 3 serves both Mythical and
    // Exotic. Reordering the list changes which catch gets which sound.
    std::vector<Sound> _catchSfxByRank;
    std::vector<Sound> _reelings;
    Sound _click;
    Sound _clickBuy;
    Sound _clickSell;
    Sound _step;
    Sound _swim;
    Sound _jump;
};

}  // namespace Game
