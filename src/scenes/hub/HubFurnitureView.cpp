#include "scenes/hub/HubFurnitureView.h"

#include "hub/Furniture.h"
#include "hub/HubController.h"
#include "hub/HubSlots.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "scenes/art/FurnitureSprites.h"
#include "scenes/art/HubSprites.h"
#include "scenes/art/RunSprites.h"
#include "scenes/hub/HubLayout.h"
#include "scenes/hub/HubPalette.h"
#include "scenes/widgets/Widgets.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace hubfurniture {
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
namespace sprites = furnituresprites;

constexpr int kFurnitureOrder = -5;
constexpr int kGlowOrder = -4;
constexpr float kGlowSize = 2.6f;

constexpr float kTitleFont = 58;
constexpr float kNameFont = 54;
constexpr float kLabelFont = 40;
constexpr float kSmallFont = 30;

// The menu, in canvas units: a panel on the right, so that the room's furniture stays in view beside it.
constexpr engine::Vec3 kPanelAt{480, -40, 0};
constexpr engine::Vec2 kPanelSize{820, 780};
constexpr engine::Vec3 kCrestAt{0, 110, 0};
constexpr engine::Vec2 kCrestSize{230, 230};
constexpr float kArrowX = 320;
constexpr engine::Vec3 kPriceAt{0, -170, 0};
constexpr engine::Vec3 kConfirmAt{-170, -290, 0};
constexpr engine::Vec3 kBackAt{190, -290, 0};
/// The main menu's furniture button, over the bookshelf's corner.
constexpr engine::Vec3 kMenuButtonAt{-850, 145, 0};

struct Set {
    const char* name;
    const char* line;
    const char* picture;
    const char* glow;
    const char* crest;
    /// Where its light source stands, in world units.
    engine::Vec3 glowAt;
    /// 0 for the basic set, which is free.
    int price;
};
constexpr std::array<Set, 3> kSets{{
    {"Reaper's Study",
     "Ledgers of souls and an old gramophone",
     hubsprites::FurnitureBasic,
     sprites::GlowBasic,
     sprites::CrestBasic,
     {-4.75f, -1.1f, 0},
     0},
    {"Bath House",
     "Paper screens, tea and a shamisen",
     sprites::Japanese,
     sprites::GlowJapanese,
     sprites::CrestJapanese,
     {-5.0f, -0.45f, 0},
     Furniture::kJapanesePrice},
    {"Mead Hall",
     "A shield, a fire and a war horn",
     sprites::Norse,
     sprites::GlowNorse,
     sprites::CrestNorse,
     {-4.88f, -1.75f, 0},
     Furniture::kNorsePrice},
}};

/// The light breathes like a flame: each set's glow at its own pace.
void flicker(engine::GameObject& glow, engine::Sprite& light, float pace) {
    auto clock = std::make_shared<float>(0.0f);
    engine::Sprite* lit = &light;
    glow.add<engine::Animator>().animate = [clock, lit, pace](engine::Animator&, float dt) {
        *clock += dt * pace;
        const float wave = 0.5f * std::sin(*clock * 2.3f) + 0.3f * std::sin(*clock * 5.1f + 1.3f);
        lit->color.a = 0.82f + 0.14f * wave;
        const float breath = 1 + 0.04f * wave;
        lit->gameObject().localScale = {breath, breath, 1};
    };
}

/// The furniture in the room, its component, and one glow per set (slot = set number).
Furniture& room(engine::Engine& e, HubController& hub) {
    engine::GameObject& object = placed(e, "Furniture", layout::kFurnitureAt);
    look(object, kSets[0].picture, layout::kFurnitureSize, kFurnitureOrder);

    Furniture& furniture = object.add<Furniture>();
    furniture.hub = &hub;
    furniture.Basic = kSets[0].picture;
    furniture.Japanese = kSets[1].picture;
    furniture.Norse = kSets[2].picture;
    for (std::size_t s = 0; s < kSets.size(); ++s) {
        engine::GameObject& glow = placed(e, std::string("Glow") + std::to_string(s), kSets[s].glowAt);
        engine::Sprite& light = look(node(glow, "Light"), kSets[s].glow, {kGlowSize, kGlowSize}, kGlowOrder);
        flicker(glow, light, 1 + 0.35f * static_cast<float>(s));
        // Lit by the furniture's first physics step, by the set it shows.
        glow.setActive(false);
        furniture.HubGlow.push_back(&glow);
    }
    return furniture;
}

