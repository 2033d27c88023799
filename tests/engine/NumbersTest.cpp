/*
 * Pins down number helpers at the edges where plain C++ arithmetic differs or is undefined: ties,
 * NaN, values too large for the target type and sums past the int range. Those cases sit in tables
 * of input and expected result, and a failed check prints its input. The random test instead
 * compares two runs of one shared generator.
 */
#include "platform/Numbers.h"

#include "platform/Random.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, where std::round would give 3
// and 4.
TEST(Numbers, RoundsHalvesToEven) {
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},  {3.5f, 4},  {-0.5f, 0},
                                           {-1.5f, -2}, {-2.5f, -2}, {0.52f, 1}, {2.49f, 2}, {26.0f, 26}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(engine::roundToInt(in), out) << in;
    // NaN has no nearest integer and must come out as 0; a plain cast of it would be undefined.
    EXPECT_EQ(engine::roundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(engine::roundToInt(1e12f), std::numeric_limits<int>::max());
}

TEST(Numbers, RoundsToInt64HeldAtItsLimits) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Between 2^62 and 2^63 floats lie 2^39 apart, so the last one below the limit is 2^63 - 2^39
    // = 9223371487098961920. The literal 9.223372e18f rounds up to 2^63 itself, one more than the
    // type can hold.
    const std::pair<float, std::int64_t> cases[] = {
        {2.5f, 2},
        {-1.5f, -2},
        {5e9f, 5000000000},
        // The largest float below 2^63 converts; from 2^63 on the value is held at the limit.
        {9.2233715e18f, 9223371487098961920},
        {9.223372e18f, most},
        {1e30f, most},
        {infinity, most},
        {-9.223372e18f, least},
        {-1e30f, least},
        {-infinity, least},
        {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(engine::roundToInt64(in), out) << in;
    EXPECT_EQ(engine::roundToInt(-infinity), std::numeric_limits<int>::min());
}

TEST(Numbers, SaturatingAddHoldsAtTheIntLimits) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    struct Case {
        int a, b, sum;
    };
    // 2147483600 + 100 would pass the maximum 2147483647 by 53, so it stays there; least + most is
    // -1 and needs no holding.
    const Case cases[] = {{2, 3, 5},          {-7, 3, -4},         {2147483600, 100, most}, {most, 1, most},
                          {most, most, most}, {most - 1, 1, most}, {least + 5, -10, least}, {least, least, least},
                          {least, most, -1},  {most, least, -1},   {least, 0, least},       {-5, -5, -10}};
    for (const Case& c : cases)
        EXPECT_EQ(engine::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(Numbers, GeneralFormat) {
    // Seven significant digits are kept: 1234567 prints in full, while 12345678 needs eight and
    // turns to an exponent, rounded to 1.234568. Small values switch between 0.0001 and 0.00001.
    const std::pair<float, const char*> cases[] = {{0, "0"},
                                                   {1, "1"},
                                                   {0.5f, "0.5"},
                                                   {100000, "100000"},
                                                   {1234567, "1234567"},
                                                   {12345678, "1.234568E+07"},
                                                   {0.0001f, "0.0001"},
                                                   {0.00001f, "1E-05"},
                                                   {-2.25f, "-2.25"},
                                                   {0.1f, "0.1"},
                                                   {1.0f / 3, "0.3333333"},
                                                   {5e6f, "5000000"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(engine::formatGeneral(in), out) << in;
}

TEST(Random, SameSeedSameDrawsAndRangeIsHalfOpen) {
    engine::Random::seed(42);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i)
        first.push_back(engine::Random::range(0, 3));
    engine::Random::seed(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(engine::Random::range(0, 3), first[size_t(i)]);
    // The upper bound 3 must not be drawn but 2 must turn up; the fixed seed makes the outcome the
    // same on each run.
    EXPECT_TRUE(std::find(first.begin(), first.end(), 2) != first.end());
    for (int v : first)
        EXPECT_TRUE(v >= 0 && v < 3);
    EXPECT_EQ(engine::Random::range(5, 5), 5);
}

} // namespace
