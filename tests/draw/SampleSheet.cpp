// Renders every sprite of the catalogue onto a dusk sky and writes them as a PNG, for looking at the house
// style:
//   draw_sample_sheet <output.png>
#include "draw/Png.h"
#include "scenes/art/SpriteCatalog.h"

#include <cstdio>

namespace {

using namespace draw;

// Side of one square cell in pixels; the sheet is a single row of them.
constexpr int kCell = 256;

// Scales a recipe's own width and height to the 224 by 224 pixels left inside the margins, then
// moves it to its cell: cell 2 starts at x = 2 * 256 + 16 = 528.
void place(Pixmap& pixmap, int cell, const art::SpriteRecipe& recipe) {
    const float margin = 16;
    const Rect area{0, 0, static_cast<float>(recipe.width), static_cast<float>(recipe.height)};
    Transform transform = Transform::fit(area, kCell - 2 * margin, kCell - 2 * margin);
    // The shift is added to the offset that fit returned, so any placement fit has chosen is kept.
    transform.offset = transform.offset + Vec2{static_cast<float>(cell * kCell) + margin, margin};
    Painter painter(pixmap, transform);
    recipe.draw(painter);
}

} // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage and 1 a failed write, so a calling script can tell them apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    const auto recipes = art::spriteRecipes();
    const int cells = static_cast<int>(recipes.size());
    Pixmap pixmap(cells * kCell, kCell);
    // The sky is painted first, since the sprites go on top of it. Its middle stop at 0.75 falls
    // at y = 192 of 256.
    Painter(pixmap).fill(Box{{0, 0, static_cast<float>(cells * kCell), kCell}},
                         LinearGradient{{0, 0},
                                        {0, kCell},
                                        Ramp({Stop{0, palette::kSkyTop}, Stop{0.75f, palette::kSkyBottom},
                                              Stop{1, palette::kHorizon}})});
    for (int i = 0; i < cells; ++i) {
        place(pixmap, i, recipes[static_cast<std::size_t>(i)]);
    }
    if (!writePng(pixmap.toImage(Rounding::Dithered), argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
