#include "scenes/sounds/ClipCatalog.h"

#include <array>

#include "scenes/sounds/Effects.h"
#include "scenes/sounds/Loops.h"
#include "scenes/sounds/RunClips.h"
#include "scenes/sounds/Songs.h"

namespace sounds {
namespace {

template <synth::Effect (*recipe)()>
std::optional<synth::Clip> effect() {
    return synth::renderEffect(recipe());
}

template <synth::Song (*recipe)()>
std::optional<synth::Clip> song() {
    return synth::renderSong(recipe());
}

constexpr ClipKind kEffect = ClipKind::Effect;
constexpr ClipKind kLoop = ClipKind::Loop;
constexpr ClipKind kMusic = ClipKind::Music;

// The resource names are the ones the sound-effect player, the scenes' sources and the music players load.
constexpr std::array kRecipes{
    ClipRecipe{"Wardrobe", kEffect, effect<wardrobeEffect>},
    ClipRecipe{"Cash", kEffect, effect<cashEffect>},
    ClipRecipe{"Scythe", kEffect, effect<scytheEffect>},
    ClipRecipe{"Crash", kEffect, effect<crashEffect>},
    ClipRecipe{"Health", kEffect, effect<healthEffect>},
    ClipRecipe{"Plant", kEffect, effect<plantEffect>},
    ClipRecipe{"Leaderboard", kEffect, effect<leaderboardEffect>},
    ClipRecipe{"Furniture", kEffect, effect<furnitureEffect>},
    ClipRecipe{"Bell", kEffect, effect<bellEffect>},
    ClipRecipe{"NeedleUp", kEffect, effect<needleUpEffect>},
    ClipRecipe{"NeedleDown", kEffect, effect<needleDownEffect>},
    ClipRecipe{"FarmDoor", kEffect, effect<farmDoorEffect>},
    ClipRecipe{"Portal", kEffect, effect<portalEffect>},
    ClipRecipe{"SoulCollect", kEffect, effect<soulCollectEffect>},
    ClipRecipe{"Jester", kEffect, effect<jesterEffect>},
    ClipRecipe{"Cerberus_mixdown", kEffect, effect<cerberusEffect>},
    ClipRecipe{"HeadlessHorseman_mixdown", kEffect, effect<dullahanEffect>},
    ClipRecipe{"Rats_mixdown", kEffect, effect<ratsEffect>},
    ClipRecipe{"RavensV1_mixdown", kEffect, effect<ravensEffect>},
    ClipRecipe{"Karate", kEffect, effect<samuraiEffect>},
    ClipRecipe{"ObstacleBreak", kEffect, effect<breakEffect>},

    ClipRecipe{runclips::ClockSpeedUp, kLoop, song<clockSpeedUpLoop>},

    ClipRecipe{"ZizeHome", kMusic, song<zizeHomeSong>},
    ClipRecipe{"JapanHUB", kMusic, song<japanHubSong>},
    ClipRecipe{"ValhalaHUB", kMusic, song<valhallaHubSong>},
    ClipRecipe{"Farm", kMusic, song<farmSong>},
    ClipRecipe{"MainTheme", kMusic, song<mainThemeSong>},
    ClipRecipe{"Japanese Theme_mixdown", kMusic, song<japaneseRunSong>},
    ClipRecipe{"Valhalla_mixdown", kMusic, song<valhallaRunSong>},
    ClipRecipe{"Stonewall", kMusic, song<stonewallSong>},
};

} // namespace

std::span<const ClipRecipe> clipRecipes() {
    return kRecipes;
}

std::vector<std::string_view> resourceNames() {
    std::vector<std::string_view> names;
    names.reserve(kRecipes.size());
    for (const ClipRecipe& recipe : kRecipes) {
        names.push_back(recipe.resourceName);
    }
    return names;
}

const ClipRecipe* findRecipe(std::string_view resourceName) {
    for (const ClipRecipe& recipe : kRecipes) {
        if (recipe.resourceName == resourceName) {
            return &recipe;
        }
    }
    return nullptr;
}

std::optional<synth::Clip> makeClip(std::string_view resourceName) {
    const ClipRecipe* recipe = findRecipe(resourceName);
    return recipe != nullptr ? recipe->make() : std::nullopt;
}

} // namespace sounds
