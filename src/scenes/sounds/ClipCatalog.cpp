/*
 * Holds a compile-time table that ties each resource name to the recipe its clip is synthesised
 * from, and answers lookups by name. The templates turn a recipe function into two plain
 * functions, one that renders the clip and one that only works out its length, and the table
 * stores their addresses. Rendering and measuring both go through findRecipe, and no result is
 * kept here, so each makeClip call for a known name renders afresh; ClipStore does the keeping.
 */
#include "scenes/sounds/ClipCatalog.h"

#include "scenes/sounds/Effects.h"
#include "scenes/sounds/Loops.h"
#include "scenes/sounds/RunClips.h"
#include "scenes/sounds/Songs.h"
#include "scenes/sounds/TutorialClips.h"

#include <array>

namespace sounds {
namespace {

// The recipe is a template argument rather than a captured value, so each one yields an ordinary
// function whose address fits the pointers in ClipRecipe.
template <synth::Effect (*recipe)()> std::optional<synth::Clip> renderEffect() { return synth::renderEffect(recipe()); }

template <synth::Effect (*recipe)()> std::optional<float> effectLength() { return synth::effectSeconds(recipe()); }

template <synth::Song (*recipe)()> std::optional<synth::Clip> renderSong() { return synth::renderSong(recipe()); }

template <synth::Song (*recipe)()> std::optional<float> songLength() { return synth::songSeconds(recipe()); }

/// A sound effect made by its recipe.
template <synth::Effect (*recipe)()> constexpr ClipRecipe effect(std::string_view resourceName) {
    // Only addresses are stored; the recipe itself first runs when make or length is called.
    return ClipRecipe{resourceName, ClipKind::Effect, renderEffect<recipe>, effectLength<recipe>};
}

/// A seamless loop (an effect loop or music) made by its recipe.
template <synth::Song (*recipe)()> constexpr ClipRecipe song(std::string_view resourceName, ClipKind kind) {
    // Effect loops and music share the Song type, so the caller has to say which kind it is.
    return ClipRecipe{resourceName, kind, renderSong<recipe>, songLength<recipe>};
}

constexpr ClipKind kLoop = ClipKind::Loop;
constexpr ClipKind kMusic = ClipKind::Music;

// The resource names are the ones the sound-effect player, the scenes' sources and the music players load.
constexpr std::array kRecipes{
    effect<wardrobeEffect>("Wardrobe"),
    effect<cashEffect>("Cash"),
    effect<scytheEffect>("Scythe"),
    effect<crashEffect>("Crash"),
    effect<healthEffect>("Health"),
    effect<plantEffect>("Plant"),
    effect<leaderboardEffect>("Leaderboard"),
    effect<furnitureEffect>("Furniture"),
    effect<bellEffect>("Bell"),
    effect<needleUpEffect>("NeedleUp"),
    effect<needleDownEffect>("NeedleDown"),
    effect<farmDoorEffect>("FarmDoor"),
    effect<portalEffect>("Portal"),
    effect<soulCollectEffect>("SoulCollect"),
    effect<jesterEffect>("Jester"),
    effect<cerberusEffect>("Cerberus_mixdown"),
    effect<dullahanEffect>("HeadlessHorseman_mixdown"),
    effect<ratsEffect>("Rats_mixdown"),
    effect<ravensEffect>("RavensV1_mixdown"),
    effect<samuraiEffect>("Karate"),
    effect<breakEffect>("ObstacleBreak"),

    song<clockSpeedUpLoop>(runclips::ClockSpeedUp, kLoop),
    song<typingLoop>(tutorialclips::Typing, kLoop),

    song<zizeHomeSong>("ZizeHome", kMusic),
    song<japanHubSong>("JapanHUB", kMusic),
    song<valhallaHubSong>("ValhalaHUB", kMusic),
    song<farmSong>("Farm", kMusic),
    song<mainThemeSong>("MainTheme", kMusic),
    song<japaneseRunSong>("Japanese Theme_mixdown", kMusic),
    song<valhallaRunSong>("Valhalla_mixdown", kMusic),
    song<stonewallSong>("Stonewall", kMusic),
};

} // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const ClipRecipe> clipRecipes() { return kRecipes; }

std::vector<std::string_view> resourceNames() {
    std::vector<std::string_view> names;
    names.reserve(kRecipes.size());
    for (const ClipRecipe& recipe : kRecipes) {
        names.push_back(recipe.resourceName);
    }
    return names;
}

// Walks the table in order, so if a name were listed twice the later entry would never be found.
// The pointer refers into the static table and must not be freed.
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
    // Empty for an unknown name and also for a recipe that fails to render; a caller who needs to
    // tell them apart can ask findRecipe.
    return recipe != nullptr ? recipe->make() : std::nullopt;
}

float clipLength(std::string_view resourceName) {
    const ClipRecipe* recipe = findRecipe(resourceName);
    const std::optional<float> seconds = recipe != nullptr ? recipe->length() : std::nullopt;
    // Both an unknown name and a recipe without a length end up as -1. For example, "cash" does
    // not match "Cash", so recipe is null, seconds is empty and the result is -1.
    return seconds.value_or(-1.0f);
}

} // namespace sounds
