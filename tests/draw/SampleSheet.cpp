// Renders the sample sprites onto a dusk sky and writes them as a PNG, for looking at the house style:
//   draw_sample_sheet <output.png>
#include "SampleSprites.h"

#include "desktop/draw/Png.h"

#include <cstdio>

namespace {

using namespace draw;

constexpr int kCell = 256;

void place(Canvas& canvas, int cell, const Rect& area, void (*drawSprite)(Painter&))
{
    const float margin = 16;
    Transform transform = Transform::fit(area, kCell - 2 * margin, kCell - 2 * margin);
    transform.offset = transform.offset + Vec2{static_cast<float>(cell * kCell) + margin, margin};
    Painter painter(canvas, transform);
    drawSprite(painter);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    Canvas canvas(4 * kCell, kCell);
    Painter(canvas).fill(Box{{0, 0, 4.0f * kCell, kCell}},
        LinearGradient{{0, 0}, {0, kCell}, Ramp({Stop{0, palette::kSkyTop}, Stop{0.75f, palette::kSkyBottom},
                                                Stop{1, palette::kHorizon}})});
    place(canvas, 0, drawsample::kSoulArea, drawsample::drawSoul);
    place(canvas, 1, drawsample::kReaperArea, drawsample::drawReaper);
    place(canvas, 2, drawsample::kCoinArea, drawsample::drawCoin);
    place(canvas, 3, drawsample::kPanelArea, drawsample::drawPanel);
    if (!writePng(canvas.toImage(Rounding::Dithered), argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
