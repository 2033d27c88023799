#include "draw/Painter.h"
#include "scenes/art/ArtIds.h"
#include "scenes/art/SpriteCatalog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>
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
        for (int x = 0; x < image->width(); ++x)
            opaque += alphaAt(*image, x, y) == 255;
    EXPECT_GT(opaque, recipe.width * recipe.height / 20) << "mostly see-through";

    // Round things in square boxes: a halo or an edge reaching a corner would show the box on screen.
    // A backdrop is the opposite: it covers the screen, so every corner is solid; a layer of land has
    // sky above it and ground below.
    const bool solidTop = recipe.cover == art::Cover::Backdrop;
    const bool solidBottom = recipe.cover != art::Cover::Figure;
    const int right = recipe.width - 1, bottom = recipe.height - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}})
        EXPECT_EQ(alphaAt(*image, x, y), solidTop ? 255 : 0) << x << "," << y;
    for (const auto& [x, y] : {std::pair{0, bottom}, {right, bottom}})
        EXPECT_EQ(alphaAt(*image, x, y), solidBottom ? 255 : 0) << x << "," << y;
}

class RepeatingTile : public ::testing::TestWithParam<art::SpriteRecipe> {};

TEST_P(RepeatingTile, MeetsItsNextCopyWithoutASeam) {
    const art::SpriteRecipe& recipe = GetParam();
    const draw::Image image = art::paintSprite(recipe);
    // Where one copy ends the next begins: the step from its last column to the first is no bigger than
    // the steps beside it (twice, for a steep edge's uneven coverage). A shape cut off at an edge jumps there.
    const int right = recipe.width - 1;
    // Premultiplied, as the samples blend: a soft edge steps in colour as much as in coverage.
    const auto sample = [&](int x, int y, int channel) {
        const std::uint8_t* p = image.at(x, y);
        return channel == 3 ? int(p[3]) : int(p[channel]) * int(p[3]) / 255;
    };
    const auto step = [&](int x0, int x1, int y, int channel) {
        return std::abs(sample(x0, y, channel) - sample(x1, y, channel));
    };
    for (int y = 0; y < recipe.height; ++y)
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_LE(step(right, 0, y, channel), 2 * (step(right - 1, right, y, channel) + step(0, 1, y, channel)) + 8)
                << "row " << y << " channel " << channel;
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
std::vector<art::SpriteRecipe> repeatingTiles() {
    std::vector<art::SpriteRecipe> tiles;
    for (const art::SpriteRecipe& recipe : art::spriteRecipes())
        if (recipe.repeats) tiles.push_back(recipe);
    return tiles;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, RepeatingTile, ::testing::ValuesIn(repeatingTiles()), testName);
INSTANTIATE_TEST_SUITE_P(Catalogue, SlicedPiece, ::testing::ValuesIn(slicedPieces()), testName);

TEST(SpriteCatalog, IdsAreUniqueAndFoundExactly) {
    const std::vector<std::string_view> ids = art::spriteIds();
    EXPECT_EQ(std::set<std::string_view>(ids.begin(), ids.end()).size(), ids.size());
    for (const std::string_view id : ids)
        EXPECT_EQ(art::findSprite(id)->id, id);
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

TEST(SpriteCatalog, BackdropsPaintedInBandsMatchOneCanvas) {
    // At twice the design size a backdrop is far larger than one band: a seam, a shifted band or a
    // dither out of step would differ from the picture painted whole by far more than the one level that
    // coverage summed in another order may round to.
    for (const art::SpriteRecipe& recipe : art::spriteRecipes()) {
        if (recipe.cover != art::Cover::Backdrop) continue;
        const float scale = 2.0f;
        const draw::Image banded = art::paintSprite(recipe, scale);
        draw::Pixmap whole(banded.width(), banded.height());
        draw::Painter painter(whole, draw::Transform{{0, 0}, scale});
        recipe.draw(painter);
        const draw::Image wholeImage = whole.toImage(draw::Rounding::Dithered);
        ASSERT_EQ(wholeImage.bytes().size(), banded.bytes().size());
        int worst = 0;
        for (std::size_t i = 0; i < banded.bytes().size(); ++i)
            worst = std::max(worst, std::abs(int(wholeImage.bytes()[i]) - int(banded.bytes()[i])));
        EXPECT_LE(worst, 1) << recipe.id;
    }
}

} // namespace