/// A sold set's price beside a coin, with the confirm button's "Buy" caption: both go once it is owned,
/// uncovering the "Owned" label and the "Equip" caption beneath them.
engine::GameObject& price(engine::GameObject& page, std::size_t set, int souls, const HubController& hub) {
    engine::GameObject& group = node(page, "Price" + std::to_string(set));
    // Two plates deep, so that the "Owned" beneath does not show through the translucent plate.
    image(node(group, "Backing", kPriceAt), hubsprites::CountPlate, {300, 84});
    engine::GameObject& plate = node(group, "Plate", kPriceAt);
    image(plate, hubsprites::CountPlate, {300, 84});
    engine::Image& coin = image(node(plate, "Coin", {-100, 0, 0}), runsprites::SoulCoin, {64, 64});
    engine::Text& amount =
        label(plate, "Souls", {30, 0, 0}, std::to_string(souls), kLabelFont, {200, 70}, palette::Gold);
    const HubController* purse = &hub;
    plate.add<engine::Animator>().animate = [purse, souls, &coin, &amount](engine::Animator&, float) {
        const bool unaffordable = purse->Coins < souls;
        coin.color = palette::outOfReach(palette::AsDrawn, unaffordable);
        amount.color = palette::outOfReach(palette::Gold, unaffordable);
    };
    engine::GameObject& buy = node(group, "Buy", kConfirmAt);
    // The confirm button's face while the set is for sale: the button beneath takes the tap.
    image(buy, runsprites::Button, layout::kWideButton).decoration = true;
    label(buy, "Caption", {}, "Buy", kLabelFont, layout::kWideButton);
    return group;
}

/// One page decoration: the set's crest, name and line, what it costs and what confirming does.
engine::GameObject& page(engine::GameObject& body, std::size_t set, Furniture& furniture, const HubController& hub) {
    const Set& info = kSets[set];
    engine::GameObject& deco = node(body, std::string("Page") + std::to_string(set));
    image(node(deco, "Crest", kCrestAt), info.crest, kCrestSize);
    label(deco, "Name", {0, -40, 0}, info.name, kNameFont, {700, 80});
    label(deco, "Line", {0, -95, 0}, info.line, kSmallFont, {700, 50}, palette::TextDim);
    label(deco, "Owned", kPriceAt, info.price == 0 ? "Free" : "Owned", kLabelFont, {300, 70}, palette::Soul);
    label(deco, "Equip", kConfirmAt, "Equip", kLabelFont, layout::kWideButton);
    if (info.price > 0) furniture.prices.push_back(&price(deco, set, info.price, hub));
    return inactive(deco);
}

/// The furniture menu, filled around the purse the interface already put there.
void menu(HubController& hub, Furniture& furniture) {
    engine::GameObject& menuView = *hub.UI[slot(HubSlot::FurnitureMenu)];
    // The room beside the panel stays in view, but out of reach.
    widgets::shield(menuView, hublayout::kScreenSize);
    engine::GameObject& body = node(menuView, "Body", kPanelAt);
    image(body, runsprites::Panel, kPanelSize);
    label(body, "Title", {0, 330, 0}, "Furnish the room", kTitleFont, {700, 80});

    engine::GameObject& purse = node(body, "Purse", {0, 255, 0});
    image(purse, hubsprites::CountPlate, {260, 70});
    image(node(purse, "Coin", {-90, 0, 0}), runsprites::SoulCoin, {54, 54});
    if (hub.SoulsFur) {
        engine::GameObject& souls = hub.SoulsFur->gameObject();
        souls.setParent(&purse, false);
        souls.localPosition = {25, 0, 0};
        hub.SoulsFur->size = {170, 60};
        hub.SoulsFur->fontSize = kLabelFont;
    }

    role(button(body, "PageLeft", {-kArrowX, kCrestAt.y, 0}, layout::kRoundButton, furniture, "pageLeft",
                hubsprites::ArrowLeft),
         engine::ButtonRole::PageLeft);
    role(button(body, "PageRight", {kArrowX, kCrestAt.y, 0}, layout::kRoundButton, furniture, "pageRight",
                hubsprites::ArrowRight),
         engine::ButtonRole::PageRight);
    role(button(body, "Confirm", kConfirmAt, layout::kWideButton, furniture, "FurnitureConfirm", runsprites::Button),
         engine::ButtonRole::Main);
    engine::GameObject& back =
        role(button(body, "Back", kBackAt, layout::kWideButton, furniture, "back", runsprites::Button),
             engine::ButtonRole::Back);
    label(back, "Caption", {}, "Back", kLabelFont, layout::kWideButton);

    // The decorations run the other way round from the pages: slot 2 - s is page s's.
    engine::GameObject& basic = page(body, 0, furniture, hub);
    engine::GameObject& japanese = page(body, 1, furniture, hub);
    engine::GameObject& norse = page(body, 2, furniture, hub);
    furniture.fur = {&norse, &japanese, &basic};
    furniture.fur.resize(slot(FurSlot::ShownOnClose) + 1, nullptr);
    furniture.fur[slot(FurSlot::HiddenOnClose)] = &menuView;
}

/// The main menu's way in, beside the furniture it changes.
engine::GameObject& menuButton(HubController& hub) {
    engine::GameObject& b = button(*hub.UI[slot(HubSlot::MainMenu)], "FurnitureButton", kMenuButtonAt,
                                   layout::kRoundButton, hub, "FurnitureMenu", sprites::MenuButton);
    label(b, "Caption", {0, -80, 0}, "Furniture", 26, {220, 40});
    return b;
}

} // namespace

void buildFurniture(engine::Engine& e, HubController& hub) {
    Furniture& furniture = room(e, hub);
    menu(hub, furniture);
    furniture.fur[slot(FurSlot::ShownOnClose)] = &menuButton(hub);
    // Closing the menu brings back the main menu and the souls and counts over the room.
    furniture.HubUI = {hub.UI[slot(HubSlot::MainMenu)], hub.UI[slot(HubSlot::TopBar)]};
}

} // namespace hubfurniture
