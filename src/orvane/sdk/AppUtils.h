#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvane {

// The clock and the application's version, as the SDK counts them.
class AppUtils {
public:
    // Since 1970, in UTC.
    static int64_t CurrentTimeMiliseconds();
    static int64_t CurrentTimeSeconds();
    static int64_t SecondsSinceFirstOpen();

    // The code of this build's version, or 1 if that is malformed.
    static int GetAppVersion();
    // Afresh, so that it does not fix the code before an A/B test has been chosen. A version of another form is logged
    // as an error.
    static std::optional<int> ComputeVersionCode();
    // The same, for a caller that reports the error itself.
    static std::optional<int> ReadVersionCode();
    // "1.7" gives 7, or 7003 in the A/B test 3. A negative id is no test. Nothing for any other form.
    static std::optional<int> ParseVersionCode(std::string_view version, int abTestId);

    static constexpr std::string_view kVersionFormatError =
        "Version Code format invalid. You murst use format: 1.1, 1.2, 1.3, ...";

private:
    static inline int appVersion = -1;
};

}  // namespace Orvane
