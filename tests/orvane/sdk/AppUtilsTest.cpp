/*
 * Checks which version texts give a version code and which give nothing.
 */
#include "orvane/sdk/AppUtils.h"

#include <gtest/gtest.h>

using Orvane::AppUtils;

namespace {

TEST(AppUtilsTest, VersionCodeComesOnlyFromOnePointSomething) {
    EXPECT_EQ(AppUtils::ParseVersionCode("1.12", -1), 12);
    // 7 * 1000 + 3 gives 7003.
    EXPECT_EQ(AppUtils::ParseVersionCode("1.7", 3), 7003);
    for (const char* version : {"1", "1.a", "2.7", "1.7.2", ""}) {
        EXPECT_EQ(AppUtils::ParseVersionCode(version, -1), std::nullopt) << version;
    }
}

}  // namespace
