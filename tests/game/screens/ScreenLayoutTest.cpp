/*
 * Walks eight screens through the languages the game offers and checks that their texts and
 * buttons fit. CheckEveryScreen starts the game and sets a language, CheckScreen pushes one
 * screen, visits its tabs and closes it again, and CheckSizes resizes the window for the helpers
 * that measure. The two tests differ in the player's data alone, which has to be in place before
 * CheckEveryScreen starts the game.
 */
#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/FactoryBait.h"
#include "game/data/FactoryBoat.h"
#include "game/data/FactoryFish.h"
#include "game/data/FactoryRod.h"
#include "game/data/ObjectStateData.h"
#include "game/screens/InventoryItem.h"
#include "host/content/Localization.h"
#include "host/core/Screen.h"
#include "host/ui/Button.h"
#include "host/ui/RectMask.h"
#include "host/ui/Text.h"
#include "kivro/view/View.h"
#include "kivro/view/ViewHelper.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

constexpr const char* kScreens[] = {"screens/bag.yaml",         "screens/fish-market.yaml", "screens/bestiary.yaml",
                                    "screens/tackle-shop.yaml", "screens/boat-shop.yaml",   "screens/settings.yaml",
                                    "screens/suitcase.yaml",    "screens/treasure.yaml"};
// Width to height runs from 4:3 (1024x768) over 16:9 to 21:9 (2520x1080), so both a narrow and a
// very wide window are covered.
constexpr Vec2i kSizes[] = {{1280, 720}, {1024, 768}, {2520, 1080}};
// The HUD's buttons in the top right corner, which stay on behind a screen, dimmed.
constexpr const char* kHudCorner[] = {"/HUD/Main/Bestiary", "/HUD/Main/Bag", "/HUD/Main/Settings"};
constexpr float kSmallestTarget = 96;
constexpr float kSlack = 0.5f;

class ScreenLayoutTest : public GameTest {
protected:
    void CheckEveryScreen() {
        StartGame();
        for (const std::string& language : Localization::Languages()) {
            Localization::SetCurrentLanguage(language);
            for (const char* screen : kScreens) CheckScreen(screen);
        }
    }

private:
    void CheckScreen(const char* screen) {
        // The push is asynchronous, so the view can be looked up only after the half second below.
        Kivro::ViewHelper::PushAsync(AssetRef<Template>{screen});
        RunSeconds(0.5);
        const Ref<Kivro::View> view = Scene::Find<Kivro::View>();
        CheckSizes(*view);
        if (const Ref<Transform> tabs = view->GetTransform().FindDescendant("Tabs")) {
            // Screens without a "Tabs" object skip this. The click is raised on the button itself,
            // so no finger position is involved, and the sizes are run through again for what the
            // tab shows.
            for (const Ref<Button>& tab : tabs->GetComponentsInChildren<Button>()) {
                tab->onClick.Raise();
                CheckSizes(*view);
            }
        }
        // The view is looked up by type alone, so this one must be gone before the next screen is
        // pushed.
        view->Close();
        RunSeconds(0.5);
    }

    void CheckSizes(const Kivro::View& view) {
        for (const Vec2i& size : kSizes) {
            Screen::Resize(size);
            RunFrames(2);
            CheckLabels(view);
            CheckClearOfTheHud(view);
        }
        // This runs after the size loop and so measures at its last entry, 2520x1080. The shorter
        // side counts: a button of 300 by 90 fails, as 90 is below 95.5.
        for (const Ref<Button>& button : view.GetComponentsInChildren<Button>()) {
            const Vec2 size = RectTransform::Of(*button).Size();
            EXPECT_GE(std::min(size.x, size.y), kSmallestTarget - kSlack) << button->Label();
        }
        // A picked card puts its own texts in a preview or a total.
        for (const Ref<InventoryItem>& card : view.GetComponentsInChildren<InventoryItem>()) {
            card->GetButton().onClick.Raise();
            CheckLabels(view);
        }
    }

    // A button of the screen over one of the HUD's would leave a finger between the two.
    static void CheckClearOfTheHud(const Kivro::View& view) {
        for (const char* path : kHudCorner) {
            const Rect hud = RectTransform::Of(Scene::FindByPath(path)->GetTransform()).ScreenRect();
            for (const Ref<Button>& button : view.GetComponentsInChildren<Button>()) {
                // A real overlap has extent on both axes, hence the smaller one: buttons that
                // share a 40 by 0.3 strip merely touch and pass.
                const Vec2 overlap = RectTransform::Of(*button).ScreenRect().Intersection(hud).size;
                EXPECT_LE(std::min(overlap.x, overlap.y), kSlack)
                    << button->Label() << " over " << path << " at " << Screen::Size().x << "x" << Screen::Size().y;
            }
        }
    }

    static void CheckLabels(const Kivro::View& view) {
        for (const Ref<Text>& label : view.GetComponentsInChildren<Text>()) {
            const RectTransform& area = RectTransform::Of(*label);
            // A text of 210 by 40 in an area of 200 by 50 spills by (10, -10), and the larger
            // value, 10, fails the check.
            const Vec2 spill = label->TextSize() - area.Size();
            EXPECT_LE(std::max(spill.x, spill.y), kSlack) << label->Label() << ": " << label->GetText();

            // What scrolls may leave the screen; its window may not.
            const Ref<RectMask> window = label->GetComponentInParent<RectMask>();
            const Rect rect = (window ? RectTransform::Of(*window) : area).ScreenRect();
            // Cutting a rectangle to the screen keeps its size only when it lies wholly inside.
            EXPECT_THAT(rect.Intersection({{}, Screen::Size()}).size, IsNear(rect.size, kSlack)) << label->Label();
        }
    }
};

TEST_F(ScreenLayoutTest, EverythingFitsForANewPlayer) {
    CheckEveryScreen();
}

TEST_F(ScreenLayoutTest, EverythingFitsForAPlayerWhoOwnsItAll) {
    DataPlayer::cash() = 99'999;
    for (const auto& rod : FactoryRod::fishingRodConfig()) rod->data().Unlock();
    for (const auto& boat : FactoryBoat::boatConfigs()) boat->data().Unlock();
    for (const auto& bait : FactoryBait::baitConfigs()) DataPlayer::baits()[bait->bait] = 1000;
    for (const auto& species : FactoryFish::fishConfigs()) {
        // A weightMax of 10 gives 9.871, so the weight and the price made from it carry decimals
        // that need room.
        const float weight = species->weightMax * 0.9871f;
        DataFishing::discoveredFish()[species->fishName] = weight;
        DataFishing::fishCought().push_back(
            {species->fishName, species->size, species->rality, weight, weight * species->pircePerWeight});
    }
    CheckEveryScreen();
}

}  // namespace
