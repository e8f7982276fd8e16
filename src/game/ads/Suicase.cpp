/*
 * Places the suitcase on the nearer of the surfaces above and below it, then waits for the
 * player's body to enter its trigger.
 */
#include "game/ads/Suicase.h"

#include "game/player/Character.h"
#include "host/physics/Physics.h"
#include "kivro/view/ViewHelper.h"

namespace Game {

using namespace host;

void Suicase::SnapToGround() {
    Transform& transform = GetTransform();
    const Vec3 position = transform.Position();
    // Each ray starts one unit behind the position, so a surface right at the suitcase is still
    // hit.
    const auto below = Physics::Raycast(position + kUp, -kUp, kSnapReach, LayerMask::All(), Triggers::Ignore);
    const auto above = Physics::Raycast(position - kUp, kUp, kSnapReach, LayerMask::All(), Triggers::Ignore);
    if (!below && !above) {
        Log::Warning("Không tìm thấy mặt phẳng bên trên hoặc bên dưới để snap.");
        return;
    }
    // On equal distances, the surface above wins.
    float height = above ? above->point.y : below->point.y;
    // At height 10 with surfaces at 8 and 11, the distances are 2 and 1, so 11 stays.
    if (above && below && std::abs(below->point.y - position.y) < std::abs(above->point.y - position.y)) {
        height = below->point.y;
    }
    transform.SetPosition({position.x, height, position.z});
}

void Suicase::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() != "Player") return;
    // The tag alone is not enough: the collider must also carry a Character marked as the player.
    const Ref<Character> body = other.GetComponent<Character>();
    if (!body || !body->isPlayer) return;
    Kivro::ViewHelper::PushAsync(view);
    GetObject().Destroy();
}

}  // namespace Game
