/*
 * Pins down number shortening for display and the arithmetic that clamps at the ends of its range
 * instead of overflowing. The cases sit on the borders where rounding, truncation or a wider
 * intermediate result would change the answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/device/Device.h"
#include "state/Arithmetic.h"
#include "state/GlobalParam.h"

TEST(GetNum, ShortensAndRoundsAfterChoosingTheSuffix) {
    const std::pair<int64_t, std::string> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1k"},
        {1050, "1.05k"},
        {1500, "1.5k"},
        {1'234'567, "1.23M"},
        {2'500'000'000, "2.5B"},
        {-1234, "-1.23k"},
        {-5, "-5"},
        {999'999, "1000k"},
        {999'999'999, "1000M"},
        {INT64_MIN, "-9223372036.85B"},
    };
    // Written with the decimal mark of the machine's number format.
    for (auto [number, text] : cases) {
        // The pair is copied by the loop, so the expected text can be changed in place.
        std::ranges::replace(text, '.', Device::DecimalSeparator());
        EXPECT_EQ(GlobalParam::GetNum(number), text);
    }
}

TEST(Arithmetic, StopsAtTheEndsOfTheRange) {
    EXPECT_EQ(ToInt(3e9f), INT32_MAX);
    EXPECT_EQ(ToInt(int64_t{-3'000'000'000}), INT32_MIN);
    EXPECT_EQ(ToInt64(INFINITY), INT64_MAX);
    EXPECT_EQ(ToInt64(NAN), 0);
    EXPECT_EQ(SatAdd(INT64_MAX, 1), INT64_MAX);
    // The true result is one below INT64_MIN.
    EXPECT_EQ(SatSub(-2, INT64_MAX), INT64_MIN);
    EXPECT_EQ(SatMul(INT64_MAX, -2), INT64_MIN);
    EXPECT_EQ(AddPercent(INT64_MAX / 2, 300), INT64_MAX);
}

TEST(Arithmetic, PercentagesTruncateTowardsZero) {
    // -1.9 becomes -1 and, below, -19.9 becomes -19; rounding down would give -2 and -20.
    EXPECT_EQ(Percent(-19, 10), -1);
    EXPECT_EQ(ExactPercent(-199, 10), -19);
    // Single precision shows from 2^24 on.
    EXPECT_EQ(Percent(16'777'217, 100), 16'777'218);
    EXPECT_EQ(ExactPercent(16'777'217, 100), 16'777'217);
    // Multiplying by 50 before dividing would overflow 64 bits, yet the half must come out exact.
    EXPECT_EQ(ExactPercent(INT64_MAX, 50), INT64_MAX / 2);
}
