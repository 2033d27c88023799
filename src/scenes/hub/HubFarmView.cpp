#include "scenes/hub/HubFarmView.h"

#include "audio/SoundSFX.h"
#include "hub/CameraTransition.h"
#include "hub/Farm.h"
#include "hub/FarmCameraReturn.h"
#include "hub/Harvest.h"
#include "hub/HubController.h"
#include "hub/HubSlots.h"
#include "platform/Animator.h"
#include "platform/Body.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Collider.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "scenes/art/ArtIds.h"
#include "scenes/art/FarmSprites.h"
#include "scenes/art/HubSprites.h"
#include "scenes/art/RunSprites.h"
#include "scenes/hub/HubLayout.h"
#include "scenes/hub/HubPalette.h"
#include "scenes/widgets/Widgets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace hubfarm {
namespace {

using widgets::button;
using widgets::image;
using widgets::inactive;
using widgets::label;
using widgets::look;
using widgets::node;
using widgets::placed;
using widgets::role;

namespace layout = hublayout;
namespace palette = hubpalette;
namespace sprites = farmsprites;

// The graveyard lies one room's width to the right of the room, in world units.
constexpr float kFarmX = layout::kRoomSize.x;
/// Canvas units per world unit: the canvas's 1080 over the camera's 10.
constexpr float kCanvasPerWorld = 1080 / (2 * layout::kOrthographicSize);
/// How long the camera takes out to the farm and back, in seconds of scaled time.
constexpr float kMoveOutSeconds = 1.0f;
constexpr float kMoveBackSeconds = 0.75f;

// Drawing orders of the world: the graveyard over nothing, each later stage over the earlier ones.
constexpr int kGraveyardOrder = -10;
constexpr int kGraveOrder = -7;
constexpr int kStageOrder[Farm::kPlantsPerGrave] = {-6, -5, -4, -4, -4, -3, -3, -3};

// One grave, from the farm's centre: grave 1 on the right, grave 3 on the left, as the seed menu's
// places have them.
constexpr float kGraveX[3] = {5.2f, 0, -5.2f};
constexpr float kGraveY = -2.7f;
constexpr engine::Vec2 kGraveSize{2.8f, 2.24f};
constexpr float kGraveTriggerRadius = 0.9f;
constexpr engine::Vec2 kPlantSize{1.6f, 2.0f};
constexpr float kPlantY = -2.3f;
constexpr float kPlantContactRadius = 0.25f;

// Over each grave, in canvas units from its centre line.
constexpr engine::Vec2 kGraveButton{300, 360};
constexpr float kGraveButtonY = -240;
constexpr float kMarkerY = -120;
constexpr float kForSaleY = -230;
constexpr engine::Vec2 kForSaleSize{210, 180};
/// The middle of the for-sale board's pale field, from the sign's middle.
constexpr engine::Vec3 kPriceInField{33, 30, 0};
/// Dark ink on the pale board.
constexpr engine::Color kInk{0.16f, 0.1f, 0.2f, 1};
constexpr float kHarvestY = -60;
constexpr float kBarY = -430;
constexpr engine::Vec2 kBarFrame{240, 36};
constexpr engine::Vec2 kBarFill{226, 22};
constexpr float kSparkleY = -200;

// The seed menu stands in a space of its own, so that its places beside graves 1, 2 and 3 land over
// them on the farm's canvas.
constexpr float kSeedSpaceScale = 0.725f;
/// The seed buttons' places in the seed menu: swindler, armored, money.
constexpr float kSeedX[3] = {-190, 0, 190};
constexpr float kSeedY = 10;
constexpr engine::Vec3 kDoorAt{layout::kMenuColumnX, -430, 0};
constexpr engine::Vec3 kWayBackAt{850, 460, 0};
constexpr engine::Vec3 kSeedSpaceAt{-170, -50, 0};

constexpr float kTitleFont = 56;
constexpr float kLabelFont = 38;
constexpr float kSmallFont = 30;

struct Seed {
    const char* name;
    const char* operation;
    const char* soul;
    const char* caption;
};
constexpr std::array<Seed, 3> kSeeds{{
    {"SwindlerSeed", "SwindlerPlant", runsprites::SwindlerSoul, "Swindler"},
    {"ArmoredSeed", "ArmoredPlant", runsprites::ArmoredSoul, "Armored"},
    {"MoneySeed", "MoneyPlant", runsprites::MoneySoul, "Money"},
}};

/// A grave's stage objects in `PlantStage` order: seedling, stage 1, stage 2 of types 0 to 2, ripe of 0 to 2.
constexpr const char* kStages[Farm::kPlantsPerGrave] = {sprites::Seedling,    sprites::Sprout,   sprites::SwindlerBud,
                                                        sprites::ArmoredBud,  sprites::MoneyBud, sprites::SwindlerRipe,
                                                        sprites::ArmoredRipe, sprites::MoneyRipe};
/// Their names, followed by the grave's number ("Seedling1", "MoneyBud2", "SwindlerRipe3").
constexpr const char* kStageNames[Farm::kPlantsPerGrave] = {"Seedling", "Sprout",       "SwindlerBud", "ArmoredBud",
                                                            "MoneyBud", "SwindlerRipe", "ArmoredRipe", "MoneyRipe"};

std::string numbered(const char* name, std::size_t grave) { return name + std::to_string(grave + 1); }

/// A button with no look of its own, over a picture the world draws.
engine::GameObject& clearButton(engine::GameObject& parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                                engine::Component& target, const char* operation) {
    engine::GameObject& b = button(parent, name, at, size, target, operation, std::string(art::ids::kPanel));
    b.get<engine::Image>()->color = widgets::Unseen;
    return b;
}

/// The graveyard and its graves in the world; returns the farm's root. Each plant carries a body so
/// that the grave's trigger, which has none, meets it.
engine::GameObject& graveyard(engine::Engine& e, Farm& farm) {
    engine::GameObject& root = placed(e, "Graveyard", {kFarmX, 0, 0});
    look(root, sprites::Graveyard, layout::kRoomSize, kGraveyardOrder);
    for (std::size_t g = 0; g < 3; ++g) {
        engine::GameObject& grave = placed(e, numbered("GraveStone", g), {kGraveX[g], kGraveY, 0}, &root);
        grave.setTag(numbered("Grave", g));
        look(grave, sprites::Grave, kGraveSize, kGraveOrder);
        grave.add<engine::Collider>(kGraveTriggerRadius);
        for (std::size_t stage = 0; stage < Farm::kPlantsPerGrave; ++stage) {
            engine::GameObject& plant = placed(e, numbered(kStageNames[stage], g), {kGraveX[g], kPlantY, 0}, &root);
            look(plant, kStages[stage], kPlantSize, kStageOrder[stage]);
            plant.add<engine::Body>().frozen = true;
            plant.add<engine::Collider>(kPlantContactRadius, engine::Vec2{0, -0.5f});
            plant.add<Harvest>();
            farm.plants.push_back(&inactive(plant));
        }
    }
    return root;
}

/// The farm's canvas pieces stand over the world's graves: they ride with the camera as it moves.
void rideWithTheCamera(engine::GameObject& canvas, engine::GameObject& content, engine::GameObject& mainCamera) {
    engine::GameObject* riding = &content;
    engine::GameObject* camera = &mainCamera;
    canvas.add<engine::Animator>().animate = [riding, camera](engine::Animator&, float) {
        riding->localPosition.x = (kFarmX - camera->localPosition.x) * kCanvasPerWorld;
    };
}

/// The rig that carries the camera: shown, it sets "Move" and the door creaks; the camera eases out
/// to the graveyard while "Move" holds and back to the room once it is cleared.
engine::GameObject& cameraRig(engine::Engine& e, engine::GameObject& mainCamera) {
    engine::GameObject& rig = e.create("FarmCamera");
    engine::Animator& anim = rig.add<engine::Animator>();
    rig.add<FarmCameraReturn>();
    struct State {
        long long lastFrame = -2;
        float u = 0;
    };
    auto s = std::make_shared<State>();
    engine::GameObject* camera = &mainCamera;
    const engine::Vec3 home = mainCamera.localPosition;
    anim.animate = [s, camera, home](engine::Animator& a, float dt) {
        if (!engine::resumed(s->lastFrame)) {
            // Out from wherever the camera stands, should an earlier move have been cut short.
            s->u = std::clamp((camera->localPosition.x - home.x) / kFarmX, 0.0f, 1.0f);
            a.setBool("Move", true);
            SoundSFX::PlaySound("FarmDoor");
        }
        s->u = a.getBool("Move") ? std::min(1.0f, s->u + dt / kMoveOutSeconds)
                                 : std::max(0.0f, s->u - dt / kMoveBackSeconds);
        camera->localPosition = home + engine::Vec3{kFarmX * engine::smooth(s->u), 0, 0};
    };
    return inactive(rig);
}

/// A progress bar under a grave: the frame, and the fill that grows from its left end as its pivot
/// is scaled. Returns the whole bar; the pivot goes to the farm.
engine::GameObject& progressBar(engine::GameObject& parent, std::size_t g, Farm& farm) {
    engine::GameObject& bar = node(parent, numbered("ProgressBar", g), {0, kBarY, 0});
    image(bar, art::ids::kBarFrame.data(), kBarFrame);
    engine::GameObject& pivot = node(bar, numbered("Fill", g), {-kBarFill.x / 2, 0, 0});
    pivot.localScale = {0, 1, 1};
    image(node(pivot, "Drawn", {kBarFill.x / 2, 0, 0}), art::ids::kBar.data(), kBarFill, palette::Soul);
    farm.progressBar.push_back(&pivot);
    farm.ProgressBar.push_back(&inactive(bar));
    return bar;
}

/// The gleam over a grave just bought: it rises and fades each time it is shown.
engine::GameObject& sparkle(engine::GameObject& parent, std::size_t g) {
    engine::GameObject& gleam = node(parent, numbered("GraveParticles", g), {0, kSparkleY, 0});
    engine::GameObject& drawn = node(gleam, "Drawn");
    engine::Image& picture = image(drawn, sprites::Sparkle, {220, 220});
    picture.decoration = true;
    auto clock = std::make_shared<engine::ShownClock>();
    engine::GameObject* rising = &drawn;
    engine::Image* fading = &picture;
    gleam.add<engine::Animator>().animate = [clock, rising, fading](engine::Animator&, float dt) {
        const float u = std::min(1.0f, clock->advance(dt) / 1.6f);
        rising->localPosition = {0, 160 * engine::smooth(u), 0};
        const float grow = 0.6f + 0.6f * u;
        rising->localScale = {grow, grow, 1};
        fading->color.a = u < 0.25f ? u / 0.25f : 1 - engine::smooth((u - 0.25f) / 0.75f);
    };
    return inactive(gleam);
}

/// The price of a grave, as its sign and the purchase dialog write it.
const std::string kGravePrice = std::to_string(HubController::kGravePrice);

/// A grave's price, and the coin beside it, drawn dim while the purse cannot pay it.
void affordable(engine::Text& price, const HubController& hub, engine::Image* coin = nullptr) {
    const HubController* purse = &hub;
    const engine::Color ink = price.color;
    engine::Text* amount = &price;
    price.gameObject().add<engine::Animator>().animate = [purse, ink, amount, coin](engine::Animator&, float) {
        const bool unaffordable = purse->Coins < HubController::kGravePrice;
        amount->color = palette::outOfReach(ink, unaffordable);
        if (coin) coin->color = palette::outOfReach(palette::AsDrawn, unaffordable);
    };
}

/// Everything that stands over one grave on the farm's canvas.
void graveInterface(engine::GameObject& farmView, std::size_t g, HubController& hub, Farm& farm) {
    engine::GameObject& over = node(farmView, numbered("GraveView", g), {kGraveX[g] * kCanvasPerWorld, 0, 0});
    clearButton(over, numbered("Grave", g) + "Button", {0, kGraveButtonY, 0}, kGraveButton, hub,
                numbered("Grave", g).c_str());
    progressBar(over, g, farm);
    engine::GameObject& marker = node(over, numbered("Grave", g) + "Marker", {0, kMarkerY, 0});
    image(marker, sprites::PlantHere, {100, 100}).decoration = true;
    hub.UI[slot(kPlantingMarker[g])] = &marker;
    if (g > 0) {
        // Planted in the grave's bed, over the planting marker that the hub shows for every empty grave,
        // bought or not; the price is written in the board's pale field.
        engine::GameObject& sale = node(over, numbered("Grave", g) + "ForSale", {0, kForSaleY, 0});
        // Part of the grave's look: a tap on the board is a tap on the grave.
        image(sale, sprites::ForSale, kForSaleSize).decoration = true;
        affordable(label(sale, "Price", kPriceInField, kGravePrice, kSmallFont, {84, 44}, kInk), hub);
        hub.UI[slot(kForSale[g - 1])] = &sale;
        hub.GraveParticles.push_back(&sparkle(over, g));
    }
    engine::GameObject& harvest = button(over, numbered("HarvestButton", g), {0, kHarvestY, 0}, layout::kRoundButton,
                                         farm, numbered("Harvest", g), sprites::HarvestButton);
    label(harvest, "Caption", {0, -80, 0}, "Harvest", 28, {220, 40}, palette::Gold);
    farm.Buttons.push_back(&harvest);
}

/// Slot 8: the purchase dialog of graves 2 and 3, over a dimmed farm.
engine::GameObject& purchaseDialog(engine::GameObject& canvas, HubController& hub) {
    engine::GameObject& dialog = node(canvas, "GravePurchase");
    image(node(dialog, "Dim"), hubsprites::Veil, layout::kScreenSize, {1, 1, 1, 0.6f});
    engine::GameObject& body = node(dialog, "Body", {0, 20, 0});
    image(body, runsprites::Panel, {820, 500});
    label(body, "Title", {0, 170, 0}, "Buy this grave?", kTitleFont, {760, 80}, palette::Gold);
    label(body, "Line", {0, 95, 0}, "One more bed for your souls to grow in", kSmallFont, {760, 50});
    engine::GameObject& price = node(body, "Price", {0, 10, 0});
    engine::Image& coin = image(node(price, "Coin", {-90, 0, 0}), runsprites::SoulCoin, {70, 70});
    engine::Text& amount = label(price, "Amount", {50, 0, 0}, kGravePrice, kTitleFont, {200, 80}, palette::Gold);
    amount.align = engine::TextAlign::Left;
    affordable(amount, hub, &coin);
    role(button(body, "Buy", {-170, -140, 0}, layout::kWideButton, hub, "confirm", runsprites::Button, "Buy"),
         engine::ButtonRole::Main);
    role(button(body, "NotNow", {170, -140, 0}, layout::kWideButton, hub, "cancel", runsprites::Button, "Not now"),
         engine::ButtonRole::Back);
    return inactive(dialog);
}

/// Slot 10: the seed menu, one button per special soul with the count held; it moves beside the
/// chosen grave. Its counts follow the hub's own count texts.
engine::GameObject& seedMenu(engine::GameObject& farmView, HubController& hub) {
    engine::GameObject& space = node(farmView, "SeedMenuSpace", kSeedSpaceAt);
    space.localScale = {kSeedSpaceScale, kSeedSpaceScale, 1};
    engine::GameObject& menu = node(space, "SeedMenu");
    image(menu, runsprites::Panel, {640, 360});
    label(menu, "Title", {0, 125, 0}, "Plant a soul", kLabelFont * 1.2f, {520, 60}, palette::Gold);
    std::array<engine::Text*, 3> counts{};
    for (std::size_t i = 0; i < kSeeds.size(); ++i) {
        const Seed& seed = kSeeds[i];
        engine::GameObject& b =
            button(menu, seed.name, {kSeedX[i], kSeedY, 0}, {150, 150}, hub, seed.operation, runsprites::RoundButton);
        image(node(b, "Soul"), seed.soul, {96, 96});
        label(b, "Caption", {0, -100, 0}, seed.caption, kSmallFont, {180, 40});
        counts[i] = &label(b, "Held", {52, -52, 0}, "0", kSmallFont, {70, 40}, palette::Gold);
    }
    role(button(menu, "Close", {290, 150, 0}, {80, 80}, hub, "plantback", hubsprites::Back), engine::ButtonRole::Back);
    const std::array<engine::Text**, 3> shown{&hub.SwindlerNumber, &hub.InvincibleNumber, &hub.DoubleNumber};
    menu.add<engine::Animator>().animate = [counts, shown](engine::Animator&, float) {
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (*shown[i]) counts[i]->text = (*shown[i])->text;
    };
    return inactive(menu);
}

/// Slot 3: the hint along the farm's foot. Its words show only while a grave of the player's own is
/// empty: with every one planted there is nothing to tap it for.
engine::GameObject& hint(engine::GameObject& farmView, const HubController& hub) {
    engine::GameObject& h = node(farmView, "Hint", {0, -505, 0});
    engine::GameObject* words =
        &label(h, "HintWords", {}, "Tap an empty grave to plant a soul", kSmallFont, {1000, 44}, palette::TextDim)
             .gameObject();
    const HubController* farm = &hub;
    h.add<engine::Animator>().animate = [words, farm](engine::Animator&, float) {
        const bool empty =
            !farm->grave1plant || (farm->grave2P && !farm->grave2plant) || (farm->grave3P && !farm->grave3plant);
        words->setActive(empty);
    };
    return h;
}

/// A banner of width canvas units: an icon on its left, a headline and a line beside it.
engine::GameObject& notice(engine::GameObject& canvas, const std::string& name, engine::Vec3 at, float width,
                           const char* icon, std::string headline, std::string line) {
    engine::GameObject& n = node(canvas, name, at);
    // Told, not tapped: what lies beneath still answers while it shows.
    image(n, runsprites::Banner, {width, 140}).decoration = true;
    image(node(n, "Icon", {-width / 2 + 90, 0, 0}), icon, {100, 100}).decoration = true;
    label(n, "Headline", {50, 26, 0}, std::move(headline), 42, {width - 180, 56});
    label(n, "Line", {50, -32, 0}, std::move(line), 30, {width - 180, 46}, palette::Gold);
    return inactive(n);
}

/// The farm's canvas: its own purse and way back, the graves' pieces, the dialog, the seed menu, the
/// notices of what happens in the farm. Hidden until the camera goes out; the hub's notice of a planting
/// challenge moves in here, since plantings happen in the farm.
engine::GameObject& farmCanvas(engine::Engine& e, HubController& hub, Farm& farm, CameraTransition& move,
                               engine::GameObject& mainCamera) {
    engine::GameObject& canvas = e.create("FarmCanvas");
    canvas.setTag("FarmCanvas");
    canvas.add<engine::Canvas>().sortOrder = 1;
    engine::GameObject& view = node(canvas, "FarmView");
    rideWithTheCamera(canvas, view, mainCamera);

    hub.UI[slot(HubSlot::FarmHint)] = &hint(view, hub);
    for (std::size_t g = 0; g < 3; ++g)
        graveInterface(view, g, hub, farm);
    hub.UI[slot(HubSlot::SeedMenu)] = &seedMenu(view, hub);
    hub.seedmenu = hub.UI[slot(HubSlot::SeedMenu)];

    engine::GameObject& way =
        role(button(canvas, "FarmBack", kWayBackAt, {100, 100}, move, "camerareturn", hubsprites::Back),
             engine::ButtonRole::Back);
    engine::GameObject& purse = node(canvas, "FarmPurse", {-760, 470, 0});
    image(purse, hubsprites::CountPlate, {340, 90});
    image(node(purse, "Coin", {-120, 0, 0}), runsprites::SoulCoin, {76, 76});
    hub.SoulsFarm = &label(purse, "Souls", {40, 0, 0}, "0", 52, {230, 80}, palette::Gold);
    hub.SoulsFarm->align = engine::TextAlign::Left;
    move.back = {&inactive(way), &inactive(purse)};

    // A plant ripens as the hub starts, with the player in the room: its notice is the room's.
    engine::GameObject* room = e.find("Canvas");
    // Under the daily panel that a return opens, and clear of the play button.
    farm.notification.assign(2, nullptr);
    farm.notification[slot(FarmNotice::Ripe)] =
        &notice(room ? *room : canvas, "RipeNotice", {0, -460, 0}, 740, sprites::SwindlerRipe, "A plant is ripe!",
                "Harvest it on the farm for a buff");
    farm.notification[slot(FarmNotice::ChallengeDone)] =
        &notice(canvas, "FarmDailyNotice", {0, 300, 0}, 900, runsprites::SoulCoin, "Daily challenge complete!",
                "Your reward comes to your purse");
    if (hub.noti) hub.noti->setParent(&canvas, false);
    hub.UI[slot(HubSlot::GravePurchase)] = &purchaseDialog(canvas, hub);
    return inactive(canvas);
}

/// The farm's door among the main menu's ways, under the sign-in.
void farmDoor(HubController& hub, CameraTransition& move) {
    engine::GameObject& b = button(*hub.UI[slot(HubSlot::MainMenu)], "FarmButton", kDoorAt, layout::kRoundButton, move,
                                   "cameramove", sprites::MenuButton);
    label(b, "Caption", {0, -80, 0}, "Farm", 26, {220, 40});
}

} // namespace

