#include "scenes/sounds/ClipCatalog.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using sounds::ClipKind;
using sounds::ClipRecipe;
using sounds::clipRecipes;

// The first scene with sound makes every effect and effect loop at once; the target is under 50 ms for them all.
void BM_AllEffects(benchmark::State& state) {
    std::size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (const ClipRecipe& recipe : clipRecipes()) {
            if (recipe.kind != ClipKind::Music) {
                auto clip = recipe.make();
                samples += clip ? clip->samples.size() : 0;
                benchmark::DoNotOptimize(clip);
            }
        }
    }
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_AllEffects)->Unit(benchmark::kMillisecond);

// Each music loop may be made when first needed; the target is under 150 ms per loop.
void BM_MusicLoop(benchmark::State& state) {
    const ClipRecipe& recipe = clipRecipes()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(recipe.resourceName));
    std::size_t samples = 0;
    for (auto _ : state) {
        auto clip = recipe.make();
        samples = clip ? clip->samples.size() : 0;
        benchmark::DoNotOptimize(clip);
    }
    state.counters["seconds"] = static_cast<double>(samples) / 22050.0;
}

void musicArguments(benchmark::internal::Benchmark* bench) {
    for (std::size_t i = 0; i < clipRecipes().size(); ++i) {
        if (clipRecipes()[i].kind == ClipKind::Music) {
            bench->Arg(static_cast<std::int64_t>(i));
        }
    }
}
BENCHMARK(BM_MusicLoop)->Apply(musicArguments)->Unit(benchmark::kMillisecond);

} // namespace
