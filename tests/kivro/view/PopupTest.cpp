/*
 * Opens popups from small templates written on the spot and checks how they stack, animate and
 * clean up. Each template gets a numbered file, and the number also appears in the names of
 * spawned objects such as the background. Open loads and creates at once, while passing the asset
 * reference to the manager loads in the background and takes time to finish.
 */
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiTest.h"
#include "kivro/view/PopupManager.h"

using namespace host;
using namespace Kivro;

namespace {

class PopupTest : public UiTest {
protected:
    AssetRef<Template> Write(const std::string& fields) {
        const std::string path = fmt::format("Popup{}.yaml", ++_popupCount);
        WriteContent(path, "{rect: {}, components: {Popup: {" + fields + "}}}");
        return {path};
    }

    Ref<Popup> Open(const std::string& fields = "") { return PopupManager::Create(*Write(fields).Load()); }

private:
    int _popupCount = 0;
};

TEST_F(PopupTest, TheBackKeyClosesOnlyTheTopPopupOnceItIsOpenAndUnlocked) {
    int closedCount = 0;
    PopupManager::eventPopupClosed().Add(*canvas, [&] { ++closedCount; });
    const Ref<Popup> bottom = Open("isLocked: true");
    const Ref<Popup> lower = Open();
    const Ref<Popup> middle = Open();
    const Ref<Popup> top = Open();
    const auto pressBack = [&] {
        Type(Key::Escape);
        RunSeconds(0.3);
    };
    // The top popup has just begun to open, so the key does nothing; the wait inside then lets the
    // opening finish.
    pressBack();
    EXPECT_TRUE(top);

    middle->Close();
    RunSeconds(0.3);
    EXPECT_FALSE(middle);
    // A covered popup closes without raising the event. The final count of 3 comes from top, lower
    // and bottom.
    EXPECT_EQ(closedCount, 0);

    pressBack();
    EXPECT_TRUE(lower && !top);
    pressBack();
    // The locked popup at the bottom ignores this press, and it takes CloseForced to get past the
    // lock.
    pressBack();
    EXPECT_TRUE(bottom && !lower);
    bottom->CloseForced();
    RunSeconds(0.3);
    EXPECT_EQ(closedCount, 3);
}

TEST_F(PopupTest, AKeptPopupReopensAtItsOwnPaceWithItsBackground) {
    Time::SetScale(0);
    const Ref<Popup> popup =
        Open(R"(openDuration: 1, closeDuration: 4, deactiveOnClosed: true, animations: [PopupAnimationBackground,
        PopupAnimationFade, {PopupAnimationScale: {durationRange: [0.5, 1], scaleStart: 0, ease: Linear}}])");
    const auto& background = Find<Graphic>("Popup1 Background");
    // The second round starts from the popup switched back on at the end of the first, and has to
    // look exactly the same.
    for (int round = 0; round < 2; ++round) {
        RunSeconds(0.75);
        // At 0.75 of the one-second opening, the scale is halfway through its range from 0.5 to 1.
        EXPECT_NEAR(popup->GetTransform().LocalScale().x, 0.5, 0.04);
        EXPECT_NEAR(background.GetColor().a, 0.375, 0.02);
        RunSeconds(0.3);
        EXPECT_EQ(popup->canvasGroup().Alpha(), 1);
        EXPECT_TRUE(popup->canvasGroup().IsInteractable());

        // The corner lies outside the popup, so the tap lands on the background and starts the
        // closing, which takes 4 seconds.
        Tap({10, 10});
        RunSeconds(3.9);
        EXPECT_TRUE(popup->IsRunning());
        RunSeconds(0.2);
        EXPECT_FALSE(popup->IsRunning() || background.IsRunning());
        popup->GetObject().SetActive(true);
    }
}

TEST_F(PopupTest, ALoadedPopupOpensUnderTheSetRootAndTakesAllWithItWhenItCloses) {
    const Transform& root = Add("{rect: {anchor: Fill}, components: {PopupRootSetter: {}}}");
    const auto creation = PopupManager::Create(Write("animations: [PopupAnimationBackground]"));
    RunSeconds(0.3);
    // The popup and its background are separate children of the root.
    EXPECT_EQ(root.ChildCount(), 2);
    const size_t loaded = Assets::LoadedCount();
    creation.GetResult()->Close();
    RunSeconds(0.3);
    EXPECT_EQ(root.ChildCount(), 0);
    // Closing also releases the template that was loaded for this popup.
    EXPECT_EQ(Assets::LoadedCount(), loaded - 1);
}

}  // namespace
