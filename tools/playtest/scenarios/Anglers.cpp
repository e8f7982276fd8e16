#include <map>
#include <set>
#include <span>

#include "game/anglers/AIFishingController.h"
#include "game/anglers/AIManager.h"
#include "game/anglers/AINavmesh.h"
#include "game/data/Events.h"
#include "game/fishing/FishingLine.h"
#include "game/fishing/FishingRodTarget.h"
#include "host/services/AdCard.h"
#include "host/ui/WorldText.h"
#include "kivro/core/StaticBus.h"
#include "playtest/Angler.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"

namespace playtest {
namespace {

using Game::AINavmesh;
using Game::AIType;
using host::Ref;
using host::Vec3;

// Takes notes on every angler, frame by frame.
class AnglerWatch : public host::Component {
public:
    std::set<AIType> kindsSeen;
    std::set<AIType> kindsThatCaught;
    int remarks = 0;
    int reactions = 0;
    int departures = 0;
    double longestStuck = 0;
    int mostCastsOntoLand = 0;
    // From a rod's tip to its bobber, and the times that a line was shown with its bobber put away.
    float longestLine = 0;
    int loneLines = 0;
    // Who has most recently begun to show a fish, and to react.
    Ref<AINavmesh> lastCatcher;
    Ref<AINavmesh> lastReactor;
    // Legendary catches or rarer by the others, and what was wrong with the reactions to one, if anything was.
    int bigCatches = 0;
    std::string wrongReaction;

private:
    struct Notes {
        Ref<AINavmesh> angler;
        Vec3 position;
        double movedAt = 0;
        float labelAlpha = 0;
        int castsOntoLand = 0;
    };

    // The manager was there before the watch, and so hears of a catch first: the reactions that it makes come just
    // before the watch hears of the catch that they are to.
    void OnFirstFrame() override {
        Kivro::StaticBus<Game::Event_AI_CatchBigFish>::Subscribe(this, &AnglerWatch::JudgeReactions);
    }

    // Each big catch makes the two or three others nearest to its angler exclaim, and nobody else, and each of them
    // shows it. A label that already showed that exclamation shows it again from the start, which looks the same, so
    // the reactions are heard rather than read.
    void JudgeReactions(const Game::Event_AI_CatchBigFish& event) {
        std::vector<Ref<AINavmesh>> reactors = std::exchange(_heard, {});
        if (!event.Ai) return;
        ++bigCatches;
        const Vec3 catcher = event.Ai->Position();
        std::vector<Ref<AINavmesh>> others;
        for (const Ref<AINavmesh>& angler : GetComponent<Game::AIManager>()->Anglers()) {
            if (!angler || &angler->GetTransform() == event.Ai.Get()) continue;
            others.push_back(angler);
            // One that came in this frame is not listened to yet. It has shown no exclamation before, so one that
            // shows is its reaction.
            if (!_notes.contains(angler->GetObject().InstanceId()) && IsExclaiming(*angler)) reactors.push_back(angler);
        }
        // In the manager's order where two stand as far off, as it chooses.
        std::ranges::stable_sort(
            others, {}, [&](const auto& angler) { return glm::distance(angler->GetTransform().Position(), catcher); });

        const auto nearest = std::span(others).first(std::min(reactors.size(), others.size()));
        const bool nearestFirst = std::ranges::all_of(
            reactors, [&](const auto& reactor) { return std::ranges::count(nearest, reactor) == 1; });
        const bool isCountRight = reactors.size() >= std::min<size_t>(2, others.size()) &&
                                  reactors.size() <= std::min<size_t>(3, others.size());
        if (!isCountRight || !nearestFirst) {
            Fault(fmt::format("{} of {} others reacted to a big catch, {}", reactors.size(), others.size(),
                              nearestFirst ? "the nearest" : "not the nearest"));
        }
        if (!std::ranges::all_of(reactors, [](const auto& reactor) { return IsExclaiming(*reactor); })) {
            Fault("one who reacted showed no exclamation");
        }
    }

    static bool IsExclaiming(const AINavmesh& angler) {
        const host::WorldText& label = *angler.GetComponentInChildren<host::WorldText>();
        return label.GetText().find(' ') != std::string::npos && label.GetColor().a >= 1;
    }

    void Fault(std::string fault) {
        if (wrongReaction.empty()) wrongReaction = std::move(fault);
    }

    void OnLateFrame() override {
        if (!_heard.empty()) Fault(fmt::format("{} reacted to no big catch", _heard.size()));
        _heard.clear();
        departures += static_cast<int>(std::erase_if(_notes, [](const auto& entry) { return !entry.second.angler; }));
        for (const Ref<AINavmesh>& angler : GetComponent<Game::AIManager>()->Anglers()) {
            if (!angler) continue;
            Notes& notes = _notes[angler->GetObject().InstanceId()];
            if (!notes.angler) Meet(*angler, notes);
            WatchFeet(*angler, notes);
            WatchLabel(*angler, notes);
            WatchLine(*angler);
        }
    }

    void Meet(AINavmesh& angler, Notes& notes) {
        notes.angler = angler;
        notes.movedAt = host::Time::Now();
        kindsSeen.insert(angler.type());
        angler.aiFishing()->Bobber().firstContact.Add(*this, [this, &notes](bool isInWater, auto) {
            notes.castsOntoLand = isInWater ? 0 : notes.castsOntoLand + 1;
            mostCastsOntoLand = std::max(mostCastsOntoLand, notes.castsOntoLand);
        });
        angler.eventReaction.Add(*this, [this, reactor = Ref<AINavmesh>(angler)] {
            _heard.push_back(reactor);
            ++reactions;
            lastReactor = reactor;
        });
    }

