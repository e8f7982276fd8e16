/*
 * Clears away whatever holds the screen, in a fixed order: the lesson first, then the free buffs,
 * then any view left on top of the view container. Each stage looks at the game's singletons and
 * the canvas anew, since the one before may have changed them. The loops are bounded, and closing
 * ends with a check that no screen is left.
 */
#include "playtest/Unblocker.h"

#include "game/data/DataAds.h"
#include "game/screens/TreasureChestView.h"
#include "game/tutorial/TutorialChain.h"
#include "game/tutorial/TutorialManager.h"
#include "host/input/Input.h"
#include "host/scene/Scene.h"
#include "host/ui/RectTransform.h"
#include "kivro/view/ViewContainer.h"

namespace playtest {
namespace {

using host::Key;

constexpr int kLessonFinger = 7;

}  // namespace

void Unblocker::FollowLesson() {
    const Game::TutorialManager& tutorial = *Game::TutorialManager::instance();
    // Both are needed, as a step can be current while it has no open target to press.
    const auto holeIsOpen = [&] { return tutorial.CurrentStep() && tutorial.OpenTarget(); };
    constexpr double kLessonStarts = 2.5;
    for (int lessonStep = 0; lessonStep < 12; ++lessonStep) {
        // Gives the first or the next step time to open its hole. With no lesson at all this waits
        // out the full 2.5 seconds before returning, so a call is never free.
        for (double waited = 0; waited < kLessonStarts && !holeIsOpen(); waited += Playtest::kFrameSeconds)
            _game.RunFrame();
        if (!holeIsOpen()) return;
        const Game::TutorialStep* step = tutorial.CurrentStep();
        if (tutorial.OpenTarget()->GetObject().Name() == "CastButton") return;
        _game.Wait(0.4);  // The panels close in round the hole.
        _game.Shot("lesson");
        // A button may wake a moment after its lesson shows, as the rod slot does when its reward flies in.
        const auto pressed = [&] {
            // This condition acts: each time it is asked it makes one whole press, and asks the
            // tutorial for the target again in case it has moved.
            host::Input::FingerDown(kLessonFinger, tutorial.OpenTarget()->ScreenRect().Center());
            const bool isHold = step->tutorialInteractType == Game::TutorialInteractType::Hold;
            // Held a little beyond what the step demands: a durationHold of 1 is held for 1.2
            // seconds.
            _game.Wait(isHold ? step->durationHold + 0.2 : 0.1);
            host::Input::FingerUp(kLessonFinger);
            _game.Wait(0.4);
            // The end of the lesson counts as going on too, since the current step is then null.
            // While this is false the step is still the current one, so the next press may read
            // it.
            return tutorial.CurrentStep() != step;
        };
        _game.WaitUntil("the lesson to go on", pressed, 5);
        _game.Wait(0.2);
    }
}

bool Unblocker::IsInterrupted() {
    const Game::TutorialManager& tutorial = *Game::TutorialManager::instance();
    const bool isLesson =
        tutorial.CurrentStep() && tutorial.OpenTarget() && tutorial.OpenTarget()->GetObject().Name() != "CastButton";
    return isLesson || IsScreenOpen();
}

void Unblocker::Unblock() {
    FollowLesson();
    // Both flags are read before either buff is taken. One that is not free is left untapped, and
    // its screen falls to CloseScreens.
    const std::pair<std::string_view, bool> offers[] = {{"Rod/Take", Game::DataAds::freeRodBuff()},
                                                        {"Charm/Take", Game::DataAds::freeCharmBuff()}};
    for (const auto& [offer, isFree] : offers) {
        if (isFree && Playtest::CanTap(offer)) {
            _game.Shot("buff");
            _game.Tap(offer);
            _game.Wait(1);
        }
    }
    if (IsScreenOpen()) CloseScreens();
}

bool Unblocker::IsScreenOpen() {
    // HasInstance must come first, so that the container is not asked for before it exists.
    return Kivro::ViewContainer::HasInstance() && Kivro::ViewContainer::Instance()->GetTopView();
}

void Unblocker::CloseScreens() {
    constexpr int kMostScreens = 6;
    _game.Wait(1.2);
    for (int screen = 0; screen < kMostScreens && IsScreenOpen(); ++screen) {
        _game.SitThroughAd();
        // A treasure is opened and taken, for it will not be turned away.
        if (host::Scene::Find<Game::TreasureChestView>()) {
            _angler.TakeTreasure();
            // Skips Escape but still uses up one of the six rounds; the loop then looks again for
            // what lies beneath.
            continue;
        }
        _game.PressKey(Key::Escape);
        _game.Wait(0.8);
    }
    Playtest::Expect(!IsScreenOpen(), "every screen to close");
}

}  // namespace playtest
