/*
 * Checks the bait, boat and rod panels of a scene that is loaded directly, without StartGame. Taps
 * pick an entry or its Get button, and the results are read from the labels, the entry borders and
 * the static data. The teardown adds a check to each test: cash must still be 0, so getting
 * something costs nothing here.
 */
#include "game/data/DataBait.h"
#include "game/data/DataBoat.h"
#include "game/data/DataPlayer.h"
#include "game/data/DataRod.h"
#include "host/content/Assets.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

class PanelShopsTest : public GameTest {
protected:
    // Data that the panels should show from the start, such as a known boat, has to be set before
    // this call.
    void Open() {
        Scene::LoadNow("scenes/panel-shops.yaml");
        RunFrames(3);
    }

    void TearDown() override {
        EXPECT_EQ(DataPlayer::cash(), 0);
        GameTest::TearDown();
    }

    static std::string TextAt(const std::string& path) { return At("/Panels/" + path).GetComponent<Text>()->GetText(); }

    // Entries go by their position in the list, counted from 0, and the state is told by comparing
    // the border sprite with the loaded icon.
    static bool HasBorder(const std::string& panel, int entry, const std::string& border) {
        return At("/Panels/" + panel + "/List/Content")
                   .GetTransform()
                   .Child(entry)
                   .GetComponent<Image>()
                   ->GetSprite() == Assets::Load<Sprite>("icons/shop/border-" + border + ".png");
    }
};

TEST_F(PanelShopsTest, BaitIsCountedOneAtATimeAndNotSaved) {
    Open();
    EXPECT_EQ(TextAt("Bait/Name"), "Empty");
    Tap("Insect");
    Tap("Bait/Get");
    Tap("Bait/Get");
    EXPECT_EQ(DataBait::GetNumberBait("Insect"), 2);
    EXPECT_EQ(TextAt("Bait/Stats/Count/Value"), "<color=green>2</color>");
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "Kivrolib/Game.DataBait"));
}

TEST_F(PanelShopsTest, BoatThatIsOnlyKnownLooksBoughtButIsStillOffered) {
    // The boat is merely recorded. Entry 1 then looks bought, yet its price and Get button stay
    // until it is really got.
    DataBoat::Set("Sloop");
    Open();
    EXPECT_TRUE(HasBorder("Boat", 0, "picked") && HasBorder("Boat", 1, "bought") && HasBorder("Boat", 2, "normal"));
    Tap("Sloop");
    EXPECT_EQ(TextAt("Boat/Stats/Price/Value"), "1800");
    Tap("Boat/Get");
    EXPECT_TRUE(DataBoat::CheckBought("Sloop"));
    EXPECT_FALSE(At("/Panels/Boat/Get").IsActive());
    EXPECT_TRUE(HasBorder("Boat", 0, "normal") && HasBorder("Boat", 1, "picked"));
}

TEST_F(PanelShopsTest, RodThatIsGotStaysLocked) {
    Open();
    // The entry picked at the start has nothing to get, so the button is hidden until another rod
    // is tapped.
    EXPECT_FALSE(At("/Panels/Rod/Get").IsActive());
    Tap("Bamboo Rod");
    Tap("Rod/Get");
    ASSERT_TRUE(DataRod::CheckExist("Bamboo Rod"));
    // Getting a rod records it without unlocking it, although its border reads as bought once
    // another rod is picked.
    EXPECT_FALSE(DataRod::Get("Bamboo Rod").isUnlocked());
    EXPECT_FALSE(At("/Panels/Rod/Get").IsActive());
    Tap("Harbour Rod");
    EXPECT_TRUE(HasBorder("Rod", 1, "bought"));
    EXPECT_TRUE(At("/Panels/Rod/Get").IsActive());
}

}  // namespace
