/*
 * Drives the settings screen by taps and checks the stored values, the pictures on the switches
 * and the language of the texts. The first two tests go through the HUD's button with
 * OpenSettings, after seeding the data they start from. The last one spawns a bare panel of its
 * own and calls its start method by hand.
 */
#include "game/screens/Settings.h"

#include "game/data/DataSettings.h"
#include "game/screens/SettingOption.h"
#include "game/screens/SettingScreen.h"
#include "host/content/Localization.h"
#include "host/ui/Dropdown.h"
#include "host/ui/WorldText.h"
#include "support/GameTest.h"

using namespace host;
using namespace Game;

namespace {

class SettingsTest : public GameTest {
protected:
    void OpenSettings() {
        StartGame();
        Tap("Main/Settings");
        RunSeconds(1);
    }

    // A row is read by its "On" picture, not by the stored value, so a test can compare the two.
    static bool ShowsOn(const std::string& row) {
        return Scene::FindByName(row)->GetTransform().Find("Switch/On")->GetObject().IsActive();
    }
};

TEST_F(SettingsTest, EachSwitchFlipsItsOwnSetting) {
    // Sound is left at its default, which the checks below expect to be 1.
    DataSettings::musicVolume().SetValue(0.4f);
    DataSettings::vibration().SetValue(false);
    OpenSettings();
    EXPECT_TRUE(ShowsOn("Music") && ShowsOn("Sound") && !ShowsOn("Vibration"));

    // A switch knows just 0 and 1: music goes from 0.4 to 0 here and to 1 at the next tap, not
    // back to 0.4.
    Tap("Music/Switch");
    EXPECT_EQ(DataSettings::musicVolume().value(), 0);
    EXPECT_EQ(DataSettings::soundVolume().value(), 1);
    for (const char* name : {"Music/Switch", "Sound/Switch", "Vibration/Switch"}) Tap(name);
    EXPECT_EQ(DataSettings::musicVolume().value(), 1);
    EXPECT_EQ(DataSettings::soundVolume().value(), 0);
    EXPECT_TRUE(DataSettings::vibration().value());
    EXPECT_TRUE(ShowsOn("Music") && !ShowsOn("Sound") && ShowsOn("Vibration"));
}

TEST_F(SettingsTest, PickerStartsOnTheCurrentLanguageAndTranslatesAtOnce) {
    Localization::SetCurrentLanguage("Español");
    OpenSettings();
    EXPECT_EQ(Scene::Find<Dropdown>()->Options(), Localization::Languages());
    EXPECT_TRUE(IsShowing("Español") && IsShowing("Ajustes"));

    Tap("Picker");
    RunFrames(2);
    Tap("Tiếng Việt");
    EXPECT_TRUE(IsShowing("Cài Đặt"));
    // This sign stands in the harbour, outside the settings screen, and has to change without
    // being reopened.
    EXPECT_EQ(At("/GullHarbour/Markers/FishMarketKeeper").GetComponentInChildren<WorldText>()->GetText(), "Bán cá");

    // An index outside the list of options selects English.
    Scene::Find<Settings>()->OnValueChanged(-1);
    EXPECT_TRUE(IsShowing("English") && IsShowing("Settings"));
}

TEST_F(SettingsTest, PlainPanelOnlyFlipsPicturesAndRunsWhatItIsGiven) {
    // The panel below names row.yaml as a template, so the file has to exist before the spawn.
    WriteContent("row.yaml", R"(
        template: templates/ui/switch.yaml
        components: {SettingOption: {buttonOption: ., imageTurnOn: "On", imageTurnOff: "Off"}})");
    const SceneObject& panel = Spawn(R"(
        name: Panel
        template: templates/ui/canvas.yaml
        components:
          CanvasGroup: {}
          SettingScreen: {canvasGroup: ., content: Rows, buttonExit: Rows/Exit, settingSound: Rows/Sound,
                          settingMusic: Rows/Music, settingVibration: Rows/Vibration}
        children:
          - name: Rows
            rect: {anchor: Fill}
            children:
              - {name: Sound, template: row.yaml, rect: {at: [0, 200]}}
              - {name: Music, template: row.yaml}
              - {name: Vibration, template: row.yaml, rect: {at: [0, -200]}}
              - {name: Exit, template: templates/ui/button.yaml, rect: {at: [400, 0]}})");
    panel.GetComponent<SettingScreen>()->InitSettingScreenStart();
    RunFrames();
    Tap("Music");
    EXPECT_TRUE(At("/Panel/Rows/Music/Off").IsActive() && !At("/Panel/Rows/Sound/Off").IsActive());
    // The picture has flipped while the volume still reads 1: this panel leaves the settings
    // alone.
    EXPECT_EQ(DataSettings::musicVolume().value(), 1);

    std::string heard;
    // Music was switched off by the tap above, so the next tap runs the first callback and the one
    // after it the second.
    At("/Panel/Rows/Music")
        .GetComponent<SettingOption>()
        ->InitButton([&] { heard += "on "; }, [&] { heard += "off "; });
    Tap("Music");
    Tap("Music");
    EXPECT_EQ(heard, "on off ");

    Tap("Exit");
    RunSeconds(0.5);
    EXPECT_FALSE(At("/Panel/Rows").IsActive());
}

}  // namespace