void buildFarm(engine::Engine& e, HubController& hub) {
    engine::GameObject* mainCamera = e.findWithTag("MainCamera");
    engine::GameObject& farmObject = e.create("Farm");
    Farm& farm = farmObject.add<Farm>();
    farm.hub = &hub;
    hub.farmScript = &farm;
    graveyard(e, farm);

    CameraTransition& move = e.create("CameraTransition").add<CameraTransition>();
    move.canvas = e.find("Canvas");
    move.homeUI = hub.UI[slot(HubSlot::TopBar)];
    move.cloth = e.find("Zize");
    move.furniture = e.find("Furniture");
    move.camera = &cameraRig(e, *mainCamera);
    move.FarmCanvas = &farmCanvas(e, hub, farm, move, *mainCamera);
    farmDoor(hub, move);
}

void placeTutorial(tutorialscene::Places& places) {
    const auto overGrave = [](std::size_t g) { return engine::Vec3{kGraveX[g] * kCanvasPerWorld, kGraveButtonY, 0}; };
    const engine::Vec3 seedSpace{kSeedSpaceScale, kSeedSpaceScale, 1};
    const engine::Vec3 seedMenu = kSeedSpaceAt + HubController::SeedMenuAt[0].scaled(seedSpace);
    // The door stands at the foot of the screen: the hand, which hangs below its fingertip, points at its
    // upper half so that it stays on screen.
    places.farmDoor = kDoorAt + engine::Vec3{0, 70, 0};
    places.grave1 = overGrave(0);
    places.swindlerSeed = seedMenu + engine::Vec3{kSeedX[0], kSeedY, 0}.scaled(seedSpace);
    places.farmBack = kWayBackAt;
    // Each button with its caption, the grave with its headstone.
    places.lit[slot(HandSlot::FarmDoor)] = {kDoorAt + engine::Vec3{0, -20, 0}, {180, 200}};
    places.lit[slot(HandSlot::Grave1)] = {places.grave1, kGraveButton};
    places.lit[slot(HandSlot::SwindlerSeed)] = {places.swindlerSeed + engine::Vec3{0, -15 * kSeedSpaceScale, 0},
                                                engine::Vec2{180, 200} * kSeedSpaceScale};
    places.lit[slot(HandSlot::FarmBack)] = {kWayBackAt, {100, 100}};
    places.panels[slot(TutBlock::FarmDoor)] = {kDoorAt, {220, 220}};
    places.panels[slot(TutBlock::FarmWayBack)] = {kWayBackAt, {220, 220}};
    // Graves 2 and 3 with their signs and markers, side by side.
    const engine::Vec3 between = (overGrave(1) + overGrave(2)).scaled({0.5f, 0.5f, 1});
    const float width = overGrave(1).x - overGrave(2).x + kGraveButton.x + 40;
    places.panels[slot(TutBlock::FarmGraves)] = {between + engine::Vec3{0, 90, 0}, {width, 560}};
}

} // namespace hubfarm
