#pragma once

// The notices that the game's features exchange over Kivro::StaticBus. A payload is posted in braces: `Post({total})`.

#include <functional>
#include <memory>
#include <string>
#include "game/data/Enums.h"
#include "game/data/Fwd.h"
#include "host/core/Math.h"
#include "host/core/Ref.h"
#include "kivro/core/StaticBus.h"

namespace Game {

class FishingArea;
class MissionStepData;
class TutorialChain;

// The new total, after any change of cash.
struct Event_Data_CashUpdate : Kivro::IEvent {
    Event_Data_CashUpdate(int value) : value(value) {}

    int value;
};

// The player's bobber has come down: in water or not, and in which area, if any.
struct Event_Fishing_Start : Kivro::IEvent {
    Event_Fishing_Start(bool canFishing, host::Ref<FishingArea> fishingZone)
        : canFishing(canFishing), fishingZone(fishingZone) {}

    bool canFishing;
    host::Ref<FishingArea> fishingZone;
};

// The fight on the reel was won, or lost.
struct Event_Fishing_Success : Kivro::IEvent {};
struct Event_Fishing_Failure : Kivro::IEvent {};

// The bag's contents have changed.
struct Event_Fishing_Refresh_List_Fish : Kivro::IEvent {};

// The rod that is now equipped.
struct Event_GUI_EquipRod : Kivro::IEvent {
    Event_GUI_EquipRod(std::shared_ptr<FishingRodData> data) : data(std::move(data)) {}

    std::shared_ptr<FishingRodData> data;
};

// The bait that is now equipped.
struct Event_GUI_EquipBait : Kivro::IEvent {
    Event_GUI_EquipBait(std::shared_ptr<Game::BaitData> baitData) : BaitData(std::move(baitData)) {}

    std::shared_ptr<Game::BaitData> BaitData;
};

// The boat that is now chosen.
struct Event_GUI_EquipBoat : Kivro::IEvent {
    Event_GUI_EquipBoat(std::shared_ptr<BoatData> boatDataEquip) : BoatDataEquip(std::move(boatDataEquip)) {}

    std::shared_ptr<BoatData> BoatDataEquip;
};

// The player has come within reach of a shopkeeper.
struct Event_Interact_AddNPC : Kivro::IEvent {
    Event_Interact_AddNPC(NPCs npc) : Npc(npc) {}

    NPCs Npc;
};

// The player has left a shopkeeper's reach.
struct Event_Interact_RemoveNPC : Kivro::IEvent {
    Event_Interact_RemoveNPC(NPCs npc) : Npc(npc) {}

    NPCs Npc;
};

// This frame's drag on the look pad; zero when the drag ends.
struct Event_Control_Look : Kivro::IEvent {
    Event_Control_Look(float x, float y, float z) : InputControl(x, y, z) {}

    host::Vec3 InputControl;
};

// Another angler has landed a Legendary fish, or better.
struct Event_AI_CatchBigFish : Kivro::IEvent {
    Event_AI_CatchBigFish(host::Ref<host::Transform> ai) : Ai(ai) {}

    host::Ref<host::Transform> Ai;
};

// The step that has become current.
struct Event_Mission_Step_Change : Kivro::IEvent {
    Event_Mission_Step_Change(host::Ref<const MissionStepData> missionStep) : missionStep(missionStep) {}

    host::Ref<const MissionStepData> missionStep;
};

// The step that has just been done, after its rewards and before the next step starts or its chain ends.
struct Event_Mission_Done : Kivro::IEvent {
    Event_Mission_Done(host::Ref<const MissionStepData> missionStep) : missionStep(missionStep) {}

    host::Ref<const MissionStepData> missionStep;
};

// Milestones of a mission chain.
struct Event_Mission_Accept : Kivro::IEvent {};
struct Event_Mission_Complete : Kivro::IEvent {};

// The tutorial chain that has ended.
struct Event_Tutorial_Complete : Kivro::IEvent {
    Event_Tutorial_Complete(host::Ref<const TutorialChain> currentTutorial) : currentTutorial(currentTutorial) {}

    host::Ref<const TutorialChain> currentTutorial;
};

// What has happened to the player.
struct Event_Player_Dead : Kivro::IEvent {};
struct Event_Player_ChangeRod : Kivro::IEvent {};

// The player has taken up the rod, or put it away.
struct Event_Player_HoldingRod : Kivro::IEvent {
    Event_Player_HoldingRod(bool isHolding) : IsHolding(isHolding) {}

    bool IsHolding;
};

// The species of a fish that has joined the bag.
struct Mission_Event_FishingInfor : Kivro::IEvent {
    Mission_Event_FishingInfor(std::shared_ptr<Game::FishData> fishData) : FishData(std::move(fishData)) {}

    std::shared_ptr<Game::FishData> FishData;
};

// The bait that a fish was landed with.
struct Mission_Event_Bait : Kivro::IEvent {
    Mission_Event_Bait(Game::Bait bait) : Bait(bait) {}

    Game::Bait Bait;
};

// A sale at the fish market.
struct Mission_Event_FishSellInfor : Kivro::IEvent {
    Mission_Event_FishSellInfor(int coinAdd, int fishNumberSell) : CoinAdd(coinAdd), FishNumberSell(fishNumberSell) {}

    int CoinAdd;
    int FishNumberSell;
};

// A rod was bought for cash.
struct Mission_Event_BuyItem : Kivro::IEvent {
    Mission_Event_BuyItem(std::string nameItemBuy, int amountBuy)
        : NameItemBuy(std::move(nameItemBuy)), AmountBuy(amountBuy) {}

    std::string NameItemBuy;
    int AmountBuy;
};

// Something to do has come within reach.
struct Conversation_Event_AddOptionInteract : Kivro::IEvent {
    Conversation_Event_AddOptionInteract(std::shared_ptr<host::Sprite> iconInteract, int idOption,
                                         std::string textOption, std::function<void()> actionOption)
        : IconInteract(std::move(iconInteract)),
          IdOption(idOption),
          TextOption(std::move(textOption)),
          ActionOption(std::move(actionOption)) {}

    std::shared_ptr<host::Sprite> IconInteract;
    int IdOption;
    std::string TextOption;
    std::function<void()> ActionOption;
};

// Something to do is out of reach again.
struct Conversation_Event_RemoveOptionInteract : Kivro::IEvent {
    Conversation_Event_RemoveOptionInteract(int idOption, std::string textOption)
        : IdOption(idOption), TextOption(std::move(textOption)) {}

    int IdOption;
    std::string TextOption;
};

}  // namespace Game
