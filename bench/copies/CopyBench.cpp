// What one copy costs SDL's software renderer, by how it is laid: the figures a sprite atlas is weighed
// by. Each frame of the game is copies of painted pictures; whether a piece that animates can be scaled
// from one resting picture, or needs a texture laid at each size, depends on what a scaled copy costs
// against an unscaled one.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 720;
// The theme selection's panel, the largest piece that eases in; and the hub's portal, a small one that
// breathes every frame.
constexpr int kPanelWidth = 1120, kPanelHeight = 587;
constexpr int kPortalSize = 268;
// A page of a sprite atlas.
constexpr int kPage = 2048;

/// A headless window and its software renderer, as the desktop build draws with --headless.
struct Screen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Screen() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("copies", 0, 0, kScreenWidth, kScreenHeight, 0);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
    }
    ~Screen() {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Screen& screen() {
    static Screen s;
    return s;
}

/// A panel's pixels: a soft rim of half alpha round an opaque body shaded top to bottom.
std::vector<Uint32> piecePixels(int width, int height) {
    constexpr int kRim = 24;
    std::vector<Uint32> pixels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool rim = x < kRim || y < kRim || x >= width - kRim || y >= height - kRim;
            const Uint32 alpha = rim ? 0x80 : 0xff;
            pixels[size_t(y) * size_t(width) + size_t(x)] = alpha << 24 | Uint32(0x30 + y % 64) << 16 | 0x4050;
        }
    return pixels;
}

enum : int {
    kTranslucent = 1, ///< Alpha per pixel (else a texture without alpha, copied without blending).
    kFaded = 2,       ///< Copied at an alpha of 200 for the whole copy.
    kNearest = 4,     ///< Sampled at the nearest pixel rather than filtered.
    kFromPage = 8,    ///< A rectangle of an atlas page rather than a texture of its own.
};

/// Copies a width x height picture laid as flags say, scaled by percent, over the screen's middle.
void copy(benchmark::State& state, int width, int height) {
    const int flags = int(state.range(0));
    const float scale = float(state.range(1)) / 100;
    SDL_Renderer* r = screen().renderer;
    const bool translucent = flags & kTranslucent;
    const bool page = flags & kFromPage;
    SDL_Texture* texture = SDL_CreateTexture(r, translucent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888,
                                             SDL_TEXTUREACCESS_STATIC, page ? kPage : width, page ? kPage : height);
    const SDL_Rect from{page ? 300 : 0, page ? 700 : 0, width, height};
    const std::vector<Uint32> pixels = piecePixels(width, height);
    SDL_UpdateTexture(texture, &from, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, translucent || (flags & kFaded) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, flags & kNearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureAlphaMod(texture, flags & kFaded ? 200 : 255);
    const int w = int(float(width) * scale), h = int(float(height) * scale);
    const SDL_Rect to{(kScreenWidth - w) / 2, (kScreenHeight - h) / 2, w, h};
    for (auto _ : state) {
        SDL_RenderCopy(r, texture, &from, &to);
        SDL_RenderFlush(r);
    }
    SDL_DestroyTexture(texture);
}

void BM_PanelCopy(benchmark::State& state) { copy(state, kPanelWidth, kPanelHeight); }
void BM_PortalCopy(benchmark::State& state) { copy(state, kPortalSize, kPortalSize); }

/// Scales: unscaled, a tenth smaller (an easing panel), a tenth larger (a breathing portal).
void cases(benchmark::internal::Benchmark* b) {
    for (const int flags : {int(kTranslucent), kTranslucent | kFaded, kTranslucent | kNearest, kTranslucent | kFromPage,
                            0, int(kFaded), int(kNearest)})
        for (const int percent : {100, 90, 110})
            b->Args({flags, percent});
    b->ArgNames({"flags", "percent"})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_PanelCopy)->Apply(cases);
BENCHMARK(BM_PortalCopy)->Apply(cases);

/// A painted panel written into a rectangle of an atlas page: what a scene's loading does per sprite.
void BM_PanelIntoPage(benchmark::State& state) {
    SDL_Renderer* r = screen().renderer;
    SDL_Texture* page = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPage, kPage);
    const std::vector<Uint32> pixels = piecePixels(kPanelWidth, kPanelHeight);
    const SDL_Rect at{300, 700, kPanelWidth, kPanelHeight};
    for (auto _ : state)
        SDL_UpdateTexture(page, &at, pixels.data(), kPanelWidth * 4);
    SDL_DestroyTexture(page);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels.size() * 4));
}
BENCHMARK(BM_PanelIntoPage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
