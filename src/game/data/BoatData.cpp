/*
 * Lists the fields of a boat record and links the record to its separately kept state.
 */
#include "game/data/BoatData.h"

#include "game/data/DataBoat.h"
#include "host/content/Assets.h"
#include "host/render/Sprite.h"
#include "host/scene/Template.h"
#include "kivro/audio/AudioConfig.h"

void BoatData::Describe(host::Fields& field) {
    field("boatName", boatName);
    field("boatDescribe", boatDescribe);
    field("boatObjectManagerPrefab", boatObjectManagerPrefab);
    field("boatImage", boatImage);
    field("sfxMove", sfxMove);
    field("boatMaxSpeed", boatMaxSpeed);
    field("boatSteering", boatSteering);
    field("boatSpeedUp", boatSpeedUp);
    field("boatMethodOfAcquisition", boatMethodOfAcquisition);
    field("boatPrice", boatPrice);
    field("boatLevelCanUse", boatLevelCanUse);
}

Game::ObjectStateData& BoatData::data() const {
    // Looked up by name at each call and handed out by reference, so the record holds no copy; a
    // changed boatName asks for another entry.
    return Game::DataBoat::Get(boatName);
}
