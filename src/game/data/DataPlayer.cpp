/*
 * Changes the player's cash, equipment, bait and chests in one saved block. Buying a rod or boat
 * unlocks it and saves its own block first, then pays and saves here. Payments go through
 * CashUpdate, so listeners hear of them.
 */
#include "game/data/DataPlayer.h"

#include "game/data/BaitData.h"
#include "game/data/BoatData.h"
#include "game/data/DataBoat.h"
#include "game/data/DataRod.h"
#include "game/data/Events.h"
#include "game/data/FactoryRod.h"
#include "game/data/Saturate.h"
#include "game/screens/UINotificationText.h"

namespace Game {

namespace {

// Takes one off the count, and answers whether that leaves none.
bool CountDown(int& count) {
    // A count of 3 becomes 2 and answers false; 1, 0 or a negative count becomes 0 and answers
    // true.
    count = count > 1 ? count - 1 : 0;
    return count == 0;
}

void Pay(int price) {
    // Widening before the negation matters for the lowest int, whose opposite does not fit in an
    // int.
    DataPlayer::CashUpdate(AddSaturating(0, -int64_t{price}));
}

}  // namespace

void DataPlayer::Describe(host::Fields& field) {
    field("cash", _cash);
    field("currentRodData", _currentRodData);
    field("currentBoatData", _currentBoatData);
    field("currentBaitData", _currentBaitData);
    field("baits", _baits);
    field("rodAds", _rodAds);
    field("island", _island);
    field("treasuresOwed", _treasuresOwed);
    field("treasuresTaken", _treasuresTaken);
}

void DataPlayer::CashUpdate(int amount) {
    cash() = AddSaturating(cash(), amount);
    // Posted after the write, so a listener that reads cash() finds the total it was sent.
    Kivro::StaticBus<Event_Data_CashUpdate>::Post({cash()});
}

bool DataPlayer::CheckEnoughCashToBuy(int price) {
    const bool isEnough = cash() >= price;
    if (!isEnough) UINotificationText::Push("NOT ENOUGH MONEY");
    return isEnough;
}

void DataPlayer::IncreaseBaitCount(const BaitData& bait, int amount, bool free) {
    int& count = baits()[bait.bait];
    count = AddSaturating(count, amount);
    // The new count and the payment share this block, so the one save below stores both.
    if (!free) Pay(bait.price);
    Save();
}

void DataPlayer::UseBait(Bait bait) {
    const auto owned = baits().find(bait);
    if (owned != baits().end() && CountDown(owned->second)) currentBaitData() = Bait::Empty;
    Save();
}

void DataPlayer::EquipBait(Bait bait) {
    currentBaitData() = bait;
    Save();
}

void DataPlayer::EquipRod(const FishingRodData& rod) {
    currentRodData() = rod.rodName;
    Save();
}

void DataPlayer::EquipBoat(const BoatData& boat) {
    currentBoatData() = boat.boatName;
    Save();
}

void DataPlayer::BuyRod(const FishingRodData& rod) {
    rod.data().Unlock();
    DataRod::Save();
    Pay(rod.cost);
    Save();
}

void DataPlayer::AdsBuyRod(const FishingRodData& rod) {
    const auto owed = rodAds().find(rod.rodName);
    // The count must already have been made by AdsOwed; without it, the watched ad changes
    // nothing.
    if (owed == rodAds().end()) return;
    // A rod that costs 3 ads goes to 2, then 1, then 0, and unlocks on the third call.
    if (CountDown(owed->second)) {
        rod.data().Unlock();
        DataRod::Save();
    }
    Save();
}

void DataPlayer::BuyBoat(const BoatData& boat) {
    boat.data().Unlock();
    DataBoat::Save();
    Pay(boat.boatPrice);
    Save();
}

void DataPlayer::SetCurrentIsland(const std::string& name) {
    island() = name;
    Save();
}

void DataPlayer::OweTreasure() {
    treasuresOwed() = AddSaturating(treasuresOwed(), 1);
    Save();
}

void DataPlayer::TakeTreasure() {
    treasuresOwed() = std::max(treasuresOwed() - 1, 0);
    treasuresTaken() = AddSaturating(treasuresTaken(), 1);
}

int DataPlayer::AdsOwed(const FishingRodData& rod) {
    if (rod.obtainedForm != RodObtainedForm::Reward) return 0;
    // An existing count is kept, so asking again does not restart the ads. A new entry waits for a
    // later save.
    return rodAds().try_emplace(rod.rodName, rod.cost).first->second;
}

void DataPlayer::SetDefaults() {
    _currentRodData = FactoryRod::fishingRodConfig().at(0)->rodName;
}

}  // namespace Game
