/*
 * Plays a consent form and native ads from local templates. The form's answer goes to the
 * preferences, where CanRequestAds reads it. Loading an ad does not look at it, so asking first is
 * up to the caller.
 */
#include "host/services/LocalDirectAds.h"

#include "host/services/AdCard.h"
#include "host/services/AdView.h"
#include "host/storage/Preferences.h"

namespace host {
namespace {

constexpr std::string_view kConsentKey = "ads.consent";
constexpr std::string_view kOnlyLayout = "medium";
constexpr int64_t kMicroDollarsPerAd = 1500;

class LocalNativeAd : public NativeAd {
public:
    explicit LocalNativeAd(const NativeAdOptions& options) { _view.PlaceMark(options.adChoices); }

    void Render(std::string_view layout, Vec2 size, AdPosition position) override {
        // Checked first, so an unknown layout leaves the view as it was.
        if (layout != kOnlyLayout) throw Error("there is no native ad layout '{}'", layout);
        _view.SetSize(size);
        _view.Place(position);
    }

    void SetVisible(bool visible) override {
        _view.SetVisible(visible);
        // The flag is set before the event, and only by showing, so hiding the ad and showing it
        // again pays nothing more. The 1500 millionths are $0.0015.
        if (visible && !std::exchange(_hasPaid, true)) paid.Raise(kMicroDollarsPerAd, "USD");
    }

private:
    AdView _view{"templates/ads/rectangle.yaml"};
    bool _hasPaid = false;
};

}  // namespace

Routine LocalDirectAds::RequestConsentInformation() {
    co_await NextFrame();
    if (failsConsentRequest) throw Error("the consent information is not available");
}

Routine LocalDirectAds::ShowConsentFormIfRequired() {
    // The key's presence counts, not its value: a refusal is stored as 0 and is not asked about
    // again.
    if (Preferences::Has(kConsentKey)) co_return;
    const std::shared_ptr<Template> form = Assets::Load<Template>("templates/ads/consent.yaml");
    const bool agrees = co_await AdCard::Present(form);
    Preferences::SetInt(kConsentKey, agrees);
}

bool LocalDirectAds::CanRequestAds() const {
    return Preferences::GetInt(kConsentKey) != 0;
}

void LocalDirectAds::SetPrivacyFlag(std::string_view key, std::string_view value) {
    Preferences::SetText(fmt::format("ads.privacy.{}", key), value);
}

Routine LocalDirectAds::Start() {
    co_await NextFrame();
}

Task<std::unique_ptr<NativeAd>> LocalDirectAds::LoadNative(std::string unitId, NativeAdOptions options) {
    co_await NextFrame();
    // With a count of 2, the next two loads raise the error and the third brings an ad.
    if (loadFailures > 0) {
        --loadFailures;
        throw Error("there is no ad for '{}'", unitId);
    }
    co_return std::make_unique<LocalNativeAd>(options);
}

}  // namespace host
