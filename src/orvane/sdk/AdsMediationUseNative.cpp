/*
 * Runs one native ad through coroutines that belong to this object. Init gathers consent, starts
 * the service and begins a load, which is retried a limited number of times. ShowNative draws the
 * ad that is held, and HideNative hides it and begins loading its successor. The held pointer
 * doubles as the readiness state.
 */
#include "orvane/sdk/AdsMediationUseNative.h"

#include "host/core/Log.h"
#include "host/services/Analytics.h"
#include "host/services/Attribution.h"
#include "host/services/Service.h"
#include "orvane/sdk/OrvaneConfig.h"

namespace Orvane {

using host::Service;

namespace {

constexpr int s_reloadMaxAttemp = 5;
constexpr float s_reloadInterval = 5;
// The service gets this long to finish its own work after a notice.
constexpr float kSettleSeconds = 0.1f;
constexpr double kMicrosPerUnit = 1e6;

constexpr std::pair<std::string_view, std::string_view> kPrivacyFlags[] = {
    {"consent", "true"},         {"consent.version", "v1.0.0"}, {"gdpr.consent", "true"},
    {"privacy.consent", "true"}, {"do_not_sell", "true"},
};

host::DirectAds& Ads() {
    return Service<host::DirectAds>::Get();
}

}  // namespace

void AdsMediationUseNative::Init() {
    host::StartTask(*this, StartService());
    for (const auto& [key, value] : kPrivacyFlags) Ads().SetPrivacyFlag(key, value);
}

host::Routine AdsMediationUseNative::StartService() {
    const bool isSettled = co_await GatherConsent();
    if (isSettled) {
        // Consent that was gathered but does not permit requests ends the routine here, with the
        // service not started and nothing loaded.
        if (!Ads().CanRequestAds()) co_return;
        co_await host::RealSeconds(kSettleSeconds);
        co_await Ads().Start();
    }
    LoadNative();
}

host::Task<bool> AdsMediationUseNative::GatherConsent() {
    try {
        co_await Ads().RequestConsentInformation();
        co_await Ads().ShowConsentFormIfRequired();
        co_return true;
    } catch (const host::Error& error) {
        host::Log::Warning("Ad consent: {}", error.what());
        co_return false;
    }
}

void AdsMediationUseNative::LoadNative() {
    // Without a unit id nothing changes: an ad already held stays, and a running load goes on.
    if (OrvaneConfig::CONFIG().networkNative.empty()) return;
    // The old ad goes before the new one is requested, so IsNativeReady answers false until
    // TryLoad succeeds.
    _nativeAd.reset();
    // Stops the earlier retry loop, since two loops would share the counter and both write the ad.
    _loading.Stop();
    _loading = host::StartTask(*this, LoadWithRetries());
}

host::Routine AdsMediationUseNative::LoadWithRetries() {
    while (true) {
        const bool isLoaded = co_await TryLoad();
        _reloadAttempt = isLoaded ? 0 : _reloadAttempt + 1;
        if (isLoaded || _reloadAttempt >= s_reloadMaxAttemp) co_return;
        // Counting from zero, the waits are 5.1, 10.1, 15.1 and 20.1 seconds; the fifth failure in
        // a row ends the loop without another wait.
        co_await host::RealSeconds(kSettleSeconds + s_reloadInterval * static_cast<float>(_reloadAttempt));
    }
}

// A load error is logged and turned into false, so that LoadWithRetries alone decides whether to
// go on.
host::Task<bool> AdsMediationUseNative::TryLoad() {
    constexpr host::NativeAdOptions kOptions{.mediaAspect = host::NativeAdOptions::MediaAspect::Any,
                                             .adChoices = host::AdPosition::TopRight};
    try {
        _nativeAd = co_await Ads().LoadNative(OrvaneConfig::CONFIG().networkNative, kOptions);
    } catch (const host::Error& error) {
        host::Log::Warning("Native ad: {}", error.what());
        co_return false;
    }
    // Each load brings a new ad object, so the handler has to be added again every time.
    _nativeAd->paid.Add(this, &AdsMediationUseNative::ReportPaid);
    co_return true;
}

void AdsMediationUseNative::ShowNative(host::Vec2 size, host::AdPosition position) {
    if (!_nativeAd) return;
    _nativeAd->Render("medium", size, position);
    _nativeAd->SetVisible(true);
}

void AdsMediationUseNative::HideNative() {
    // Hidden explicitly, because LoadNative keeps the ad when no unit id is configured.
    if (_nativeAd) _nativeAd->SetVisible(false);
    LoadNative();
}

void AdsMediationUseNative::ReportPaid(int64_t micros, const std::string& currency) {
    // The amount arrives in millionths of the currency unit: 2500000 becomes 2.5.
    const double amount = static_cast<double>(micros) / kMicrosPerUnit;
    const std::string source(Ads().Name());
    Service<host::Attribution>::Get().TrackAdRevenue({.source = source, .amount = amount, .currency = currency});
    Service<host::Analytics>::Get().LogEvent(
        "ad_impression", host::Value::Map({{"ad_platform", source}, {"value", amount}, {"currency", currency}}));
}

}  // namespace Orvane
