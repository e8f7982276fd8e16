#include "playtest/Pilot.h"

#include "game/ads/SuicaseSpawn.h"
#include "game/player/Character.h"
#include "game/player/CharacterCamera.h"
#include "game/player/CharacterControl.h"
#include "game/player/PlayerGUI.h"
#include "game/screens/UIPointerDrag.h"
#include "host/core/Screen.h"
#include "host/input/Input.h"
#include "host/physics/Physics.h"
#include "host/scene/Scene.h"
#include "host/services/AdCard.h"
#include "host/ui/Pointers.h"

namespace playtest {
namespace {

using namespace host;

constexpr int kStickFinger = 1;
constexpr int kLookFinger = 2;
constexpr int kJumpFinger = 3;

Vec3 Level(Vec3 vector) {
    return ProjectOnPlane(vector, kUp);
}

// Whether a person could stand there, as the eye tells a deck or a beach from the sea beside it: what a ray from above
// meets first is ground, as the suitcases count it, not water.
bool HasFootingAt(Vec3 point) {
    constexpr float kRise = 5;
    constexpr float kDepth = 10;
    const auto hit = Physics::Raycast(point + kUp * kRise, -kUp, kDepth, Game::SuicaseSpawn::GroundLayers());
    if (!hit) return false;
    const SceneObject& object = hit->collider->GetObject();
    return object.Tag() != "Water" && object.GetLayer() != Layer::Named("Swim");
}

// The middle of a swimmer's head, a little below its crown, so that the head fits under a hull that the crown touches.
Vec3 HeadOf(const Game::CharacterControl& body) {
    constexpr float kBelowTheCrown = 0.45f;
    return body.DiveReferencePoint->Position() - kUp * kBelowTheCrown;
}

// Whether a head here could rise through the sea's face, with nothing such as a moored boat's hull over it. A head
// out of the sea, or with no sea over it, has nothing to rise through.
bool IsOpenWaterAbove(const Game::CharacterControl& body, Vec3 head) {
    constexpr float kRise = 20;
    // Beyond the face, as far as a head comes out of it.
    constexpr float kOutOfTheSea = 0.5f;
    const auto face = Physics::Raycast(head + kUp * kRise, -kUp, kRise, body.WaterLayer, Triggers::Include);
    if (!face || face->point.y <= head.y) return true;
    std::array<Hit, 1> hit;
    return Physics::SphereCast(head, Pilot::kHeadRadius, kUp, face->point.y - head.y + kOutOfTheSea, hit,
                               Game::SuicaseSpawn::GroundLayers(), Triggers::Ignore)
        .empty();
}

// Every flight of steps up out of the sea below this, depth first.
void CollectSteps(const Transform& parent, std::vector<Ref<Transform>>& steps) {
    for (Transform* child : parent.Children()) {
        if (child->GetObject().Name() == "SwimSteps") steps.emplace_back(child);
        CollectSteps(*child, steps);
    }
}

}  // namespace

Pilot::Pilot(Playtest& game) : _game(game) {
    game.WaitUntil(
        "the game scene", [this] { return bool(_player = Scene::Find<Game::Player>()); }, 20);
    game.Wait(0.2);
}

Vec3 Pilot::Position() const {
    return _player->character->GetTransform().Position();
}

Vec3 Pilot::PositionOf(std::string_view path) {
    const Ref<SceneObject> object = Scene::FindByPath(path);
    if (!object) throw Error("there is no object {}", path);
    return object->GetTransform().Position();
}

void Pilot::Steer(Vec3 direction) {
    if (AdCard::IsUp()) {
        ReleaseStick();
        _game.SitThroughAd();
    }
    if (!_stick) {
        const auto ring = Playtest::Find("Joystick/Ring");
        Playtest::Expect(ring.has_value(), "the joystick to show");
        _stick = ring->rect;
        Input::FingerDown(kStickFinger, _stick->Center());
    }
    const Quat heading = LookRotation(Level(_player->characterCamera->GetTransform().Forward()));
    const Vec3 onScreen = glm::conjugate(heading) * ClampLength(Level(direction), 1);
    Input::FingerMove(kStickFinger, _stick->Center() + Vec2(onScreen.x, onScreen.z) * _stick->size * 0.5f);
}

void Pilot::ReleaseStick() {
    if (std::exchange(_stick, std::nullopt)) Input::FingerUp(kStickFinger);
}

void Pilot::GoTo(Vec3 target, float tolerance, double mostSeconds) {
    Head(target, tolerance, mostSeconds, /*mayEnterTheSea=*/false);
}

void Pilot::SwimTo(Vec3 target, float tolerance, double mostSeconds) {
    Head(target, tolerance, mostSeconds, /*mayEnterTheSea=*/true);
}

bool Pilot::IsSwimming() const {
    return _player->state == Game::Player::PlayerState::Swimming;
}

void Pilot::Head(Vec3 target, float tolerance, double mostSeconds, bool mayEnterTheSea) {
    constexpr float kBrakingDistance = 2;
    constexpr float kLeastPush = 0.2f;
    const bool wasSwimming = IsSwimming();
    const auto steerThere = [&] {
        if (!mayEnterTheSea && !wasSwimming && IsSwimming()) {
            ReleaseStick();
            throw Error("the player fell into the sea at ({:.1f}, {:.1f}) on a walk to ({}, {})", Position().x,
                        Position().z, target.x, target.z);
        }
        const Vec3 way = Level(target - Position());
        if (glm::length(way) <= tolerance) return true;
        Steer(Normalized(way) * std::max(glm::length(way) / kBrakingDistance, kLeastPush));
        return false;
    };
    _game.WaitUntil(fmt::format("the player to reach ({}, {})", target.x, target.z), steerThere, mostSeconds);
    ReleaseStick();
    _game.RunFrame();
}

bool Pilot::WalkRound(Vec3 point, const std::function<bool()>& whenStuck, double mostSeconds) {
    constexpr float kCloseEnough = 1.5f;
    constexpr double kPatience = 0.8;
    constexpr double kSidestep = 0.6;
    // About how far the sidestep goes.
    constexpr float kSidestepMetres = 2;
    Vec3 last = Position();
    double stuck = 0;
    double sidestep = 0;
    float side = 1;
    double walked = 0;
    const bool wasSwimming = IsSwimming();
    while (walked < mostSeconds && (wasSwimming || !IsSwimming())) {
        const Vec3 way = Level(point - Position());
        if (glm::length(way) <= kCloseEnough) {
            ReleaseStick();
            return true;
        }
        const Vec3 ahead = Normalized(way);
        if (sidestep > 0) {
            sidestep -= Playtest::kFrameSeconds;
            Steer(Normalized(glm::cross(kUp, ahead) * side + ahead * 0.3f));
        } else {
            stuck = glm::distance(last, Position()) < 0.05f ? stuck + Playtest::kFrameSeconds : 0;
            last = Position();
            if (stuck > kPatience) {
                ReleaseStick();
                const bool wasHeldUp = whenStuck && whenStuck();
                stuck = 0;
                if (!wasHeldUp) {
                    // To the other side than last time, unless a walker has ground to stand on only on this one.
                    sidestep = kSidestep;
                    const auto footingOn = [&](float way) {
                        return HasFootingAt(Position() + glm::cross(kUp, ahead) * way * kSidestepMetres);
                    };
                    if (IsSwimming() || footingOn(-side) || !footingOn(side)) side = -side;
                }
            }
            Steer(ahead);
        }
        _game.RunFrame();
        walked += Playtest::kFrameSeconds;
    }
    ReleaseStick();
    return false;
}

void Pilot::WalkInto(std::string_view marker, const std::function<bool()>& seeToWhatCameUp, double mostSeconds) {
    const Vec3 centre = PositionOf(marker);
    const std::string ring = fmt::format("{}/ReachZone", marker);
    const auto steerIn = [&] {
        if (!Scene::FindByPath(ring)) return true;
        if (seeToWhatCameUp && seeToWhatCameUp()) return false;
        Steer(Normalized(Level(centre - Position())));
        return false;
    };
    _game.WaitUntil(fmt::format("the player to step into the ring at {}", marker), steerIn, mostSeconds);
    ReleaseStick();
    _game.RunFrame();
}

void Pilot::WalkUpToKeeper(std::string_view stall) {
    constexpr float kTalkingDistance = 4;
    const host::Vec3 keeper = PositionOf(fmt::format("/GullHarbour/Markers/{}Keeper", stall));
    GoTo(PositionOf("/GullHarbour/Markers/Square"));
    LookAt(keeper);
    GoTo(keeper, kTalkingDistance);
}

void Pilot::Look(float yaw, float pitch) {
    constexpr float kCloseEnough = 0.3f;
    // Slower than the look pad's own rate, so that the turn closes in without overshooting.
    constexpr Vec2 kInchesPerDegree{0.008f, 0.016f};

    Vec2 finger = Vec2(Screen::Size()) * Vec2(0.5f, 0.6f);
    // A person drags the view only where nothing lies over it: a screen that is closing still takes a finger until it
    // has gone, and keeps the whole drag.
    const SceneObject& pad = _player->playerGUI->look()->GetObject();
    const auto isPadFree = [&] {
        const CanvasItem* item = FindCanvasItemAt(finger);
        return item && Pointers::Operated(*item->graphic) == &pad;
    };
    _game.WaitUntil("the look pad to take a finger", isPadFree);
    Input::FingerDown(kLookFinger, finger);
    const auto dragThere = [&] {
        const Vec3 angles = _player->characterCamera->GetTransform().EulerAngles();
        const Vec2 turn{DeltaAngle(angles.y, yaw), -DeltaAngle(angles.x, pitch)};
        if (glm::length(turn) <= kCloseEnough) return true;
        finger += turn * kInchesPerDegree * Screen::Dpi();
        Input::FingerMove(kLookFinger, finger);
        return false;
    };
    _game.WaitUntil("the camera to turn", dragThere, 5);
    Input::FingerUp(kLookFinger);
    _game.RunFrame();
}

void Pilot::LookAt(Vec3 target, float pitch) {
    Look(EulerAngles(LookRotation(Level(target - Position()))).y, pitch);
}

void Pilot::HoldJump(bool held) {
    held ? Input::FingerDown(kJumpFinger, Playtest::CenterOf("Jump")) : Input::FingerUp(kJumpFinger);
    _game.RunFrame();
}

void Pilot::ClimbOut() {
    // The steps rise towards the deck, which begins a little beyond their top.
    constexpr float kOffTheFoot = 1.5f;
    constexpr float kOntoTheDeck = 3.5f;
    constexpr double kLeapSeconds = 0.3;
    constexpr double kLandingSeconds = 0.7;
    constexpr int kMostLeaps = 3;
    constexpr float kLeapPush = 0.5f;
    if (!IsSwimming()) return;
    // The way there is clear for a swimmer's head, which passes over a dinghy's side: no pile or deck of a pier, which
    // the swimmer would have to go under, stands in it.
    constexpr float kSwimmingHeight = 1;
    const auto footOf = [&](const Transform& flight) {
        return flight.Position() - Level(flight.Forward()) * kOffTheFoot;
    };
    const auto isInSight = [&](const Ref<Transform>& flight) {
        const Vec3 from{Position().x, kSwimmingHeight, Position().z};
        const Vec3 to = footOf(*flight) * Vec3(1, 0, 1) + kUp * kSwimmingHeight;
        std::array<Hit, 1> hit;
        return Physics::SphereCast(from, kHeadRadius, to - from, glm::length(to - from), hit,
                                   Game::SuicaseSpawn::GroundLayers(), Triggers::Ignore)
            .empty();
    };
    std::vector<Ref<Transform>> steps;
    for (const Transform* root : Scene::Roots()) CollectSteps(*root, steps);
    std::erase_if(steps, [&](const auto& flight) { return !isInSight(flight); });
    const auto nearest = std::ranges::min_element(
        steps, {}, [&](const Ref<Transform>& flight) { return glm::length(Level(flight->Position() - Position())); });
    Playtest::Expect(nearest != steps.end(), "steps in sight to climb out of the sea by");
    const Transform& flight = **nearest;
    const Vec3 foot = footOf(flight);
    const Vec3 deck = flight.Position() + Level(flight.Forward()) * kOntoTheDeck;
    Surface();
    LookAt(foot, kLookingUp);
    SwimTo(foot, 0.8f, 60);
    // Only a leap takes a swimmer up through the surface, and onto the treads; a person who falls short leaps again.
    for (int leap = 0; leap < kMostLeaps && IsSwimming(); ++leap) {
        Surface();
        LookAt(deck, kLookingUp);
        // Half a push: a full one carries the leap across the deck and off its far side.
        Steer(Normalized(Level(deck - Position())) * kLeapPush);
        _game.WaitUntil("the jump button", [] { return Playtest::CanTap("Jump"); });
        HoldJump(true);
        _game.Wait(kLeapSeconds);
        HoldJump(false);
        ReleaseStick();
        _game.Wait(kLandingSeconds);
    }
    Playtest::Expect(!IsSwimming(), "the player to climb out by the steps");
    GoTo(deck, 0.5f, 10);
}

void Pilot::SwimOutFromUnder() {
    // Rings round the head, out to beyond the half-length of a boat moored in the harbour.
    constexpr float kRingStep = 0.5f;
    constexpr float kFarthestRing = 6;
    constexpr int kBearings = 16;
    constexpr float kNearEnough = 0.3f;
    constexpr double kLongestSwim = 10;
    const Game::CharacterControl& body = *_player->characterControl;
    const Vec3 head = HeadOf(body);
    if (IsOpenWaterAbove(body, head)) return;
    // The way to the nearest place with open water above that the head can reach at its depth in a straight line.
    const auto way = [&]() -> std::optional<Vec3> {
        for (float ring = kRingStep; ring <= kFarthestRing; ring += kRingStep) {
            for (int bearing = 0; bearing < kBearings; ++bearing) {
                const float angle = glm::two_pi<float>() * static_cast<float>(bearing) / kBearings;
                const Vec3 there = head + Vec3(std::sin(angle), 0, std::cos(angle)) * ring;
                std::array<Hit, 1> hit;
                const bool isReachable = Physics::SphereCast(head, kHeadRadius, there - head, ring, hit,
                                                             Game::SuicaseSpawn::GroundLayers(), Triggers::Ignore)
                                             .empty();
                if (isReachable && IsOpenWaterAbove(body, there)) return there - head;
            }
        }
        return std::nullopt;
    }();
    Playtest::Expect(way.has_value(), "open water above a swimmer under a hull to swim out to");
    // A level look keeps the swimmer at its depth, clear of the hull, on the way out.
    const Vec3 out = Position() + *way;
    LookAt(out);
    SwimTo(out, kNearEnough, kLongestSwim);
}

void Pilot::Surface() {
    _game.Wait(0.5);
    if (!IsHoldingBreath()) return;
    SwimOutFromUnder();
    HoldJump(true);
    _game.WaitUntil(
        "the player to surface", [] { return !IsHoldingBreath(); }, 5);
    HoldJump(false);
}

}  // namespace playtest
