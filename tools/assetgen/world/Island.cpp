/*
 * Assembles an island from terrain, decks, trails, lights, props and markers, in lists that the
 * exporter reads. Order of calls matters: heights come from the ground and the decks laid so far,
 * and strewn props avoid only what is already there, so piers, trails and fixed props go before
 * Strew. Strewing draws from one shared random source, so an added or changed call also shifts the
 * scatter of later ones. CheckMarkers belongs at the end, when it can judge every marker against
 * the finished island.
 */
#include "assetgen/world/Island.h"

#include <fmt/core.h>

#include <stdexcept>

#include "assetgen/world/Fittings.h"

namespace assetgen {
namespace {

// Used as the node's name in the exported layout, where the waypoint map's spawn path refers to
// it.
constexpr char kPlaces[] = "Markers";
constexpr char kSeaPlaces[] = "SeaMarkers";
constexpr float kBodyRadius = 0.5f;

// A walker's cast, as the game throws it: the tackle of templates/fishing/Tackle.yaml, turned a little to the right
// of the body of templates/people/Islander.yaml, lets the bobber go from its rest, leaning a quarter of the way from
// straight ahead to straight up, at the body's base speed and a drawn one more. It flies as the physics moves it, in
// steps, until it meets the sea's zones or something solid.
constexpr float kTackleTurn = 11;
// In the space of the turned tackle, from the walker's feet.
constexpr Vec3 kBobberRest{0.5f, 2.2f, 0.6f};
constexpr float kBobberRadius = 0.15f;
constexpr float kThrowLean = 0.75f;
constexpr float kBaseThrow = 2.5f;
// The least and the greatest speed added to the base, so throws range from 9.5 to 14.5.
constexpr Vec2 kDrawnThrow{7, 12};
constexpr float kPhysicsStep = 0.02f;
constexpr Vec3 kGravity{0, -9.81f, 0};
// The top of the sea's fishing zones, just above the surface.
constexpr float kZonesTop = 0.02f;
// The proof tries throws from the weakest to the strongest in so many steps, each turned this far either way as well:
// a walker faces its spot's way but may stop a little off it, and a spot should pass with room to spare.
constexpr int kThrowSteps = 20;
constexpr float kTurnLeeway = 3;
// A float on the sea, clear of the shallows at a beach's foot.
constexpr float kOpenWaterDepth = 0.3f;

// Whether a ball of this radius at this point overlaps a solid of the placement, whose inverse matrix is given; a
// body's is round its waist.
bool Meets(const Placement& placement, const Mat4& toLocal, Vec3 centre, float radius) {
    // The ball's centre is taken into the prop's space and then into the box's, by undoing its
    // pitch. Growing the box by the radius reduces the test to a point in a box; it is slightly
    // strict at the corners, and mere touching does not count. The radius is divided by the scale
    // because local lengths are unscaled: 0.5 at scale 2 becomes 0.25.
    const Vec3 local = toLocal * glm::vec4(centre, 1);
    return std::ranges::any_of(placement.prop.solids, [&](const Solid& solid) {
        const Vec3 reach = solid.size / 2.0f + radius / placement.scale;
        return glm::all(glm::lessThan(glm::abs(Euler({-solid.pitch, 0, 0}) * (local - solid.centre)), reach));
    });
}

// The ball spans 0.5 to 1.5 above the feet, so a level solid that rises no more than 0.5 above
// them does not block.
bool Blocks(const Placement& placement, Vec3 feet) {
    return Meets(placement, glm::inverse(placement.Matrix()), feet + kUp, kBodyRadius);
}

}  // namespace

Island::Island(std::string name, Vec3 origin, Landform form, Soil soil, std::vector<District> districts)
    : name(std::move(name)), origin(origin), terrain(std::move(form)), soil(soil), districts(std::move(districts)) {}

// Lays a walkway and records its deck, which is what lets Footing put later things on top of it.
// The two ends must differ, since Footing divides by the squared length.
void Island::AddPier(Vec2 from, Vec2 to, float width) {
    // An end that is on land comes down to meet it.
    const auto end = [&](Vec2 at) {
        return Raised(at, terrain.Inland(at) > 0 ? terrain.Height(at) + 0.12f : kDeckHeight);
    };
    const Deck deck{end(from), end(to), width};
    // The piles go 1 deeper than the lowest of three ground heights, at both ends and the middle.
    // With the lowest at -3 they reach kDeckHeight + 4 down. A hollow between those points is not
    // seen.
    const float depth =
        kDeckHeight + 1 - std::min({terrain.Height(from), terrain.Height(to), terrain.Height((from + to) / 2.0f)});
    // Walkways differ in shape, so each needs a name of its own, or their exported files would
    // overwrite one another.
    const std::string propName = fmt::format("{}Walkway{}", name, _decks.size() + 1);
    PlaceAtHeight(Walkway(propName, glm::distance(from, to), width, deck.to.y - deck.from.y, depth), deck.from,
                  YawOf(to - from));
    _decks.push_back(deck);
}

void Island::AddSwimSteps(Vec2 from, Vec2 to, float width, float along, int side) {
    constexpr float kRun = 1.7f;  // Less than the flight's, so that its top tread sits under the deck's edge.
    const Vec2 ahead = glm::normalize(to - from);
    // `side` must be 1 or -1, as it also scales the offset. For a pier along +z, 1 gives +x. The
    // flight starts out in the water and faces back to the deck.
    const Vec2 outwards = Vec2(ahead.y, -ahead.x) * static_cast<float>(side);
    Place(SwimSteps(kDeckHeight), from + ahead * along + outwards * (width / 2 + kRun), YawOf(-outwards));
}

void Island::AddTrail(const Outline& through, float width) {
    trails.push_back({Smoothed(through), width});
}

// Records the light and then works out anew the alpha of all planks placed so far. Planks placed
// afterwards are not touched until another light is added, so piers come first.
void Island::AddLight(const Prop& prop, Vec2 at) {
    lights.push_back(at);
    for (Placement& placement : placements) {
        for (Triangle& face : placement.prop.mesh.triangles) {
            if (face.material != kPlanks) continue;
            for (Vertex& corner : face.corners) {
                corner.colour.a = UnlitShare(Flat(placement.Matrix() * glm::vec4(corner.position, 1)));
            }
        }
    }
    Place(prop, at);
}

void Island::AddFence(Vec2 from, Vec2 to) {
    const Vec2 step = glm::normalize(to - from) * kFenceLength;
    // Rounds to whole pieces, so the fence may miss its end by up to half a piece: 10 m gets 3
    // pieces and stops 1 short, 11 m gets 4 and runs 1 over. Under 1.5 m there is none.
    for (int piece = 0; piece < std::lround(glm::distance(from, to) / kFenceLength); ++piece) {
        // A piece's origin is its middle, hence the half step; it runs along x while a yaw points
        // along z, hence the 90.
        Place(Fence(), from + step * (piece + 0.5f), YawOf(step) + 90);
    }
}

void Island::AddStall(Trade trade, Vec2 at, float yaw) {
    const Prop stall = Stall(trade);
    Place(stall, at, yaw);
    // The keeper's spot is turned with the stall, so that it stays in front whatever the yaw.
    Mark(stall.name + "Keeper", at + Flat(Euler({0, yaw, 0}) * kKeeperSpot), yaw);
}

void Island::AddLandmark(const Prop& prop, Vec2 at, float yaw) {
    Place(prop, at, yaw);
    // Place has just added the prop at the back. The flag keeps it out of the districts on export,
    // and so free of their draw distance.
    placements.back().isLandmark = true;
}

void Island::Place(const Prop& prop, Vec2 at, float yaw, float scale) {
    const Vec3 footing = Footing(at);
    // A floating prop is lifted to the surface only where the footing is below it; on land or on a
    // deck it stands like any other.
    placements.push_back({prop, prop.floats && footing.y < 0 ? Raised(at, 0) : footing, yaw, scale});
}

void Island::PlaceAtHeight(const Prop& prop, Vec3 position, float yaw) {
    placements.push_back({prop, position, yaw});
}

// Throws random points at a circle and keeps those that fit. The cap of 400 tries for each prop
// wanted ends the search when the space is full, so fewer than `count` may be placed. `kinds` must
// not be empty, because its size is a divisor.
void Island::Strew(const std::vector<Prop>& kinds, const Spread& spread) {
    constexpr float kLeastLevel = 0.86f;
    int placed = 0;
    for (int attempt = 0; attempt < 400 * spread.count && placed < spread.count; ++attempt) {
        const Vec2 at = spread.centre + Flat(_random.Offset(Vec3(spread.radius)));
        const float inland = terrain.Inland(at);
        if (glm::distance(at, spread.centre) > spread.radius || inland < spread.inland.x || inland > spread.inland.y)
            continue;
        // Kinds rotate with the props placed, not with the tries, so they stay balanced: 10 props
        // of 3 kinds come out as 4, 3 and 3.
        const Prop& prop = kinds[placed % kinds.size()];
        const float scale = _random.Range(spread.scale.x, spread.scale.y);
        // The scale is drawn before this test because the room needed depends on it. A normal's y
        // of 0.86 allows slopes up to about 31 degrees.
        if (!HasRoom(at, prop.radius * scale) || terrain.Normal(at).y < kLeastLevel) continue;
        Place(prop, at, _random.Range(0, 360), scale);
        ++placed;
    }
}

void Island::Mark(std::string markerName, Vec2 at, float yaw) {
    markers.push_back({kPlaces, std::move(markerName), Footing(at), yaw});
}

void Island::MarkAtSea(std::string markerName, Vec2 at, float yaw) {
    // Set on the surface, as Footing would give the sea floor here.
    markers.push_back({kSeaPlaces, std::move(markerName), Raised(at, 0), yaw});
}

void Island::AddAnglerStart(Vec2 at) {
    AddNumberedMarker(kAnglerStarts, "Start", at, YawOf(terrain.Seaward(at)));
}

void Island::AddFishingSpot(Vec2 at, float yaw) {
    AddNumberedMarker(kFishingSpots, "Spot", at, yaw);
}

void Island::AddShoreFishingSpot(Vec2 near) {
    constexpr float kFromWater = 2;
    // Each step closes the remaining distance to 2 m inland: from 10 it moves 8 towards the sea,
    // from 3 out at sea it moves 5 back. It repeats because the direction to the sea changes along
    // a curved shore.
    for (int step = 0; step < 4; ++step) near += terrain.Seaward(near) * (terrain.Inland(near) - kFromWater);
    AddFishingSpot(near, YawOf(terrain.Seaward(near)));
}

// Rises smoothly from 0.1 at a light to 1 at 7 m or more, with 0.55 halfway. Without lights it is
// 1.
float Island::UnlitShare(Vec2 at) const {
    constexpr float kLightReach = 7;
    float nearest = kLightReach;
    for (Vec2 light : lights) nearest = std::min(nearest, glm::distance(at, light));
    return 0.1f + 0.9f * glm::smoothstep(0.0f, kLightReach, nearest);
}

// Throws on the first marker that breaks a rule, with the island, group and marker in the message.
void Island::CheckMarkers() const {
    const std::vector<Obstacle> obstacles = Obstacles();
    for (const Marker& marker : markers) {
        const auto require = [&](bool holds, std::string_view fault) {
            if (!holds) throw std::runtime_error(fmt::format("{}/{}/{} {}", name, marker.group, marker.name, fault));
        };
        const Vec2 at = Flat(marker.position);
        // A sea marker is judged by the ground beneath it, the others by their own height, so one
        // on a deck over water passes.
        require(marker.group == kSeaPlaces ? terrain.Height(at) < 0 : marker.position.y > 0,
                "is on the wrong side of the shore");
        require(
            std::ranges::none_of(placements, [&](const Placement& other) { return Blocks(other, marker.position); }),
            "is inside a prop");
        if (marker.group != kFishingSpots) continue;
        // Three directions with 21 speeds each make 63 casts for a spot, and one bad landing fails
        // it.
        for (const float turn : {-kTurnLeeway, 0.0f, kTurnLeeway}) {
            for (int step = 0; step <= kThrowSteps; ++step) {
                const float share = static_cast<float>(step) / kThrowSteps;
                const float speed = kBaseThrow + glm::mix(kDrawnThrow.x, kDrawnThrow.y, share);
                const CastEnd end = Cast(obstacles, marker.position, marker.yaw + turn, speed);
                if (end.what.empty()) continue;
                require(false, fmt::format("casts onto {} at ({:.1f}, {:.1f}), thrown at {:.2f} and turned {}°",
                                           end.what, end.where.x, end.where.z, speed, turn));
            }
        }
    }
}

// Works out once what the many casts need: each prop's inverse matrix and a radius round its
// origin that holds all its solids. Props without solids are left out. The entries point into
// `placements`, so nothing may be placed while they are in use.
std::vector<Island::Obstacle> Island::Obstacles() const {
    std::vector<Obstacle> obstacles;
    for (const Placement& placement : placements) {
        float bound = 0;
        for (const Solid& solid : placement.prop.solids) {
            bound = std::max(bound, glm::length(solid.centre) + glm::length(solid.size) / 2);
        }
        if (bound > 0) obstacles.push_back({&placement, glm::inverse(placement.Matrix()), bound * placement.scale});
    }
    return obstacles;
}

Island::CastEnd Island::Cast(const std::vector<Obstacle>& obstacles, Vec3 feet, float yaw, float speed) const {
    const Quat tackle = Euler({0, yaw + kTackleTurn, 0});
    Vec3 bobber = feet + tackle * kBobberRest;
    // Three parts forward to one part up, which is about 18 degrees above the horizon.
    Vec3 velocity = glm::normalize(glm::mix(kUp, tackle * kForward, kThrowLean)) * speed;
    // Each step is looked at in short pieces, which nothing thinner than a lamp's post slips between.
    constexpr int kPieces = 4;
    // The loop needs no limit: gravity brings the bobber down until one of the returns is reached.
    for (;;) {
        velocity += kGravity * kPhysicsStep;
        for (int piece = 0; piece < kPieces; ++piece) {
            // At 14.5 a piece is about 0.07 long, less than half the bobber's radius.
            bobber += velocity * (kPhysicsStep / kPieces);
            const Vec2 at = Flat(bobber);
            const float footing = Footing(at).y;
            // Footing knows only the top of a deck, so a bobber that passes beneath one also
            // counts as having hit it.
            if (footing >= bobber.y - kBobberRadius) {
                return {footing > terrain.Height(at) ? "a deck" : "the ground", bobber};
            }
            for (const Obstacle& obstacle : obstacles) {
                // A cheap distance test that spares most props the matrix work.
                const bool isNear =
                    glm::distance(bobber, obstacle.placement->position) < obstacle.bound + kBobberRadius;
                if (isNear && Meets(*obstacle.placement, obstacle.toLocal, bobber, kBobberRadius)) {
                    return {obstacle.placement->prop.name, bobber};
                }
            }
            // Checked last, so that ground and props win over water. An empty name means open
            // water, which the caller takes as success.
            if (bobber.y - kBobberRadius <= kZonesTop) {
                return {terrain.Height(at) > -kOpenWaterDepth ? "the shallows" : "", bobber};
            }
        }
    }
}

// Gives the highest of the ground and the decks that cover the point; over open sea that is the
// sea floor, below 0.
Vec3 Island::Footing(Vec2 at) const {
    float height = terrain.Height(at);
    for (const Deck& deck : _decks) {
        const Vec2 along = Flat(deck.to - deck.from);
        // How far along the deck the point lies, 0 at its start and 1 at its end. The same share
        // gives the height of a sloping deck; points beyond either end do not count.
        const float share = glm::dot(at - Flat(deck.from), along) / glm::dot(along, along);
        const Vec3 middle = glm::mix(deck.from, deck.to, share);
        if (share >= 0 && share <= 1 && glm::distance(at, Flat(middle)) <= deck.width / 2)
            height = std::max(height, middle.y);
    }
    return Raised(at, height);
}

// Measures between centres, less the prop's radius and what the other thing needs.
bool Island::HasRoom(Vec2 at, float radius) const {
    constexpr float kElbowRoom = 2.5f;
    const auto within = [&](Vec3 position, float reach) { return glm::distance(at, Flat(position)) < radius + reach; };
    return std::ranges::none_of(lights, [&](Vec2 light) { return within(Raised(light, 0), 2); }) &&
           std::ranges::none_of(
               placements,
               [&](const Placement& other) { return within(other.position, other.prop.radius * other.scale); }) &&
           std::ranges::none_of(markers, [&](const Marker& marker) { return within(marker.position, kElbowRoom); }) &&
           std::ranges::none_of(
               trails, [&](const Trail& trail) { return DistanceToLine(at, trail.line) < radius + trail.width / 2; }) &&
           std::ranges::none_of(_decks, [&](const Deck& deck) {
               // The full width, not half, leaves a free strip beside the deck: for a width of 3,
               // a prop of radius 1 stays 4 from the middle line.
               return DistanceToLine(at, {Flat(deck.from), Flat(deck.to)}) < radius + deck.width;
           });
}

void Island::AddNumberedMarker(const std::string& group, const std::string& stem, Vec2 at, float yaw) {
    // Counted within the group before the new one is added, so numbers run from 1 in the order of
    // the calls.
    const auto number = std::ranges::count(markers, group, &Marker::group) + 1;
    markers.push_back({group, fmt::format("{}{}", stem, number), Footing(at), yaw});
}

}  // namespace assetgen
