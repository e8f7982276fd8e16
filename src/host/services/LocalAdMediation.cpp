/*
 * Acts as an ad network with timers and local templates. A full-screen unit loads a card and a
 * show takes it away again, so each load serves one show at most. A view instead has a loop of its
 * own that loads, pays and refreshes for as long as it runs. The game learns of outcomes through
 * the events of each format.
 */
#include "host/services/LocalAdMediation.h"

#include "host/services/AdCard.h"

namespace host {
namespace {

struct Offer {
    const char* path;
    double dollars;
};

// By AdFormat.
constexpr Offer kOffers[] = {
    {"templates/ads/interstitial.yaml", 0.008}, {"templates/ads/rewarded.yaml", 0.015},
    {"templates/ads/banner.yaml", 0.0004},      {"templates/ads/app-open.yaml", 0.005},
    {"templates/ads/rectangle.yaml", 0.001},
};

// The index is unchecked, so the table must keep the order of AdFormat and have an entry for each
// of its values.
const Offer& OfferOf(AdFormat format) {
    return kOffers[static_cast<size_t>(format)];
}

// From a count of 2, two calls answer true; the third answers false and leaves the count at 0.
bool TakeOne(int& count) {
    if (count <= 0) return false;
    --count;
    return true;
}

}  // namespace

void LocalAdMediation::Start() {
    StartTask(*this, Initialise());
}

Routine LocalAdMediation::Initialise() {
    // The wait lets Start return first, so its caller can still subscribe to the event.
    co_await NextFrame();
    initialised.Raise();
}

Task<bool> LocalAdMediation::RequestAd(AdFormat format) {
    co_await RealSeconds(kLoadSeconds);
    // A format without an entry gets a count of 0 here, so its loads succeed. The count is read
    // after the wait, so FailLoads also reaches a load under way.
    co_return !TakeOne(_loadFailures[format]);
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
    FullScreenUnit& unit = _fullScreenUnits[{format, unitId}];
    // A second call during a load joins it, and one event answers both.
    if (!std::exchange(unit.isLoading, true)) StartTask(*this, LoadCard(format, unitId));
}

Routine LocalAdMediation::LoadCard(AdFormat format, std::string unitId) {
    const bool hasAd = co_await RequestAd(format);
    FullScreenUnit& unit = _fullScreenUnits[{format, unitId}];
    // Cleared before either event is raised, so that a listener can call Load again at once.
    unit.isLoading = false;
    if (!hasAd) co_return Notices(format).loadFailed.Raise();
    unit.card = Assets::Load<Template>(OfferOf(format).path);
    Notices(format).loaded.Raise();
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& unitId) const {
    const auto unit = _fullScreenUnits.find({format, unitId});
    return unit != _fullScreenUnits.end() && unit->second.card && !AdCard::IsUp();
}

void LocalAdMediation::Show(AdFormat format, const std::string& unitId) {
    if (!IsReady(format, unitId)) return Notices(format).displayFailed.Raise();
    // The card leaves the unit before the failure is tried, so a failed show uses it up too and
    // the game must load another.
    std::shared_ptr<Template> card = std::move(_fullScreenUnits[{format, unitId}].card);
    if (TakeOne(_displayFailures[format])) return Notices(format).displayFailed.Raise();
    StartTask(*this, PresentCard(format, unitId, std::move(card)));
}

Routine LocalAdMediation::PresentCard(AdFormat format, std::string unitId, std::shared_ptr<Template> card) {
    // Paid as the card goes up, whether or not the player finishes it. A reward comes before the
    // closing event, so a listener to that one already knows of it.
    Pay(format, unitId);
    const bool isFinished = co_await AdCard::Present(card);
    if (isFinished && format == AdFormat::Rewarded) Notices(format).rewardEarned.Raise();
    Notices(format).closed.Raise();
}

void LocalAdMediation::CreateView(AdFormat format, const std::string& unitId, AdPosition position) {
    // Views are keyed by unit alone. A second call with the same unit only moves the view,
    // whatever its format.
    if (!FindView(unitId)) {
        _viewUnits.try_emplace(unitId, OfferOf(format).path);
        StartTask(*this, RunView(format, unitId));
    }
    MoveView(unitId, position);
}

// Each ad of a view pays once, when it is first seen. The next is asked for only while the view shows and refreshes.
Routine LocalAdMediation::RunView(AdFormat format, std::string unitId) {
    // The reference may be held across the waits: a std::map does not move its elements, and no
    // view is ever erased here.
    ViewUnit& unit = _viewUnits.at(unitId);
    auto isSeen = [&unit] { return unit.isVisible; };
    auto wantsAd = [&unit] { return unit.isVisible && unit.isRefreshing; };
    while (true) {
        const bool hasAd = co_await RequestAd(format);
        if (hasAd) {
            unit.isLoaded = true;
            // Visibility stays as it was; the call makes the view appear now that it is loaded.
            SetViewVisible(unitId, unit.isVisible);
            Notices(format).loaded.Raise();
            co_await Until(isSeen);
            Pay(format, unitId);
        } else {
            Notices(format).loadFailed.Raise();
        }
        // An ad loaded at 0.25 s but first seen at 10 s pays then, and the next is requested at 40
        // s at the earliest. A failed load waits just as long.
        co_await RealSeconds(kRefreshSeconds);
        co_await Until(wantsAd);
    }
}

void LocalAdMediation::MoveView(const std::string& unitId, AdPosition position) {
    if (ViewUnit* unit = FindView(unitId)) unit->view.Place(position);
}

void LocalAdMediation::SetViewBackground(const std::string& unitId, Color color) {
    if (ViewUnit* unit = FindView(unitId)) unit->view.SetBackground(color);
}

void LocalAdMediation::SetViewVisible(const std::string& unitId, bool visible) {
    if (ViewUnit* unit = FindView(unitId)) {
        unit->isVisible = visible;
        unit->view.SetVisible(visible && unit->isLoaded);
    }
}

void LocalAdMediation::SetViewRefreshing(const std::string& unitId, bool refreshing) {
    if (ViewUnit* unit = FindView(unitId)) unit->isRefreshing = refreshing;
}

LocalAdMediation::ViewUnit* LocalAdMediation::FindView(const std::string& unitId) {
    const auto unit = _viewUnits.find(unitId);
    return unit != _viewUnits.end() ? &unit->second : nullptr;
}

void LocalAdMediation::Pay(AdFormat format, const std::string& unitId) {
    Notices(format).revenuePaid.Raise({.network = "House",
                                       .unitId = unitId,
                                       .format = std::string(EnumName(format)),
                                       .dollars = OfferOf(format).dollars});
}

}  // namespace host
