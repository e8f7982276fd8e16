#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/core/Color.h"
#include "host/core/Event.h"
#include "host/services/AdPosition.h"

namespace host {

// A banner and a medium rectangle are views, which lie over the game. The others fill the screen.
enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen, Mrec };

inline constexpr std::array kAdFormats{AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen,
                                       AdFormat::Mrec};

// One showing of an ad that was paid for.
struct AdImpression {
    std::string network;
    std::string unitId;
    std::string format;
    std::string placement;
    double dollars = 0;
};

// What the service reports about the ads of one format.
struct AdNotices {
    Event<> loaded;
    Event<> loadFailed;
    // The ad never appeared, so no `closed` follows.
    Event<> displayFailed;
    // Comes before `closed`.
    Event<> rewardEarned;
    Event<> closed;
    Event<const AdImpression&> revenuePaid;
};

// A service that picks ads from several networks, and shows them. Its notices come on the main thread.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual std::string_view Name() const = 0;
    // Ends with `initialised`.
    virtual void Start() = 0;

    // Full-screen ads. Showing one uses it up.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    // Views, which load by themselves. The others do nothing to a unit that has no view.
    virtual void CreateView(AdFormat format, const std::string& unitId, AdPosition position) = 0;
    virtual void MoveView(const std::string& unitId, AdPosition position) = 0;
    virtual void SetViewBackground(const std::string& unitId, Color color) = 0;
    virtual void SetViewVisible(const std::string& unitId, bool visible) = 0;
    virtual void SetViewRefreshing(const std::string& unitId, bool refreshing) = 0;

    AdNotices& Notices(AdFormat format) { return _notices[static_cast<size_t>(format)]; }

    Event<> initialised;

private:
    std::array<AdNotices, kAdFormats.size()> _notices;
};

}  // namespace host
