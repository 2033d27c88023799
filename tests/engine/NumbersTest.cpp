#include "platform/Numbers.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Numbers, RoundsHalvesToEven) {
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0},
                                           {-1.5f, -2}, {-2.5f, -2}, {0.52f, 1}, {2.49f, 2}, {26.0f, 26}};
    for (const auto& [in, out] : cases) EXPECT_EQ(engine::roundToInt(in), out) << in;
    EXPECT_EQ(engine::roundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(engine::roundToInt(1e12f), std::numeric_limits<int>::max());
}

TEST(Numbers, GeneralFormat) {
    const std::pair<float, const char*> cases[] = {
        {0, "0"},           {1, "1"},          {0.5f, "0.5"},         {100000, "100000"},
        {1234567, "1234567"}, {12345678, "1.234568E+07"}, {0.0001f, "0.0001"}, {0.00001f, "1E-05"},
        {-2.25f, "-2.25"},  {0.1f, "0.1"},     {1.0f / 3, "0.3333333"}, {5e6f, "5000000"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(engine::formatGeneral(in), out) << in;
}

TEST(Random, SameSeedSameDrawsAndRangeIsHalfOpen) {
    engine::Random::seed(42);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(engine::Random::range(0, 3));
    engine::Random::seed(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(engine::Random::range(0, 3), first[size_t(i)]);
    EXPECT_TRUE(std::find(first.begin(), first.end(), 2) != first.end());
    for (int v : first) EXPECT_TRUE(v >= 0 && v < 3);
    EXPECT_EQ(engine::Random::range(5, 5), 5);
}

} // namespace
