/*
 * Runs the SDK against local services, and lets tests read its record files and tap its canvas
 * elements. Settings and records both live in the test's data folder, which goes when the test
 * ends.
 */
#include "support/SdkTest.h"

#include "host/content/Config.h"
#include "host/core/Text.h"
#include "host/input/Input.h"
#include "host/services/AdCard.h"
#include "host/services/Service.h"
#include "host/storage/Files.h"
#include "host/storage/Json.h"
#include "host/ui/Inspection.h"
#include "orvane/sdk/OrvaneSdk.h"

using namespace host;

void SdkTest::SetUp() {
    HostTest::SetUp();
    // A fixed start keeps results from depending on the day of the run.
    Time::SimulateCalendar(std::chrono::system_clock::from_time_t(1'700'000'000));
}

void SdkTest::Set(const std::string& settings) {
    Files::WriteAtomically(DataFolder() / "settings.yaml", settings);
    Config::LayOver(DataFolder() / "settings.yaml");
}

void SdkTest::StartSdk() {
    Orvane::OrvaneSdk::InitOnStartup();
    RunSeconds(3);
    // A failure here leaves this method but not the test that called it.
    ASSERT_FALSE(AdCard::IsUp());
}

LocalAdMediation& SdkTest::Mediation() {
    return Service<AdMediation>::As<LocalAdMediation>();
}

std::vector<Value> SdkTest::Records(const std::string& file, std::string_view key, std::string_view value) const {
    // A missing file counts as empty. The lines are views into this text, so it must outlive the
    // loop.
    const std::string text = Files::Read(DataFolder() / file).value_or("");
    std::vector<Value> records;
    for (const std::string_view line : Split(text, '\n')) {
        if (!line.empty() && ParseJson(line).At(key).AsText() == value) records.push_back(ParseJson(line));
    }
    return records;
}

std::optional<Rect> SdkTest::Showing(std::string_view pathEnd) {
    for (const VisibleElement& element : InspectCanvas()) {
        // A plain ending, so "Close" also fits "Card/AutoClose"; begin with a slash to match a
        // whole name. The first match wins.
        if (element.path.ends_with(pathEnd)) return element.rect;
    }
    return std::nullopt;
}

void SdkTest::Tap(std::string_view pathEnd) {
    // Throws std::bad_optional_access if nothing fits. Down and up both come before the next
    // frame.
    Input::FingerDown(0, Showing(pathEnd).value().Center());
    Input::FingerUp(0);
    RunFrames(3);
}
