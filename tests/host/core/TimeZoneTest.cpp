/*
 * Sets TZ to several forms and checks the zone name that comes out.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "host/core/TimeZone.h"

namespace {

TEST(TimeZoneTest, ProcessZoneWinsOverTheSystems) {
    const struct {
        const char* tz;
        const char* name;
    } cases[] = {{"Europe/Lisbon", "Europe/Lisbon"},
                 {":Asia/Tokyo", "Asia/Tokyo"},
                 {":/usr/share/zoneinfo/America/Sao_Paulo", "America/Sao_Paulo"}};
    // A leading colon is dropped, and a path into the zoneinfo directory is cut down to the zone's
    // name.
    for (const auto& [tz, name] : cases) {
        setenv("TZ", tz, 1);
        EXPECT_EQ(host::LocalTimeZoneName(), name);
    }
    unsetenv("TZ");
    // The answer now depends on the machine, so only its presence can be checked.
    EXPECT_FALSE(host::LocalTimeZoneName().empty());
}

}  // namespace
