/*
 * Connects the ad formats that have a unit id to the mediation service. The constructor subscribes
 * and starts the service, and the rest of the set-up waits for its initialised notice. A show call
 * stores its callback, and the closed notice later takes that callback out and runs it.
 * Interstitial and rewarded ads reload through KeepLoaded with growing waits, while the app-open
 * ad has its own simpler cycle. Banner and MREC are views that are created once and then shown or
 * hidden.
 */
#include "orvane/sdk/AdsMediation.h"

#include "host/services/Analytics.h"
#include "host/services/Attribution.h"
#include "host/services/Service.h"
#include "orvane/sdk/OrvaneAppOpenManager.h"
#include "orvane/sdk/OrvaneConfig.h"

namespace Orvane {

using host::AdFormat;
using host::Service;
using enum host::AdFormat;

namespace {

// The wait before a reload doubles with each failure, this many times.
constexpr int kMostDoublings = 6;
constexpr const char* kCurrency = "USD";

const std::string& UnitOf(AdFormat format) {
    const OrvaneConfig& config = OrvaneConfig::CONFIG();
    switch (format) {
        case Interstitial: return config.mediationInterstitial;
        case Rewarded: return config.mediationRewarded;
        case Banner: return config.mediationBanner;
        case AppOpen: return config.mediationAppOpen;
        default: return config.mediationMREC;
    }
}

// An empty unit id switches a format off: OnInitialised then adds no load or close handlers for
// it, and IsReady answers false.
bool HasUnit(AdFormat format) {
    return !UnitOf(format).empty();
}

// The callback is let go first, since it may show the next ad and so set its successor.
template <class Callback, class... Args>
void CallOnce(Callback& callback, Args... args) {
    // The exchange leaves the member empty, so a second closed notice for the same show calls
    // nothing. A show without a callback is skipped here as well.
    if (const Callback taken = std::exchange(callback, nullptr)) taken(args...);
}

}  // namespace

AdsMediation::AdsMediation() : _service(Service<host::AdMediation>::Get()) {
    // The subscription comes before Start, so that a notice raised during Start is not missed.
    _service.initialised.Add(this, &AdsMediation::OnInitialised);
    _service.Start();
}

void AdsMediation::OnInitialised() {
    if (HasUnit(Interstitial)) SetUpInterstitial();
    if (HasUnit(Rewarded)) SetUpRewarded();
    if (HasUnit(Banner)) SetUpBanner();
    if (HasUnit(AppOpen)) SetUpAppOpen();
    if (HasUnit(Mrec)) SetUpMrec();
    for (const AdFormat format : host::kAdFormats) {
        _service.Notices(format).revenuePaid.Add(this, &AdsMediation::ReportImpression);
    }
}

void AdsMediation::SetUpInterstitial() {
    _service.Notices(Interstitial).closed.Add(*this, [this] { CallOnce(_eventInterstitialClosed); });
    KeepLoaded(Interstitial, _interstitialRetryAttempt, _tweenInterstitial);
}

void AdsMediation::SetUpRewarded() {
    host::AdNotices& notices = _service.Notices(Rewarded);
    // The reward and the closing arrive as separate notices, and this flag carries the first to
    // the second. The closed handler passes on what the flag holds at that moment, so a reward has
    // to be noticed before the closing to count.
    notices.rewardEarned.Add(*this, [this] { _isRewarded = true; });
    notices.closed.Add(*this, [this] { CallOnce(_eventRewarded, _isRewarded); });
    KeepLoaded(Rewarded, _rewardedRetryAttempt, _tweenRewardedVideo);
}

void AdsMediation::SetUpBanner() {
    // Added before the view is created, so that its first load is heard too.
    _service.Notices(Banner).loaded.Add(*this, [this] { eventBannerLoaded.Raise(); });
    _service.CreateView(Banner, UnitOf(Banner), AdsViewPosition::BottomCenter);
    _service.SetViewBackground(UnitOf(Banner), host::kBlack.WithAlpha(0));
    // The view stays hidden until ShowBanner, which only changes visibility and relies on the view
    // made here.
    HideBanner();
}

// Unlike KeepLoaded, this plans no reload after a failed load. The next attempt then comes from
// ShowAppOpen, when it finds no ad ready.
void AdsMediation::SetUpAppOpen() {
    host::AdNotices& notices = _service.Notices(AppOpen);
    notices.closed.Add(*this, [this] {
        CallOnce(_eventAppOpenClosed);
        Load(AppOpen);
    });
    notices.loaded.Add(*this, [] {
        // An ad can finish loading while there is no manager, hence the test before the call.
        if (OrvaneAppOpenManager::INSTANCE) OrvaneAppOpenManager::CheckShowAppOpenFirst();
    });
    Load(AppOpen);
}

void AdsMediation::SetUpMrec() {
    _service.CreateView(Mrec, UnitOf(Mrec), AdsViewPosition::TopCenter);
    HideMREC();
}

// The handlers keep references to the counter and the tween, so both must live as long as the
// notices can arrive. The callers pass members of this object.
void AdsMediation::KeepLoaded(AdFormat format, int& retryAttempt, host::Tween& reload) {
    host::AdNotices& notices = _service.Notices(format);
    const auto load = [this, format] { Load(format); };
    notices.loaded.Add(*this, [&retryAttempt] { retryAttempt = 0; });
    notices.loadFailed.Add(*this,
                           [this, format, &retryAttempt, &reload] { ScheduleReload(format, retryAttempt, reload); });
    // An ad that failed to display is replaced just like one that was closed, with no wait and no
    // change to the count of failures.
    notices.displayFailed.Add(*this, load);
    notices.closed.Add(*this, load);
    load();
}

void AdsMediation::ScheduleReload(AdFormat format, int& retryAttempt, host::Tween& reload) {
    // The count goes up before it is used: the first failure waits 2 seconds, the second 4, the
    // sixth 64, and later ones stay at 64. A successful load sets the count back to 0.
    const auto seconds = static_cast<float>(1 << std::min(kMostDoublings, ++retryAttempt));
    // At most one reload waits per format, so a new failure replaces the one still pending.
    reload.Kill();
    // Real time keeps the reload going when game time is slowed or stopped.
    reload = host::DelayedCall(*this, seconds, [this, format] { Load(format); }).InRealTime();
}

void AdsMediation::Load(AdFormat format) {
    _service.Load(format, UnitOf(format));
}

bool AdsMediation::IsReady(AdFormat format) const {
    return HasUnit(format) && _service.IsReady(format, UnitOf(format));
}

// Readiness is not tested here, so callers ask IsInterstitialReady first, as OrvaneAdsSdk does.
void AdsMediation::ShowInterstitial(ClosedCallback onClosed) {
    _eventInterstitialClosed = std::move(onClosed);
    _service.Show(Interstitial, UnitOf(Interstitial));
}

void AdsMediation::ShowRewarded(RewardCallback onRewarded) {
    _eventRewarded = std::move(onRewarded);
    // Clears what the previous show earned, before this one can report anything.
    _isRewarded = false;
    _service.Show(Rewarded, UnitOf(Rewarded));
}

void AdsMediation::ShowAppOpen(ClosedCallback onClosed) {
    if (!HasUnit(AppOpen)) return CallOnce(onClosed);
    // With no ad ready, this request only starts a load, and its callback is dropped uncalled.
    if (!IsReady(AppOpen)) return Load(AppOpen);
    _eventAppOpenClosed = std::move(onClosed);
    _service.Show(AppOpen, UnitOf(AppOpen));
}

void AdsMediation::ShowBanner() {
    _service.SetViewVisible(UnitOf(Banner), true);
}

void AdsMediation::HideBanner() {
    _service.SetViewVisible(UnitOf(Banner), false);
}

void AdsMediation::ShowMREC(AdsViewPosition position) {
    if (!HasUnit(Mrec)) return;
    // Moved before it becomes visible, so that it does not appear at its old place first.
    _service.MoveView(UnitOf(Mrec), position);
    SetMrecShown(true);
}

void AdsMediation::SetMrecShown(bool shown) {
    _service.SetViewVisible(UnitOf(Mrec), shown);
    // Refreshing follows visibility, so a hidden view is not refreshed.
    _service.SetViewRefreshing(UnitOf(Mrec), shown);
}

// Runs for the paid impressions of every format and sends the same amount to analytics and to
// attribution. The currency is fixed because the impression gives its value in dollars.
void AdsMediation::ReportImpression(const host::AdImpression& impression) {
    const host::Value parameters = host::Value::Map({{"ad_platform", _service.Name()},
                                                     {"ad_source", impression.network},
                                                     {"ad_unit_name", impression.unitId},
                                                     {"ad_format", impression.format},
                                                     {"value", impression.dollars},
                                                     {"currency", kCurrency}});
    Service<host::Analytics>::Get().LogEvent("ad_impression", parameters);
    Service<host::Attribution>::Get().TrackAdRevenue({.source = std::string(_service.Name()),
                                                      .amount = impression.dollars,
                                                      .currency = kCurrency,
                                                      .network = impression.network,
                                                      .unitId = impression.unitId,
                                                      .placement = impression.placement});
}

}  // namespace Orvane
