#include "desktop/app/PanelSplit.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int kScreenW = 400, kScreenH = 160;
constexpr SDL_Rect kAt{13, 21, 0, 0};

/// A panel of width x height with rims of 10 (11 on the right) whose rim alpha varies pixel by pixel and
/// whose middle has one alpha; its colours vary across each row unless rowsEven.
std::vector<Uint32> panel(int width, int height, bool rowsEven, Uint32 middleAlpha) {
    std::vector<Uint32> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool rim = x < 10 || x >= width - 11 || y < 10 || y >= height - 10;
            const Uint32 a = rim ? Uint32((x * 37 + y * 11) % 256) : middleAlpha;
            const Uint32 r = Uint32(40 + y * 2 % 200), g = rowsEven ? 90 : Uint32(x * 3 % 256), b = 170;
            pixels[size_t(y) * size_t(width) + size_t(x)] = a << 24 | r << 16 | g << 8 | b;
        }
    return pixels;
}

/// The software renderer drawing onto a surface filled with a colour of its own.
class PanelSplitTest : public ::testing::Test {
protected:
    PanelSplitTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
    ~PanelSplitTest() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void clear() {
        SDL_SetRenderDrawColor(renderer_, 200, 60, 30, 255);
        SDL_RenderClear(renderer_);
    }
    std::vector<Uint32> screen() {
        std::vector<Uint32> out(size_t(kScreenW) * kScreenH);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kScreenW * 4);
        return out;
    }
    /// The whole panel copied as one texture with alpha weighed into its pixels, as it was before it was cut.
    std::vector<Uint32> whole(const std::vector<Uint32>& pixels, int width, int height, Uint8 alpha) {
        std::vector<Uint32> weighed(pixels);
        for (Uint32& p : weighed)
            p = (p & 0x00ffffffu) | ((p >> 24) * alpha / 255) << 24;
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_UpdateTexture(t, nullptr, weighed.data(), width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        clear();
        const SDL_Rect to{kAt.x, kAt.y, width, height};
        SDL_RenderCopy(renderer_, t, nullptr, &to);
        SDL_DestroyTexture(t);
        return screen();
    }

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

TEST_F(PanelSplitTest, ACutPanelLooksAsTheWholeOneDidAtEveryAlpha) {
    struct Case {
        int width;
        bool rowsEven;
        Uint32 middleAlpha;
        Uint8 alpha;
    };
    // Narrow and wide (tiled when its rows are even), translucent and opaque, faded and not.
    for (const Case c : {Case{90, false, 224, 255}, Case{370, true, 224, 255}, Case{370, false, 245, 130},
                         Case{370, true, 255, 255}, Case{90, true, 255, 77}}) {
        SCOPED_TRACE(testing::Message() << c.width << (c.rowsEven ? " even" : " uneven") << " middle " << c.middleAlpha
                                        << " alpha " << int(c.alpha));
        const int height = 120;
        const std::vector<Uint32> pixels = panel(c.width, height, c.rowsEven, c.middleAlpha);
        const std::vector<Uint32> expected = whole(pixels, c.width, height, c.alpha);
        std::optional<desktop::PanelSplit> split =
            desktop::splitPanel(*renderer_, pixels, c.width, height, 10, 11, 10, 10);
        ASSERT_TRUE(split);
        EXPECT_EQ(split->middleTile < c.width - 21, c.rowsEven && c.width > 200);
        desktop::weighRim(*split, c.alpha);
        clear();
        desktop::copySplit(*renderer_, *split, SDL_Rect{kAt.x, kAt.y, c.width, height});
        const std::vector<Uint32> actual = screen();
        int worst = 0;
        for (size_t i = 0; i < actual.size(); ++i)
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int(actual[i] >> shift & 0xff) - int(expected[i] >> shift & 0xff)));
        // The renderer's two blending paths may round apart by a step or two, never more.
        EXPECT_LE(worst, 2);
        destroySplit(*split);
    }
}

TEST_F(PanelSplitTest, AMiddleWhoseAlphaVariesIsNotCut) {
    std::vector<Uint32> pixels = panel(90, 60, false, 200);
    pixels[size_t(30) * 90 + 45] = (pixels[size_t(30) * 90 + 45] & 0x00ffffffu) | 199u << 24;
    EXPECT_FALSE(desktop::splitPanel(*renderer_, pixels, 90, 60, 10, 11, 10, 10));
    EXPECT_FALSE(desktop::splitPanel(*renderer_, panel(20, 20, false, 200), 20, 20, 10, 11, 10, 10));
}

} // namespace
