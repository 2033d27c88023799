#include "scenes/art/AppIcon.h"

#include <gtest/gtest.h>

namespace {

std::uint8_t alphaAt(const draw::Image& image, int x, int y) { return image.at(x, y)[3]; }

class AppIconAt : public ::testing::TestWithParam<int> {};

// The desktop shows the icon on any background: the rounded tile must fill its middle and edges and
// leave its corners clear, at the theme's smallest size as at its largest (drawn in bands).
TEST_P(AppIconAt, FillsASquareTileWithClearCorners) {
    const int size = GetParam();
    const draw::Image icon = art::paintAppIcon(size);
    ASSERT_EQ(icon.width(), size);
    ASSERT_EQ(icon.height(), size);
    const int last = size - 1, middle = size / 2;
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
        EXPECT_EQ(alphaAt(icon, x, y), 0) << x << "," << y;
    const int inset = size / 8;
    for (const auto& [x, y] :
         {std::pair{middle, middle}, {inset, middle}, {last - inset, middle}, {middle, inset}, {middle, last - inset}})
        EXPECT_EQ(alphaAt(icon, x, y), 255) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, AppIconAt, ::testing::Values(16, 32, 48, 64, 128, 256, 1024));

} // namespace
