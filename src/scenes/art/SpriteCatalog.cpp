/*
 * Keeps one constant table that ties each sprite id to its design size, its nine-slice margin, the
 * function that paints it and what its corners show. An id given to makeSprite goes through
 * findSprite to a table entry, and paintSprite turns that entry into an image: paintedLength works
 * out the pixel size, and the entry's own function draws in design units under a scaling
 * transform. The other functions only let callers walk the table or its ids. The table is fixed at
 * compile time and no painted image is kept here, so calls may come in any order and each one
 * paints afresh.
 */
#include "scenes/art/SpriteCatalog.h"

#include "draw/Bands.h"
#include "scenes/art/ArtIds.h"
#include "scenes/art/CastSprites.h"
#include "scenes/art/FarmArt.h"
#include "scenes/art/FarmSprites.h"
#include "scenes/art/FurnitureArt.h"
#include "scenes/art/FurnitureSprites.h"
#include "scenes/art/HubArt.h"
#include "scenes/art/HubSprites.h"
#include "scenes/art/InterfaceSprites.h"
#include "scenes/art/RunCastSprites.h"
#include "scenes/art/RunDrifterSprites.h"
#include "scenes/art/RunInterfaceSprites.h"
#include "scenes/art/RunScenerySprites.h"
#include "scenes/art/RunSprites.h"
#include "scenes/art/SdkArt.h"
#include "scenes/art/SdkSprites.h"
#include "scenes/art/StoreArt.h"
#include "scenes/art/StoreSprites.h"
#include "scenes/art/TutorialArt.h"
#include "scenes/art/TutorialSprites.h"

#include <array>
#include <cmath>

