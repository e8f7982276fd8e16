#include "game/boats/BoatController.h"
#include "game/boats/BoatManager.h"
#include "game/boats/BoatObjectManager.h"
#include "game/data/BoatData.h"
#include "game/data/FactoryBoat.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/Physics.h"
#include "support/GameTest.h"

using namespace host;

namespace {

// The floor of a pier or of a hut on stilts, as it stands over the ground or the water.
struct Deck {
    std::string name;
    Shape slab;
};

// Where a boat sets off for a deck, and which way it heads.
struct Approach {
    const Deck* deck;
    Vec3 start;
    Vec3 heading;
};

// Every boat is driven at every pier and stilt hut of the shipped world, from all round, head on and aslant, and kept
// at full throttle once it has run into one.
class PierTest : public GameTest {
protected:
    static constexpr float kRunUp = 8;
    static constexpr float kSpacing = 6;
    static constexpr double kPushing = 4;

    void SetUp() override {
        GameTest::SetUp();
        StartGame();
        constexpr float kSlabHalfThickness = 0.2f;
        for (const Ref<BoxCollider>& box : Scene::FindAll<BoxCollider>()) {
            const std::string& prop = box->GetTransform().Parent()->GetObject().Name();
            const Shape& slab = box->GetShape();
            const bool isFloor = prop.find("Walkway") != std::string::npos || prop.ends_with("Hut");
            if (isFloor && box->GetObject().Name() == "Solid" && slab.size.y < kSlabHalfThickness)
                decks.push_back({prop, slab});
        }
    }

    // Along each edge of each deck, from where the hull has room on the water, aiming at the edge this way.
    std::vector<Approach> ApproachesTo(float aslant, float hullRadius) const {
        std::vector<Approach> approaches;
        for (const Deck& deck : decks) {
            const Vec3 across = deck.slab.rotation * kRight;
            const Vec3 along = deck.slab.rotation * kForward;
            const Vec2 half(deck.slab.size.x, deck.slab.size.z);
            const std::pair<Vec3, Vec3> edges[] = {
                {across, along}, {-across, along}, {along, across}, {-along, across}};
            for (const auto& [outwards, side] : edges) {
                const float reach = std::abs(glm::dot(outwards, across)) > 0.5f ? half.x : half.y;
                const float length = std::abs(glm::dot(outwards, across)) > 0.5f ? half.y : half.x;
                const Vec3 heading = Euler(0, aslant, 0) * Normalized(-Flat(outwards));
                float at = -length;
                while (at <= length) {
                    const Vec3 aim = Flat(deck.slab.center + outwards * reach + side * at);
                    const Vec3 start = aim - heading * kRunUp;
                    if (IsOpenWater(start, hullRadius) && IsClearOf(approaches, start))
                        approaches.push_back({&deck, start, heading});
                    at += kSpacing;
                }
            }
        }
        return approaches;
    }

    // The deck that stands over this point of a boat, if any.
    const Deck* DeckAbove(Vec3 point) const {
        const auto hit = Physics::Raycast(Flat(point) + kUp * 0.5f, kUp, 3, LayerMask::Of(Layer::Named("Default")),
                                          Triggers::Ignore);
        if (!hit) return nullptr;
        const auto deck = std::ranges::find_if(
            decks, [&](const Deck& each) { return IsZero(each.slab.center - hit->collider->GetShape().center); });
        return deck == decks.end() ? nullptr : &*deck;
    }

    static Shape HullOf(SceneObject& boat) {
        return boat.GetTransform().Find("Hull")->GetObject().GetComponent<Collider>()->GetShape();
    }

    // Out of the way of the runs, and gone before they start.
    Shape HullOf(const Template& kind) {
        SceneObject& boat = kind.Instantiate(kUp * 100.0f, Quat(1, 0, 0, 0));
        Shape hull = HullOf(boat);
        boat.Destroy();
        RunFrames(1);
        return hull;
    }

    // Round the hull at the waterline, a little within its side, where nothing may stand over it.
    static std::vector<Vec3> Outline(const Shape& hull) {
        constexpr float kWithin = 0.1f;
        const Vec3 axis = hull.rotation * kUp;
        const Vec3 side = Normalized(glm::cross(kUp, axis));
        const float reach = hull.size.x - kWithin;
        std::vector<Vec3> points{hull.center + axis * (hull.size.y + reach),
                                 hull.center - axis * (hull.size.y + reach)};
        for (const float along : {-1.0f, 0.0f, 1.0f}) {
            for (const float across : {-1.0f, 0.0f, 1.0f}) {
                points.push_back(hull.center + axis * hull.size.y * along + side * reach * across);
            }
        }
        return points;
    }

    std::vector<Deck> decks;

private:
    static Vec3 Flat(Vec3 point) { return {point.x, 0, point.z}; }

    // Room round the hull where it starts: the sea floor well below it and nothing over it.
    static bool IsOpenWater(Vec3 point, float hullRadius) {
        constexpr float kRoom = 0.5f;
        std::array<Collider*, 1> found;
        return Physics::OverlapSphere(point + kUp * 0.4f, hullRadius + kRoom, found,
                                      LayerMask::MetBy(Layer::Named("Boat")), Triggers::Ignore)
            .empty();
    }

    static bool IsClearOf(const std::vector<Approach>& approaches, Vec3 point) {
        return std::ranges::none_of(
            approaches, [&](const Approach& approach) { return glm::distance(approach.start, point) < kSpacing; });
    }
};

TEST_F(PierTest, NoBoatEndsUpBeneathADeck) {
    ASSERT_GE(decks.size(), 17u);
    for (const std::shared_ptr<BoatData>& record : FactoryBoat::boatConfigs()) {
        const Template& kind = *record->boatObjectManagerPrefab;
        const float hullRadius = HullOf(kind).size.x;
        for (const float aslant : {0.0f, 40.0f, -40.0f}) {
            std::vector<std::pair<Approach, Ref<Game::BoatObjectManager>>> boats;
            for (const Approach& approach : ApproachesTo(aslant, hullRadius)) {
                const Ref<Game::BoatObjectManager> boat =
                    kind.Instantiate(approach.start, LookRotation(approach.heading))
                        .GetComponent<Game::BoatObjectManager>();
                boat->Init(*Scene::Find<Game::BoatManager>(), record);
                boats.emplace_back(approach, boat);
            }
            ASSERT_GT(boats.size(), 20u);
            RunSeconds(0.6);  // Until each has grown to its size.
            for (auto& [approach, boat] : boats) {
                boat->TakeDriver(Spawn("name: Driver"));
                boat->GetBoatController()->ControlInputForwardBack(1);
            }
            RunSeconds(kPushing);

            for (auto& [approach, boat] : boats) {
                for (const Vec3& point : Outline(HullOf(boat->GetObject()))) {
                    const Deck* above = DeckAbove(point);
                    EXPECT_FALSE(above) << record->boatName << ", sent at " << approach.deck->name << " from ("
                                        << approach.start.x << ", " << approach.start.z << "), is under " << above->name
                                        << " at (" << point.x << ", " << point.z << ")";
                }
            }
            for (auto& [approach, boat] : boats) boat->GetObject().Destroy();
            RunFrames(2);
        }
    }
}

}  // namespace
