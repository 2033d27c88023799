#include "scenes/art/SpriteCatalog.h"

#include "scenes/art/ArtIds.h"
#include "scenes/art/CastSprites.h"
#include "scenes/art/InterfaceSprites.h"

#include <array>
#include <cmath>

namespace art {
namespace {

constexpr std::array kRecipes{
    SpriteRecipe{ids::kSoul, 120, 116, 0, drawSoul},
    SpriteRecipe{ids::kReaper, 100, 120, 0, drawReaper},
    SpriteRecipe{ids::kSoulCoin, 100, 100, 0, drawCoin},

    SpriteRecipe{ids::kSky, 640, 360, 0, drawSky},
    SpriteRecipe{ids::kPanel, 120, 120, kPanelSlice, drawPanel},
    SpriteRecipe{ids::kButton, 160, 80, kButtonSlice, drawButton},
    SpriteRecipe{ids::kButtonPressed, 160, 80, kButtonSlice, drawButtonPressed},
    SpriteRecipe{ids::kButtonDisabled, 160, 80, kButtonSlice, drawButtonDisabled},
    SpriteRecipe{ids::kBar, 120, 32, kBarSlice, drawBar},
    SpriteRecipe{ids::kBarFrame, 120, 32, kBarSlice, drawBarFrame},
};

int scaled(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

} // namespace

std::span<const SpriteRecipe> spriteRecipes() {
    return kRecipes;
}

std::vector<std::string_view> spriteIds() {
    std::vector<std::string_view> ids;
    ids.reserve(kRecipes.size());
    for (const SpriteRecipe& recipe : kRecipes) {
        ids.push_back(recipe.id);
    }
    return ids;
}

const SpriteRecipe* findSprite(std::string_view id) {
    for (const SpriteRecipe& recipe : kRecipes) {
        if (recipe.id == id) {
            return &recipe;
        }
    }
    return nullptr;
}

draw::Image paintSprite(const SpriteRecipe& recipe, float scale) {
    draw::Canvas canvas(scaled(recipe.width, scale), scaled(recipe.height, scale));
    draw::Painter painter(canvas, draw::Transform{{0, 0}, scale});
    recipe.draw(painter);
    // Gradients are everywhere in the art; dithering keeps them from banding, flat colours stay exact.
    return canvas.toImage(draw::Rounding::Dithered);
}

std::optional<draw::Image> makeSprite(std::string_view id, float scale) {
    const SpriteRecipe* recipe = findSprite(id);
    return recipe != nullptr ? std::optional(paintSprite(*recipe, scale)) : std::nullopt;
}

} // namespace art