    void WatchFeet(const AINavmesh& angler, Notes& notes) {
        const Vec3 position = angler.GetTransform().Position();
        if (angler.CurrentState() != AINavmesh::State::Chase || glm::distance(position, notes.position) > 1) {
            notes.position = position;
            notes.movedAt = host::Time::Now();
        }
        longestStuck = std::max(longestStuck, host::Time::Now() - notes.movedAt);
    }

    // A remark is one word, and an exclamation, which is heard as such, a sentence.
    void WatchLabel(AINavmesh& angler, Notes& notes) {
        const host::WorldText& label = *angler.GetComponentInChildren<host::WorldText>();
        if (std::exchange(notes.labelAlpha, label.GetColor().a) >= label.GetColor().a) return;
        if (label.GetText().find(' ') != std::string::npos) return;
        ++remarks;
        kindsThatCaught.insert(angler.type());
        lastCatcher = angler;
    }

    void WatchLine(const AINavmesh& angler) {
        const Game::FishingLine& line = *angler.GetComponentInChildren<Game::FishingLine>(host::Include::Inactive);
        if (!line.GetObject().IsActive() || !line.rodLowestPoint) return;
        const host::SceneObject& bobber = line.endPoint->GetObject();
        if (!bobber.IsActive()) ++loneLines;
        longestLine = std::max(longestLine, glm::distance(line.rodLowestPoint->Position(), line.endPoint->Position()));
    }

    std::map<int, Notes> _notes;
    // Reactions heard since the last big catch.
    std::vector<Ref<AINavmesh>> _heard;
};

// Ten minutes on the pier: strolling, casting now and then, and watching the others.
class HarbourWatch {
public:
    explicit HarbourWatch(Playtest& game)
        : _game(game),
          _pilot(game),
          _angler(game),
          _manager(*host::Scene::Find<Game::AIManager>()),
          _watch(_manager.GetObject().AddComponent<AnglerWatch>()) {}

    // A big catch is rare, so the watch goes on past its ten minutes until one has come. The others land a Legendary
    // or rarer some three times in ten minutes, so that one watch in twenty needs longer; at that rate the longest
    // watch, of 45 minutes, goes without one about once in a million times.
    void Play() {
        constexpr double kSeconds = 600;
        constexpr double kMostSeconds = 2700;
        const double start = host::Time::Now();
        const auto isWatching = [&] {
            const double watched = host::Time::Now() - start;
            return watched < kSeconds || (_watch.bigCatches == 0 && watched < kMostSeconds);
        };
        while (isWatching()) {
            _pilot.GoTo(Pilot::PositionOf("/GullHarbour/Markers/PierEnd"));
            _pilot.Look(0);
            _angler.CatchFish();
            LookAround(60);
            _pilot.GoTo(Pilot::PositionOf("/GullHarbour/Markers/Spawn"));
            LookAround(20);
        }
        Judge();
    }

private:
    void LookAround(double seconds) {
        for (const double end = host::Time::Now() + seconds; host::Time::Now() < end; _game.Wait(0.25)) {
            PictureOnce("remark", std::exchange(_watch.lastCatcher, nullptr));
            PictureOnce("reaction", std::exchange(_watch.lastReactor, nullptr));
            for (const Ref<AINavmesh>& other : std::vector(_manager.Anglers())) {
                if (!other) continue;
                const bool isParading = other->type() == AIType::SmartShowFish;
                if (isParading || other->aiFishing()->Bobber().GetObject().IsActive()) {
                    PictureOnce(std::string(host::EnumName(other->type())), other);
                }
            }
        }
    }

    void PictureOnce(const std::string& name, Ref<AINavmesh> subject) {
        if (!subject || host::AdCard::IsUp()) return;
        const Vec3 position = subject->GetTransform().Position();
        // Boats keep further off than the walkers' farthest spots.
        const float reach = subject->type() == AIType::Boat ? 90 : 25;
        if (glm::distance(position, _pilot.Position()) > reach || !_pictured.insert(name).second) return;
        _pilot.LookAt(position + (host::kRight + host::kForward) * 2.0f, 8);
        _game.Shot(name);
    }

    void Judge() {
        _game.report.Set("remarks", _watch.remarks);
        _game.report.Set("reactions", _watch.reactions);
        _game.report.Set("bigCatches", _watch.bigCatches);
        _game.report.Set("departures", _watch.departures);
        _game.report.Set("longestLine", _watch.longestLine);
        Playtest::Expect(_watch.kindsSeen.size() == 4, "all four kinds of angler");
        Playtest::Expect(_watch.kindsThatCaught == std::set{AIType::Normal, AIType::Smart, AIType::Boat},
                         "catches by the three kinds that fish");
        Playtest::Expect(_watch.bigCatches > 0, "a big catch by another angler");
        Playtest::Expect(_watch.wrongReaction.empty(),
                         fmt::format("the nearest two or three to react to a big catch, but {}", _watch.wrongReaction));
        Playtest::Expect(_watch.reactions > 0, "a reaction to a big catch");
        Playtest::Expect(_watch.departures > 0, "anglers to leave");
        Playtest::Expect(_watch.longestStuck < 5, "nobody to get stuck");
        Playtest::Expect(_watch.mostCastsOntoLand < 4, "nobody to keep casting onto land");
        // The longest cast, and a dart, come to some 22 units.
        Playtest::Expect(_watch.longestLine < 25 && _watch.loneLines == 0, "lines to run from rod tips to bobbers");
    }

    Playtest& _game;
    Pilot _pilot;
    Angler _angler;
    Game::AIManager& _manager;
    AnglerWatch& _watch;
    std::set<std::string> _pictured;
};

const Scenario kAnglers("anglers", [](Playtest& game) { HarbourWatch(game).Play(); }, {.prepare = GiveTheRod});

}  // namespace
}  // namespace playtest
