#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/Event.h"
#include "host/core/Math.h"
#include "host/services/AdPosition.h"

namespace host {

// How a native ad is asked for.
struct NativeAdOptions {
    enum class MediaAspect { Any, Landscape, Portrait, Square };

    MediaAspect mediaAspect = MediaAspect::Any;
    // The corner of the mark that says that this is an ad.
    AdPosition adChoices = AdPosition::TopRight;
};

// A loaded ad that lies over the game. Destroying it takes it off the screen.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    // Lays it out, by one of the service's layouts and at a size in canvas units.
    virtual void Render(std::string_view layout, Vec2 size, AdPosition position) = 0;
    virtual void SetVisible(bool visible) = 0;

    // The amount in millionths, and its currency.
    Event<int64_t, const std::string&> paid;
};

}  // namespace host
