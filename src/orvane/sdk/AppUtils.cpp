/*
 * Derives times from the calendar clock and a numeric code from the version text, which
 * GetAppVersion caches after the first success.
 */
#include "orvane/sdk/AppUtils.h"

#include <utility>
#include "host/core/Log.h"
#include "host/core/ParseNumber.h"
#include "host/core/Time.h"
#include "orvane/sdk/OrvaneSdk.h"

namespace Orvane {

namespace {

// Test ids have to stay below this: 1.7 in test 1000 would give 8000, the code of 1.8 in test 0.
constexpr int64_t kAbTestsPerVersion = 1000;

}  // namespace

int64_t AppUtils::CurrentTimeMiliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(host::Time::Calendar().time_since_epoch()).count();
}

int64_t AppUtils::CurrentTimeSeconds() {
    return CurrentTimeMiliseconds() / std::milli::den;
}

int64_t AppUtils::SecondsSinceFirstOpen() {
    return CurrentTimeSeconds() - OrvaneSdk::timeFirstOpen;
}

int AppUtils::GetAppVersion() {
    // Only a valid code is kept. After a failure the field stays at -1, so the next call computes
    // and logs again.
    if (appVersion < 0) appVersion = ComputeVersionCode().value_or(-1);
    return appVersion < 0 ? 1 : appVersion;
}

std::optional<int> AppUtils::ComputeVersionCode() {
    const std::optional<int> code = ReadVersionCode();
    if (!code) host::Log::Error("{}", kVersionFormatError);
    return code;
}

std::optional<int> AppUtils::ReadVersionCode() {
    return ParseVersionCode(TIDELINE_VERSION, OrvaneSdk::abTestId);
}

std::optional<int> AppUtils::ParseVersionCode(std::string_view version, int abTestId) {
    const size_t point = version.find('.');
    int major = 0;
    int minor = 0;
    if (point != std::string_view::npos && host::ParseNumber(version.substr(0, point), major) && major == 1 &&
        host::ParseNumber(version.substr(point + 1), minor)) {
        // The product is formed in 64 bits, so a minor part of 3000000 gives 3000000000 without
        // overflow, and the range test then rejects it.
        const int64_t code = abTestId < 0 ? minor : minor * kAbTestsPerVersion + abTestId;
        if (std::in_range<int>(code)) return static_cast<int>(code);
    }
    return std::nullopt;
}

}  // namespace Orvane
