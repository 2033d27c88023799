#include "scenes/art/ArtIds.h"
#include "scenes/art/SpriteCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace art {
void PrintTo(const SpriteRecipe& recipe, std::ostream* out) { *out << recipe.id; }
} // namespace art

namespace {

std::uint8_t alphaAt(const draw::Image& image, int x, int y) { return image.at(x, y)[3]; }

class EverySprite : public ::testing::TestWithParam<art::SpriteRecipe> {};

TEST_P(EverySprite, DrawsItsDeclaredSizeWithSolidInkAndClearCorners) {
    const art::SpriteRecipe& recipe = GetParam();
    const std::optional<draw::Image> image = art::makeSprite(recipe.id);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), recipe.width);
    ASSERT_EQ(image->height(), recipe.height);

    int opaque = 0;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) opaque += alphaAt(*image, x, y) == 255;
    EXPECT_GT(opaque, recipe.width * recipe.height / 20) << "mostly see-through";

    // Round things in square boxes: a halo or an edge reaching a corner would show the box on screen.
    // A backdrop is the opposite: it covers the screen, so every corner is solid.
    const bool backdrop = recipe.id.starts_with("backdrop/");
    const int right = recipe.width - 1, bottom = recipe.height - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}})
        EXPECT_EQ(alphaAt(*image, x, y), backdrop ? 255 : 0) << x << "," << y;
}

class SlicedPiece : public ::testing::TestWithParam<art::SpriteRecipe> {};

TEST_P(SlicedPiece, KeepsItsCornersInsideTheSlice) {
    const art::SpriteRecipe& recipe = GetParam();
    ASSERT_LE(2 * recipe.slice, std::min(recipe.width, recipe.height));
    const draw::Image image = art::paintSprite(recipe);
    // The rounding of the corners ends within the slice: from the slice's inner edge to the middle, the
    // shape's coverage no longer changes along the edges, so stretching keeps it.
    for (int y = 0; y < recipe.height; ++y)
        EXPECT_NEAR(alphaAt(image, recipe.slice, y), alphaAt(image, recipe.width / 2, y), 1) << "row " << y;
    for (int x = 0; x < recipe.width; ++x)
        EXPECT_NEAR(alphaAt(image, x, recipe.slice), alphaAt(image, x, recipe.height / 2), 1) << "column " << x;
}

/// The sprite's id as a test name: letters and digits kept, the rest underscores.
std::string testName(const ::testing::TestParamInfo<art::SpriteRecipe>& sprite) {
    std::string name(sprite.param.id);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

std::vector<art::SpriteRecipe> slicedPieces() {
    std::vector<art::SpriteRecipe> pieces;
    for (const art::SpriteRecipe& recipe : art::spriteRecipes())
        if (recipe.slice > 0) pieces.push_back(recipe);
    return pieces;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EverySprite,
                         ::testing::ValuesIn(art::spriteRecipes().begin(), art::spriteRecipes().end()), testName);
INSTANTIATE_TEST_SUITE_P(Catalogue, SlicedPiece, ::testing::ValuesIn(slicedPieces()), testName);

TEST(SpriteCatalog, IdsAreUniqueAndFoundExactly) {
    const std::vector<std::string_view> ids = art::spriteIds();
    EXPECT_EQ(std::set<std::string_view>(ids.begin(), ids.end()).size(), ids.size());
    for (const std::string_view id : ids) EXPECT_EQ(art::findSprite(id)->id, id);
    for (const std::string_view near : {"", "Soul", "ui/Panel", "ui/pane", "ui/panel ", "ui/button-"})
        EXPECT_EQ(art::findSprite(near), nullptr) << near;
    EXPECT_FALSE(art::makeSprite("ui/pane"));
}

TEST(SpriteCatalog, ScaleMultipliesTheDesignSize) {
    const std::optional<draw::Image> big = art::makeSprite(art::ids::kReaper, 2.0f);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->width(), 200);
    EXPECT_EQ(big->height(), 240);
}

} // namespace
