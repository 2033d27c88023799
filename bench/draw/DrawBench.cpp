/*
 * Times the drawing code at several grains: whole sprites painted from their recipes, single
 * passes such as a gradient, a blur and a halo, and a finished frame written to disk. Most cases
 * paint into a Pixmap through a Painter and convert it to an Image inside the timed loop, so
 * allocation and conversion count in the figure. The catalogue's cases are registered by a static
 * initialiser, which must run before main starts the benchmarks.
 */
#include "draw/Blur.h"
#include "draw/Png.h"
#include "scenes/art/ArtIds.h"
#include "scenes/art/CastSprites.h"
#include "scenes/art/SpriteCatalog.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

using namespace draw;

/// One sprite drawn from nothing to a finished image, as the desktop build does once per sprite.
Image render(int size, std::string_view id) {
    // The lookup's result is dereferenced unchecked, so the id must be one the catalogue holds.
    const art::SpriteRecipe& recipe = *art::findSprite(id);
    const Rect area{0, 0, static_cast<float>(recipe.width), static_cast<float>(recipe.height)};
    Pixmap pixmap(size, size);
    Painter painter(pixmap, Transform::fit(area, static_cast<float>(size), static_cast<float>(size)));
    recipe.draw(painter);
    return pixmap.toImage();
}

void BM_GlowingSoul(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(render(size, art::ids::kSoul));
    }
    // Each iteration draws one sprite, so the reported items per second are sprites per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GlowingSoul)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond);

void BM_Reaper(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(render(size, art::ids::kReaper));
    }
}
BENCHMARK(BM_Reaper)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond);

void BM_Coin(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(render(size, art::ids::kSoulCoin));
    }
}
BENCHMARK(BM_Coin)->Arg(256)->Unit(benchmark::kMicrosecond);

/// Every sprite of the catalogue made at once and twice its design size, as the desktop build makes each
/// on first use.
void BM_CatalogueSprite(benchmark::State& state, const art::SpriteRecipe* recipe) {
    const auto scale = static_cast<float>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(art::paintSprite(*recipe, scale));
    }
}

// The flag exists so that its initialiser runs at start-up. Each benchmark keeps the address of
// its recipe and uses it long after this loop, so spriteRecipes() must hand out storage that lives
// on.
const bool kCatalogueRegistered = [] {
    for (const art::SpriteRecipe& recipe : art::spriteRecipes()) {
        benchmark::RegisterBenchmark(("BM_CatalogueSprite/" + std::string(recipe.id)).c_str(), BM_CatalogueSprite,
                                     &recipe)
            ->Arg(1)
            ->Arg(2)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

void BM_SkyGradient(benchmark::State& state) {
    for (auto _ : state) {
        Pixmap pixmap(1280, 720);
        Painter(pixmap).fill(Box{{0, 0, 1280, 720}},
                             LinearGradient{{0, 0}, {0, 720}, Ramp(palette::kSkyTop, palette::kSkyBottom)});
        benchmark::DoNotOptimize(pixmap.toImage(Rounding::Dithered));
    }
}
BENCHMARK(BM_SkyGradient)->Unit(benchmark::kMicrosecond);

void BM_SoftBlur(benchmark::State& state) {
    Pixmap pixmap(256, 256);
    Painter(pixmap).fill(Circle{{128, 128}, 60}, palette::kSoulTeal);
    for (auto _ : state) {
        // The pixmap is made once, so each pass blurs the result of the one before.
        softBlur(pixmap, static_cast<int>(state.range(0)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SoftBlur)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_HaloPass(benchmark::State& state) {
    Pixmap drawn(256, 256);
    Painter(drawn).fill(Circle{{128, 128}, 60}, palette::kSoulTeal);
    for (auto _ : state) {
        // A fresh copy each time lets the halo start from the bare disc; the copy's cost is part
        // of the figure.
        Pixmap pixmap = drawn;
        addHalo(pixmap, palette::kSoulGlow, 24);
        benchmark::DoNotOptimize(pixmap.at(0, 0));
    }
}
BENCHMARK(BM_HaloPass)->Unit(benchmark::kMicrosecond);

/// A screenshot-sized frame of sky and sprites, written as a PNG file.
void BM_WriteScreenshot(benchmark::State& state) {
    Pixmap pixmap(1280, 720);
    Painter painter(pixmap);
    painter.fill(Box{{0, 0, 1280, 720}}, LinearGradient{{0, 0}, {0, 720}, Ramp(palette::kSkyTop, palette::kSkyBottom)});
    for (int i = 0; i < 6; ++i) {
        // The x offsets run 100, 280, 460 and so on to 1000, within the 1280 wide frame.
        painter.setTransform({{100.0f + 180.0f * i, 300}, 1.6f});
        art::drawSoul(painter);
    }
    // Converted once, outside the loop, so that only encoding and writing the file are timed.
    const Image image = pixmap.toImage(Rounding::Dithered);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "duskvale-bench-screenshot.png";
    for (auto _ : state) {
        if (!writePng(image, path.string())) {
            state.SkipWithError("cannot write the PNG file");
            break;
        }
    }
    // With an error code these calls do not throw when the file was never written. The size has to
    // be read before the removal.
    std::error_code missing;
    state.counters["KiB"] = static_cast<double>(std::filesystem::file_size(path, missing)) / 1024.0;
    std::filesystem::remove(path, missing);
}
BENCHMARK(BM_WriteScreenshot)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
