#pragma once

#include <map>
#include <string>
#include "game/data/Enums.h"
#include "game/data/Fwd.h"
#include "kivro/data/LDataBlock.h"

namespace Game {

// The player's cash, equipment, bait and whereabouts. Writing a property does not save.
//
// Where one act changes two blocks, the one that gives is saved first: a crash in between costs the player nothing.
class DataPlayer : public Kivro::LDataBlock<DataPlayer> {
public:
    void Describe(host::Fields& field) override;

    // Adds to the cash and announces the new total. Does not save.
    static void CashUpdate(int amount);
    // Tells the player if there is too little.
    static bool CheckEnoughCashToBuy(int price);

    // These save. None of them looks at whether there is enough cash.
    // Takes one price, whatever the amount.
    static void IncreaseBaitCount(const BaitData& bait, int amount, bool free = false);
    static void UseBait(Bait bait);
    static void EquipBait(Bait bait);
    static void EquipRod(const FishingRodData& rod);
    // Saved at once too: a game that is killed before another save would otherwise forget the boat it had shown.
    static void EquipBoat(const BoatData& boat);
    static void BuyRod(const FishingRodData& rod);
    // Counts one watched ad towards the rod; the last one unlocks it.
    static void AdsBuyRod(const FishingRodData& rod);
    static void BuyBoat(const BoatData& boat);
    static void SetCurrentIsland(const std::string& name);

    // A treasure chest that the player has earned is owed until it is taken. It is owed before whatever earned it is
    // saved, and taken in the save that pays it: a kill between the two leaves it owed, to be offered again.
    // This saves.
    static void OweTreasure();
    // Does not save: the payment that goes with it does. A chest that was owed nothing, as a free one, only counts.
    static void TakeTreasure();

    // The ads still to watch for a rod. One that ads pay for, and that has no count yet, starts with its cost.
    static int AdsOwed(const FishingRodData& rod);

    static int& cash() { return instance()._cash; }
    // The rodName and the boatName of what is equipped; the latter is empty until a boat is chosen.
    static std::string& currentRodData() { return instance()._currentRodData; }
    static std::string& currentBoatData() { return instance()._currentBoatData; }
    static Bait& currentBaitData() { return instance()._currentBaitData; }
    static std::map<Bait, int>& baits() { return instance()._baits; }
    // The ads still to watch for each rod that ads pay for.
    static std::map<std::string, int>& rodAds() { return instance()._rodAds; }
    // Empty until an island has been stored.
    static std::string& island() { return instance()._island; }
    static int& treasuresOwed() { return instance()._treasuresOwed; }
    // Every chest that the player has opened and taken.
    static int& treasuresTaken() { return instance()._treasuresTaken; }

private:
    void SetDefaults() override;

    int _cash = 0;
    std::string _currentRodData;
    std::string _currentBoatData;
    Bait _currentBaitData = Bait::Empty;
    std::map<Bait, int> _baits;
    std::map<std::string, int> _rodAds;
    std::string _island;
    int _treasuresOwed = 0;
    int _treasuresTaken = 0;
};

}  // namespace Game
