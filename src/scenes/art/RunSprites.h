#pragma once
// Every sprite id the run scene shows; the catalogue beside it draws each under the same id. The ids
// live with the art, so that the scene names what the art offers and the art knows no scene.
// Without the catalogue the renderer draws each as a plain panel in the colour its Sprite or Image gives
// it (scenes/run/RunPalette.h).

namespace runsprites {

// The cast.
inline constexpr const char* Soul = "run/soul";
inline constexpr const char* ArmoredSoul = "run/soul-armored";
inline constexpr const char* MoneySoul = "run/soul-money";
inline constexpr const char* SwindlerSoul = "run/soul-swindler";
inline constexpr const char* Sparkle = "run/sparkle";
inline constexpr const char* HealthPickup = "run/health";
inline constexpr const char* HealthBurst = "run/health-burst";
inline constexpr const char* Obstacle = "run/obstacle";
inline constexpr const char* Jester = "run/jester";
inline constexpr const char* Clock = "run/clock";
/// Reaper N (skin N) is Reapers[N-1].
inline constexpr const char* Reapers[7] = {"run/reaper1", "run/reaper2", "run/reaper3", "run/reaper4",
                                           "run/reaper5", "run/reaper6", "run/reaper7"};
/// Scythe N is Scythes[N-1].
inline constexpr const char* Scythes[7] = {"run/scythe1", "run/scythe2", "run/scythe3", "run/scythe4",
                                           "run/scythe5", "run/scythe6", "run/scythe7"};
inline constexpr const char* Shield = "run/shield";
inline constexpr const char* Portal = "run/portal";

// The pets and their effects.
inline constexpr const char* Toby = "run/pet-toby";
inline constexpr const char* Cerberus = "run/pet-cerberus";
inline constexpr const char* CerberusJaws = "run/pet-cerberus-jaws";
inline constexpr const char* Samurai = "run/pet-samurai";
inline constexpr const char* SamuraiSlash = "run/pet-samurai-slash";
inline constexpr const char* Dullahan = "run/pet-dullahan";
inline constexpr const char* SlowTime = "run/slow-time";
inline constexpr const char* Rats = "run/pet-rats";
inline constexpr const char* RatSwarm = "run/rat-swarm";
inline constexpr const char* Huginn = "run/pet-huginn";
inline constexpr const char* FreezeTrail = "run/freeze-trail";
inline constexpr const char* Brick = "run/pet-brick";

// Scenery: theme N is Themes[N-1]; each has a sky, a far and a near layer.
struct ThemeSprites {
    const char* sky;
    const char* far;
    const char* near;
};
inline constexpr ThemeSprites Themes[4] = {
    {"run/theme1/sky", "run/theme1/far", "run/theme1/near"},
    {"run/theme2/sky", "run/theme2/far", "run/theme2/near"},
    {"run/theme3/sky", "run/theme3/far", "run/theme3/near"},
    {"run/theme4/sky", "run/theme4/far", "run/theme4/near"},
};

// The interface.
inline constexpr const char* Panel = "run/ui/panel";
inline constexpr const char* Button = "run/ui/button";
inline constexpr const char* RoundButton = "run/ui/round-button";
inline constexpr const char* BarFrame = "run/ui/bar-frame";
inline constexpr const char* HealthBar = "run/ui/health-bar";
inline constexpr const char* PetBar = "run/ui/pet-bar";
inline constexpr const char* FuelLow = "run/ui/fuel-low";
inline constexpr const char* PetFull = "run/ui/pet-full";
inline constexpr const char* SoulCoin = "run/ui/soul-coin";
inline constexpr const char* Pause = "run/ui/pause";
inline constexpr const char* ClearScreenIcon = "run/ui/buff-clear";
inline constexpr const char* InvincibleIcon = "run/ui/buff-shield";
inline constexpr const char* DoubleSoulsIcon = "run/ui/buff-double";
inline constexpr const char* PetAbilityIcon = "run/ui/pet-ability";
inline constexpr const char* Flash = "run/ui/flash";
inline constexpr const char* DoubleSoulsGlow = "run/ui/double-glow";
inline constexpr const char* Banner = "run/ui/banner";

} // namespace runsprites
