#pragma once

#include "kivro/data/LDataBlock.h"

namespace Game {

enum class AdsFlow { None, InterFlow, RewardFlow };

// Which offers are still free of an ad, and which kind of ad suits this player. Every operation saves; writing a
// property does not.
class DataAds : public Kivro::LDataBlock<DataAds> {
public:
    void Describe(host::Fields& field) override;

    static void RodBuffOpened() { Store(rodBuffActive(), true); }
    static void UseRodBuff() { Store(freeRodBuff(), false); }
    static void UseCharmBuff() { Store(freeCharmBuff(), false); }
    static void OpenTreasure() { Store(freeTreasure(), false); }
    static void OpenSuicase() { Store(freeSuicase(), false); }

    // These count a game start and a rewarded ad towards the choice of a flow, while the remote policy asks for one.
    static void SessionStartCheck();
    static void UseReward();
    static void SetAdsFlow(AdsFlow chosen);

    static bool& freeRodBuff() { return instance()._freeRodBuff; }
    // Whether the rod buff is on offer yet.
    static bool& rodBuffActive() { return instance()._rodBuffActive; }
    static bool& freeCharmBuff() { return instance()._freeCharmBuff; }
    static bool& freeSuicase() { return instance()._freeSuicase; }
    static bool& freeTreasure() { return instance()._freeTreasure; }
    static int& rewardTime() { return instance()._rewardTime; }
    static int& session() { return instance()._session; }
    static AdsFlow& flow() { return instance()._flow; }

private:
    void SetDefaults() override;

    static void Store(bool& flag, bool value);

    bool _freeRodBuff = false;
    bool _rodBuffActive = false;
    bool _freeCharmBuff = false;
    bool _freeSuicase = false;
    bool _freeTreasure = false;
    int _rewardTime = 0;
    int _session = 0;
    AdsFlow _flow = AdsFlow::None;
};

}  // namespace Game