namespace art {
namespace {

namespace run = runsprites;
namespace hub = hubsprites;

// A recipe holds whole design units, so these sizes are cast to int once here. The cast cuts off a
// fraction instead of rounding it: 10.75 would become 10, and the painter would then draw slightly
// past its box. Keep the source constants whole.
constexpr int kBarFrameW = static_cast<int>(kRunBarFrameWidth), kBarFrameH = static_cast<int>(kRunBarFrameHeight);
constexpr int kBarW = static_cast<int>(kRunBarWidth), kBarH = static_cast<int>(kRunBarHeight);
constexpr int kBannerW = static_cast<int>(kBannerWidth), kBannerH = static_cast<int>(kBannerHeight);

/// A tile of scenery: laid side by side, the sky filling its box, the land layers rising from the ground.
constexpr SpriteRecipe sky(const char* id, void (*draw)(draw::Painter&)) {
    // The slice is 0 because a tile is shown whole, never cut into nine. The closing true sets
    // repeats, so the painter has to make the left and right edges meet; vertical keeps its
    // default of false, as a tile may change from side to side.
    return {id, kSkyTileWidth, kSkyTileHeight, 0, draw, Cover::Backdrop, true};
}
// Takes its size from the caller because far and near layers have different tiles, while the skies
// share one. Like sky(), it has to be constexpr, since the table it helps to fill is a
// compile-time constant.
constexpr SpriteRecipe land(const char* id, int width, int height, void (*draw)(draw::Painter&)) {
    // Ground rather than Backdrop: the top corners stay clear so that the layers behind show above
    // the land, and only the bottom corners are solid.
    return {id, width, height, 0, draw, Cover::Ground, true};
}

// Fields go in the order id, width, height, slice, painter, cover, repeats, vertical, so a closing
// "true, true" means a repeating strip that changes only from top to bottom. The size must be the
// one the painter draws in, which is why many entries share a constant with it. Ids must be
// unique: a lookup stops at the first match, and a second entry with that id would never be found.
// Painters may be shared, as drawPanel is by the general panel and the run's. The array counts its
// own entries, so adding one needs no other change here.
constexpr std::array kRecipes{
    SpriteRecipe{ids::kSoul, 120, 116, 0, drawSoul},
    SpriteRecipe{ids::kReaper, 100, 120, 0, drawReaper},
    SpriteRecipe{ids::kSoulCoin, 100, 100, 0, drawCoin},

    SpriteRecipe{ids::kSky, kSkyStripWidth, kSkyStripHeight, 0, drawSky, Cover::Backdrop, true, true},
    SpriteRecipe{ids::kPanel, 120, 120, kPanelSlice, drawPanel},
    SpriteRecipe{ids::kButton, 160, 80, kButtonSlice, drawButton},
    SpriteRecipe{ids::kButtonPressed, 160, 80, kButtonSlice, drawButtonPressed},
    SpriteRecipe{ids::kButtonDisabled, 160, 80, kButtonSlice, drawButtonDisabled},
    SpriteRecipe{ids::kBar, 120, 32, kBarSlice, drawBar},
    SpriteRecipe{ids::kBarFrame, 120, 32, kBarSlice, drawBarFrame},

    // The run: its cast, sized to the boxes the scene gives them in world units.
    SpriteRecipe{run::Soul, 100, 100, 0, drawRunSoul},
    SpriteRecipe{run::ArmoredSoul, 100, 100, 0, drawArmoredSoul},
    SpriteRecipe{run::MoneySoul, 100, 100, 0, drawMoneySoul},
    SpriteRecipe{run::SwindlerSoul, 100, 100, 0, drawSwindlerSoul},
    SpriteRecipe{run::Sparkle, 100, 100, 0, drawSparkle},
    SpriteRecipe{run::HealthPickup, 100, 100, 0, drawHealthPickup},
    SpriteRecipe{run::HealthBurst, 100, 100, 0, drawHealthBurst},
    SpriteRecipe{run::Obstacle, 100, 100, 0, drawObstacle},
    SpriteRecipe{run::Jester, 100, 100, 0, drawJester},
    SpriteRecipe{run::Clock, 100, 100, 0, drawClock},
    SpriteRecipe{run::Reapers[0], 110, 150, 0, drawRunReaper1},
    SpriteRecipe{run::Reapers[1], 110, 150, 0, drawRunReaper2},
    SpriteRecipe{run::Reapers[2], 110, 150, 0, drawRunReaper3},
    SpriteRecipe{run::Reapers[3], 110, 150, 0, drawRunReaper4},
    SpriteRecipe{run::Reapers[4], 110, 150, 0, drawRunReaper5},
    SpriteRecipe{run::Reapers[5], 110, 150, 0, drawRunReaper6},
    SpriteRecipe{run::Reapers[6], 110, 150, 0, drawRunReaper7},
    SpriteRecipe{run::Scythes[0], 80, 120, 0, drawScythe1},
    SpriteRecipe{run::Scythes[1], 80, 120, 0, drawScythe2},
    SpriteRecipe{run::Scythes[2], 80, 120, 0, drawScythe3},
    SpriteRecipe{run::Scythes[3], 80, 120, 0, drawScythe4},
    SpriteRecipe{run::Scythes[4], 80, 120, 0, drawScythe5},
    SpriteRecipe{run::Scythes[5], 80, 120, 0, drawScythe6},
    SpriteRecipe{run::Scythes[6], 80, 120, 0, drawScythe7},
    SpriteRecipe{run::Shield, 120, 120, 0, drawShield},
    SpriteRecipe{run::Portal, 120, 120, 0, drawPortal},

    SpriteRecipe{run::Toby, 100, 100, 0, drawToby},
    SpriteRecipe{run::Cerberus, 100, 100, 0, drawCerberus},
    SpriteRecipe{run::CerberusJaws, 100, 70, 0, drawCerberusJaws},
    SpriteRecipe{run::Samurai, 100, 100, 0, drawSamurai},
    SpriteRecipe{run::SamuraiSlash, 150, 30, 0, drawSamuraiSlash},
    SpriteRecipe{run::Dullahan, 100, 100, 0, drawDullahan},
    SpriteRecipe{run::SlowTime, 140, 140, 0, drawSlowTime},
    SpriteRecipe{run::Rats, 100, 100, 0, drawRats},
    SpriteRecipe{run::RatSwarm, 200, 100, 0, drawRatSwarm},
    SpriteRecipe{run::Huginn, 100, 100, 0, drawHuginn},
    SpriteRecipe{run::FreezeTrail, 140, 50, 0, drawFreezeTrail},
    SpriteRecipe{run::Brick, 100, 100, 0, drawBrick},

    sky(run::Themes[0].sky, drawTheme1Sky),
    land(run::Themes[0].far, kFarTileWidth, kFarTileHeight, drawTheme1Far),
    land(run::Themes[0].near, kNearTileWidth, kNearTileHeight, drawTheme1Near),
    sky(run::Themes[1].sky, drawTheme2Sky),
    land(run::Themes[1].far, kFarTileWidth, kFarTileHeight, drawTheme2Far),
    land(run::Themes[1].near, kNearTileWidth, kNearTileHeight, drawTheme2Near),
    sky(run::Themes[2].sky, drawTheme3Sky),
    land(run::Themes[2].far, kFarTileWidth, kFarTileHeight, drawTheme3Far),
    land(run::Themes[2].near, kNearTileWidth, kNearTileHeight, drawTheme3Near),
    sky(run::Themes[3].sky, drawTheme4Sky),
    land(run::Themes[3].far, kFarTileWidth, kFarTileHeight, drawTheme4Far),
    land(run::Themes[3].near, kNearTileWidth, kNearTileHeight, drawTheme4Near),

    // The run's interface.
    SpriteRecipe{run::Panel, 120, 120, kPanelSlice, drawPanel},
    SpriteRecipe{run::Button, 160, 80, kButtonSlice, drawButton},
    SpriteRecipe{run::RoundButton, 120, 120, 0, drawRoundButton},
    SpriteRecipe{run::BarFrame, kBarFrameW, kBarFrameH, kRunBarFrameSlice, drawRunBarFrame},
    SpriteRecipe{run::HealthBar, kBarW, kBarH, kRunBarSlice, drawRunBarFill},
    SpriteRecipe{run::PetBar, kBarW, kBarH, kRunBarSlice, drawRunBarFill},
    SpriteRecipe{run::FuelLow, 100, 100, 0, drawFuelLow},
    SpriteRecipe{run::PetFull, 100, 100, 0, drawPetFull},
    SpriteRecipe{run::SoulCoin, 100, 100, 0, drawCoin},
    SpriteRecipe{run::Pause, 120, 120, 0, drawPauseIcon},
    SpriteRecipe{run::ClearScreenIcon, 120, 120, 0, drawClearIcon},
    SpriteRecipe{run::InvincibleIcon, 120, 120, 0, drawShieldIcon},
    SpriteRecipe{run::DoubleSoulsIcon, 120, 120, 0, drawDoubleIcon},
    SpriteRecipe{run::PetAbilityIcon, 150, 150, 0, drawPetAbilityIcon},
    SpriteRecipe{run::Flash, 160, 90, 0, drawFlash},
    SpriteRecipe{run::DoubleSoulsGlow, 160, 55, 0, drawDoubleGlow},
    SpriteRecipe{run::Banner, kBannerW, kBannerH, kBannerSlice, drawBanner},

    // The hub: its room, then its interface.
    SpriteRecipe{hub::Room, kRoomWidth, kRoomHeight, 0, drawRoom, Cover::Backdrop},
    SpriteRecipe{hub::FurnitureBasic, kFurnitureWidth, kFurnitureHeight, 0, drawFurnitureBasic},
    SpriteRecipe{furnituresprites::Japanese, kFurnitureWidth, kFurnitureHeight, 0, drawFurnitureJapanese},
    SpriteRecipe{furnituresprites::Norse, kFurnitureWidth, kFurnitureHeight, 0, drawFurnitureNorse},
    SpriteRecipe{furnituresprites::GlowBasic, kGlowSize, kGlowSize, 0, drawGlowBasic},
    SpriteRecipe{furnituresprites::GlowJapanese, kGlowSize, kGlowSize, 0, drawGlowJapanese},
    SpriteRecipe{furnituresprites::GlowNorse, kGlowSize, kGlowSize, 0, drawGlowNorse},
    SpriteRecipe{furnituresprites::MenuButton, 120, 120, 0, drawFurnitureButton},
    SpriteRecipe{furnituresprites::CrestBasic, kCrestSize, kCrestSize, 0, drawCrestBasic},
    SpriteRecipe{furnituresprites::CrestJapanese, kCrestSize, kCrestSize, 0, drawCrestJapanese},
    SpriteRecipe{furnituresprites::CrestNorse, kCrestSize, kCrestSize, 0, drawCrestNorse},
    SpriteRecipe{hub::MusicNotes, 100, 100, 0, drawMusicNotes},
    SpriteRecipe{hub::Title, 440, 260, 0, drawTitle},
    SpriteRecipe{hub::Play, 380, 140, 0, drawPlayButton},
    SpriteRecipe{hub::Sound, 120, 120, 0, drawSoundIcon},
    SpriteRecipe{hub::Leaderboard, 120, 120, 0, drawLeaderboardIcon},
    SpriteRecipe{hub::Credits, 120, 120, 0, drawCreditsIcon},
    SpriteRecipe{hub::SignIn, 120, 120, 0, drawSignInIcon},
    SpriteRecipe{hub::SignOut, 120, 120, 0, drawSignOutIcon},
    SpriteRecipe{hub::RewardAd, 300, 120, 0, drawRewardAdButton},
    SpriteRecipe{hub::MusicOn, 120, 120, 0, drawMusicOnIcon},
    SpriteRecipe{hub::MusicOff, 120, 120, 0, drawMusicOffIcon},
    SpriteRecipe{hub::SfxOn, 120, 120, 0, drawSfxOnIcon},
    SpriteRecipe{hub::SfxOff, 120, 120, 0, drawSfxOffIcon},
    SpriteRecipe{hub::ArrowLeft, 120, 120, 0, drawArrowLeft},
    SpriteRecipe{hub::ArrowRight, 120, 120, 0, drawArrowRight},
    SpriteRecipe{hub::Back, 120, 120, 0, drawBackIcon},
    SpriteRecipe{hub::Lock, 120, 120, 0, drawLock},
    SpriteRecipe{hub::Unlocked, 100, 100, 0, drawUnlockedBadge},
    SpriteRecipe{hub::Card, 120, 120, kCardSlice, drawCard},
    SpriteRecipe{hub::Veil, kVeilStripWidth, kVeilStripHeight, 0, drawVeil, Cover::Backdrop, true, true},
    SpriteRecipe{hub::CountPlate, 120, 60, kPlateSlice, drawCountPlate},
    SpriteRecipe{hub::PortalLight, 200, 200, 0, drawPortalLight},
    SpriteRecipe{storesprites::Buy, kStoreButtonWidth, kStoreButtonHeight, 0, drawStoreBuy},
    SpriteRecipe{storesprites::Equip, kStoreButtonWidth, kStoreButtonHeight, 0, drawStoreEquip},
    SpriteRecipe{storesprites::TabMark, kTabMarkWidth, kTabMarkHeight, 0, drawStoreTabMark},
    SpriteRecipe{storesprites::Stage, kStageWidth, kStageHeight, 0, drawStoreStage},

    // The hub's farm: the graveyard and its graves, the plants, the farm's buttons.
    SpriteRecipe{farmsprites::Graveyard, kGraveyardWidth, kGraveyardHeight, 0, drawGraveyard, Cover::Backdrop},
    SpriteRecipe{farmsprites::Grave, kGraveWidth, kGraveHeight, 0, drawGrave},
    SpriteRecipe{farmsprites::ForSale, kForSaleWidth, kForSaleHeight, 0, drawForSale},
    SpriteRecipe{farmsprites::PlantHere, kPlantHereSize, kPlantHereSize, 0, drawPlantHere},
    SpriteRecipe{farmsprites::Sparkle, kGraveSparkleSize, kGraveSparkleSize, 0, drawGraveSparkle},
    SpriteRecipe{farmsprites::Seedling, kPlantWidth, kPlantHeight, 0, drawSeedling},
    SpriteRecipe{farmsprites::Sprout, kPlantWidth, kPlantHeight, 0, drawSprout},
    SpriteRecipe{farmsprites::SwindlerBud, kPlantWidth, kPlantHeight, 0, drawSwindlerBud},
    SpriteRecipe{farmsprites::ArmoredBud, kPlantWidth, kPlantHeight, 0, drawArmoredBud},
    SpriteRecipe{farmsprites::MoneyBud, kPlantWidth, kPlantHeight, 0, drawMoneyBud},
    SpriteRecipe{farmsprites::SwindlerRipe, kPlantWidth, kPlantHeight, 0, drawSwindlerRipe},
    SpriteRecipe{farmsprites::ArmoredRipe, kPlantWidth, kPlantHeight, 0, drawArmoredRipe},
    SpriteRecipe{farmsprites::MoneyRipe, kPlantWidth, kPlantHeight, 0, drawMoneyRipe},
    SpriteRecipe{farmsprites::MenuButton, kFarmButtonSize, kFarmButtonSize, 0, drawFarmButton},
    SpriteRecipe{farmsprites::HarvestButton, kFarmButtonSize, kFarmButtonSize, 0, drawHarvestButton},

    // The tutorial: its two guides, their bubbles, the hands and the spotlight on what comes next.
    SpriteRecipe{tutorialsprites::GuideRight, kGuideWidth, kGuideHeight, 0, drawGuideRight},
    SpriteRecipe{tutorialsprites::GuideLeft, kGuideWidth, kGuideHeight, 0, drawGuideLeft},
    SpriteRecipe{tutorialsprites::Bubble, kBubbleSize, kBubbleSize, kBubbleSlice, drawBubble},
    SpriteRecipe{tutorialsprites::Hand, kHandWidth, kHandHeight, 0, drawHand},
    SpriteRecipe{tutorialsprites::TapRing, kTapRingSize, kTapRingSize, 0, drawTapRing},
    SpriteRecipe{tutorialsprites::Dim, kDimWidth, kDimHeight, 0, drawDim, Cover::Backdrop, true, true},
    SpriteRecipe{tutorialsprites::Spot, kSpotSize, kSpotSize, kSpotSlice, drawSpot, Cover::Backdrop},
    SpriteRecipe{tutorialsprites::Prompt, kPromptSize, kPromptSize, 0, drawPrompt},
    SpriteRecipe{tutorialsprites::Typing, kTypingWidth, kTypingHeight, 0, drawTyping},

    // What the SDKs show over the game: the advertisement's countdown dial, close button and halo.
    SpriteRecipe{sdksprites::CountdownDial, kDialSize, kDialSize, 0, drawCountdownDial},
    SpriteRecipe{sdksprites::Halo, kHaloSize, kHaloSize, 0, drawHalo},
    SpriteRecipe{sdksprites::Close, kDialSize, kDialSize, 0, drawCloseButton},
};

} // namespace

// The image size and the drawing's scale are separate: this rounds only the size, and paintSprite
// still draws at the exact scale.
int paintedLength(int designLength, float scale) {
    // Rounds to the nearest pixel, halves away from zero: 55 at scale 0.5 is 27.5 and gives 28.
    // The lower limit of 1 keeps a thin sprite at a tiny scale from getting an empty image: 30 at
    // 0.01 is 0.3, which rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(designLength) * scale)));
}

// The span looks straight into the constant table, so it stays valid for the whole run and callers
// must not free or change what it shows.
std::span<const SpriteRecipe> spriteRecipes() { return kRecipes; }

// Builds a new vector on each call, so a caller that needs the list often should hold on to it.
// Position i here matches position i of spriteRecipes().
std::vector<std::string_view> spriteIds() {
    std::vector<std::string_view> ids;
    // The count is known beforehand, so the vector allocates once and does not move its contents
    // while it fills.
    ids.reserve(kRecipes.size());
    for (const SpriteRecipe& recipe : kRecipes) {
        // Copies the view, not the characters; the text belongs to the table's constants and
        // outlives the vector.
        ids.push_back(recipe.id);
    }
    return ids;
}

// Goes through the table from the top and compares ids one by one, so the cost grows with the
// table; look a sprite up once and keep the pointer instead of searching every frame. The pointer
// stays valid for the whole run.
const SpriteRecipe* findSprite(std::string_view id) {
    for (const SpriteRecipe& recipe : kRecipes) {
        // Compares length and characters, so a shared beginning is not enough: "run/soul" does not
        // match "run/soul-armored", and "run/" alone finds nothing.
        if (recipe.id == id) {
            // The loop variable has to be a reference for this address to be that of the table's
            // entry. With a copy, the pointer would dangle as soon as the function returned.
            return &recipe;
        }
    }
    // An unknown id is an ordinary result and not an error, so callers must test for null before
    // they use the recipe.
    return nullptr;
}

// Width and height are rounded each on its own, while the transform keeps the exact scale. A 150 x
// 30 sprite at 0.25 covers 37.5 x 7.5 pixels and gets an image of 38 x 8, so up to half a pixel at
// the right and bottom can differ from the design box. The painter knows nothing of this: it works
// in design units at any scale. The recipe is taken as given and need not come from the table.
draw::Image paintSprite(const SpriteRecipe& recipe, float scale) {
    // Gradients are everywhere in the art; dithering keeps them from banding, flat colours stay exact.
    // A screen-sized backdrop is painted in bands, so that its working pixmap stays small.
    return draw::paintInBands(paintedLength(recipe.width, scale), paintedLength(recipe.height, scale),
                              draw::Transform{{0, 0}, scale}, recipe.draw, draw::Rounding::Dithered);
}

// Joins the lookup and the painting for callers that have only an id. It paints anew each time, so
// a caller showing the sprite repeatedly should keep the image.
std::optional<draw::Image> makeSprite(std::string_view id, float scale) {
    const SpriteRecipe* recipe = findSprite(id);
    // Only the chosen branch runs, so a null recipe is never dereferenced. The image is wrapped in
    // an optional here because both branches need a common type, which a bare image and nullopt do
    // not have.
    return recipe != nullptr ? std::optional(paintSprite(*recipe, scale)) : std::nullopt;
}

} // namespace art
