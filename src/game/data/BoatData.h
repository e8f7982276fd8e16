/*
 * Describes a boat by its looks, handling, price and way of acquisition, and leads through data()
 * to its separately kept unlock state.
 */
#pragma once

#include <memory>
#include "game/data/Fwd.h"
#include "game/data/ObjectStateData.h"
#include "host/content/Asset.h"

enum class BoatMethodOfAcquisition { Buy, Finding, All };

// One boat that the player can own.
class BoatData : public host::Asset {
public:
    void Describe(host::Fields& field) override;

    Game::ObjectStateData& data() const;

    // EquipBoat saves this text and GetBoatDataByID matches it exactly, so renaming a boat strands
    // a saved choice.
    std::string boatName;
    std::string boatDescribe;
    std::shared_ptr<host::Template> boatObjectManagerPrefab;
    std::shared_ptr<host::Sprite> boatImage;
    std::shared_ptr<Kivro::AudioConfig> sfxMove;

    float boatMaxSpeed = 1;
    float boatSteering = 30;
    float boatSpeedUp = 0.2f;

    BoatMethodOfAcquisition boatMethodOfAcquisition = BoatMethodOfAcquisition::Buy;
    int boatPrice = 1;
    int boatLevelCanUse = 0;
};
