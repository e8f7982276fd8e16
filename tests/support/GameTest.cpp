#include "support/GameTest.h"

#include "game/player/Character.h"
#include "host/physics/CharacterMotor.h"
#include "host/ui/Inspection.h"

host::Vec3 GameTest::PlayerPosition() const {
    return player->character->GetTransform().Position();
}

void GameTest::Teleport(host::Vec3 position, float yaw) {
    player->character->motor->SetPose(position, host::Euler(0, yaw, 0));
    RunFrames(3);
}

bool GameTest::IsShowing(std::string_view text) {
    return std::ranges::count(host::InspectCanvas(), text, &host::VisibleElement::text) > 0;
}

void GameTest::Start(const std::string& scene) {
    host::Scene::LoadNow(scene);
    player = host::Scene::Find<Game::Player>();
    RunFrames(3);
}
