/*
 * Walks one player through the settings, the shops, the bag and the bestiary, taking pictures
 * along the way, and repeats the round for each language the localization lists. Each step begins
 * with no panel open and closes what it opened, so the next can tap the main buttons or walk to a
 * stall. Two scenarios run this same tour and differ only in how the save is prepared, which is
 * why steps that need fish or cards check for them first.
 */
#include <algorithm>
#include <span>

#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/FactoryBait.h"
#include "game/data/FactoryBoat.h"
#include "game/data/FactoryFish.h"
#include "game/data/FactoryRod.h"
#include "game/data/ObjectStateData.h"
#include "host/content/Localization.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"

namespace playtest {
namespace {

using namespace host;
using namespace Game;

constexpr double kTransitionSeconds = 0.4;
constexpr double kGreetingSeconds = 3;

// Pictures every screen, in every language.
class Tour {
public:
    explicit Tour(Playtest& game) : _game(game), _pilot(game) {}

    void Play() {
        for (const std::string& language : Localization::Languages()) {
            ChooseLanguage(language);
            ShowMarket();
            ShowShops();
            ShowBag();
            ShowBestiary();
        }
    }

private:
    void Tap(std::string_view name) {
        _game.TapWhenReady(name);
        _game.Wait(kTransitionSeconds);
    }

    // The first two characters of the current language lead the name, which keeps one screen's
    // pictures apart as long as no two languages begin alike.
    void Shot(std::string_view name) {
        _game.Shot(fmt::format("{}-{}", Localization::CurrentLanguage().substr(0, 2), name));
    }

    // Fails the run if a panel's close button is still there after the wait, so a stuck screen is
    // caught here and not in the step that follows.
    void Close(Key key = Key::Escape) {
        _game.PressKey(key);
        _game.Wait(kTransitionSeconds);
        Playtest::Expect(!Playtest::Find("Panel/Close"), "the screen to have closed");
    }

    void ChooseLanguage(const std::string& language) {
        Tap("Main/Settings");
        Tap("Language/Picker");
        Shot("languages");
        Tap(language);
        Playtest::Expect(Localization::CurrentLanguage() == language, "the chosen language to be in use");
        Shot("settings");
        Close();
        Shot("hud");
    }

    // Leaves the shop open; the caller has to close it.
    void EnterShop(std::string_view stall) {
        _pilot.WalkUpToKeeper(stall);
        Tap("Talk");
        _game.Wait(kGreetingSeconds);
        Shot(fmt::format("{}-greeting", stall));
        Tap("OpenShop");
        Shot(stall);
    }

    void ShowMarket() {
        EnterShop("FishMarket");
        Tap("PickAll");
        // With an empty catch there is nothing picked to show, so this picture is skipped.
        if (!DataFishing::fishCought().empty()) Shot("FishMarket-picked");
        Close();
    }

    void ShowShops() {
        EnterShop("TackleShop");
        Tap("Tabs/Bait");
        Shot("TackleShop-bait");
        Close();
        EnterShop("Boatyard");
        Close();
    }

    void ShowBag() {
        Tap("Main/Bag");
        for (const auto& [tab, card] :
             {std::pair("Rods", "Rod"), {"Fish", "Fish"}, {"Bait", "Bait"}, {"Boats", "Boat"}}) {
            Tap(fmt::format("Tabs/{}", tab));
            // A tab may have no card to tap, and then the tab is pictured as it stands.
            if (const std::string path = fmt::format("Content/{}", card); Playtest::CanTap(path)) Tap(path);
            Shot(fmt::format("bag-{}", card));
        }
        Close(Key::B);
        // The rod, taken out and put away, replaces the fish that was picked.
        Tap("Slots/Rod");
        Shot("fishing");
        Tap("Slots/Rod");
    }

    void ShowBestiary() {
        Tap("Main/Bestiary");
        Shot("bestiary");
        Tap("Tabs/EmberShoals");
        Shot("bestiary-zone");
        Close();
    }

    Playtest& _game;
    Pilot _pilot;
};

// A player far into the game, who still has some things to buy and to discover.
void PrepareVeteran() {
    GiveTheRod();
    DataPlayer::cash() = 12'450;
    for (const auto& rod : FactoryRod::fishingRodConfig()) {
        if (rod->rality != RodRarity::Uncommon) rod->data().Unlock();
    }
    const std::span boats(FactoryBoat::boatConfigs());
    for (const auto& boat : boats.first(std::min<size_t>(2, boats.size()))) boat->data().Unlock();
    const std::span baits(FactoryBait::baitConfigs());
    // Skips the first bait in the list and gives 15 of each of the others; the min keeps the
    // offset valid for an empty list.
    for (const auto& bait : baits.subspan(std::min<size_t>(1, baits.size()))) DataPlayer::baits()[bait->bait] = 15;
    DataPlayer::currentBaitData() = Bait::Worm;
    DataPlayer::currentBoatData() = FactoryBoat::boatConfigs().front()->boatName;

    const auto& table = FactoryFish::fishConfigs();
    for (size_t index = 0; index < table.size(); ++index) {
        const FishData& species = *table[index];
        const float weight = species.weightMax;
        // Of each four species in a row, the third stays undiscovered and the fourth is also put
        // in the bag: with eight species, indexes 2 and 6 are unknown, while 3 and 7 are carried
        // at their greatest weight.
        if (index % 4 != 2) DataFishing::discoveredFish()[species.fishName] = weight;
        if (index % 4 != 3) continue;
        DataFishing::fishCought().push_back(
            {species.fishName, species.size, species.rality, weight, weight * species.pircePerWeight});
    }
}

void ShowScreens(Playtest& game) {
    Tour(game).Play();
}

const Scenario kScreens("screens", ShowScreens, {.prepare = PrepareVeteran});
const Scenario kEmptyScreens("screens-empty", ShowScreens, {.prepare = GiveTheRod});

}  // namespace
}  // namespace playtest
