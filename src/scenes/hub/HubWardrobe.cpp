#include "scenes/hub/HubWardrobe.h"

#include "hub/HubController.h"
#include "hub/HubSlots.h"
#include "hub/Store.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Numbers.h"
#include "platform/Text.h"
#include "scenes/art/HubSprites.h"
#include "scenes/art/RunSprites.h"
#include "scenes/art/StoreSprites.h"
#include "scenes/hub/HubAnimations.h"
#include "scenes/hub/HubLayout.h"
#include "scenes/hub/HubPalette.h"
#include "scenes/hub/WardrobeTexts.h"
#include "scenes/widgets/Widgets.h"

#include <array>
#include <string>
#include <utility>

namespace hubwardrobe {
namespace {

using widgets::button;
using widgets::image;
using widgets::inactive;
using widgets::label;
using widgets::node;
using widgets::role;

namespace layout = hublayout;
namespace palette = hubpalette;

constexpr float kTitleFont = 60;
constexpr float kLabelFont = 36;
constexpr float kPriceFont = 30;
constexpr float kNameFont = 24;

/// Where the menu's parts stand on its panel, in canvas units from the panel's centre.
constexpr engine::Vec2 kPanelSize{1680, 880};
constexpr engine::Vec3 kPanelAt{0, -30, 0};
constexpr engine::Vec3 kStageAt{-520, -10, 0};
constexpr engine::Vec2 kStageCard{580, 740};
constexpr engine::Vec3 kBackAt{760, 360, 0};
constexpr float kTabsY = 330;
constexpr float kTabX[3] = {40, 300, 560};
constexpr engine::Vec2 kTabSize{240, 90};
constexpr engine::Vec2 kTabMarkSize{280, 120};
constexpr engine::Vec2 kCellSize{230, 270};
/// The seven cells of a page: four above, three below.
constexpr engine::Vec3 kCellAt[7] = {{-90, 110, 0}, {170, 110, 0},  {430, 110, 0}, {690, 110, 0},
                                     {40, -180, 0}, {300, -180, 0}, {560, -180, 0}};
// Within a cell: the picture, the name under it, the price or "Owned" at the foot.
constexpr engine::Vec3 kCellArtAt{0, 34, 0};
constexpr engine::Vec3 kCellNameAt{0, -68, 0};
constexpr engine::Vec3 kCellPriceAt{0, -106, 0};
/// Under the cells: the name and the line of the item in view.
constexpr engine::Vec3 kAboutAt{300, -375, 0};
constexpr engine::Vec2 kAboutSize{1020, 100};

// The preview, in canvas units from the stage: the run's reaper, blade and pet at 230 units per world
// unit, the pet drawn in nearer than it rides so that all three fit the stage.
constexpr engine::Vec3 kReaperAt{15, 70, 0};
constexpr engine::Vec2 kReaperSize{253, 345};
constexpr engine::Vec3 kScytheAt{165, 105, 0};
constexpr engine::Vec2 kScytheSize{184, 276};
constexpr engine::Vec3 kPetAt{-175, 240, 0};
constexpr engine::Vec2 kPetSize{160, 160};
constexpr engine::Vec3 kDaisAt{0, -120, 0};
constexpr engine::Vec2 kDaisSize{400, 120};
constexpr engine::Vec3 kConfirmAt{0, -290, 0};
constexpr engine::Vec2 kConfirmSize{300, 110};

// The main menu's store buttons: a row on the wall at the top left, under the purse.
constexpr float kStoreRowY = 310;
constexpr float kStoreRowX[3] = {-850, -690, -530};

/// One family's page: its sprites, its item buttons, its tab and how it reads.
struct Page {
    ItemFamily family;
    const char* const* sprites;
    const char* operation; ///< the item buttons' stem: Skin1 ... Skin7
    const char* tab;
    const char* title;
    engine::Vec2 cellArt;
    HubSlot pageSlot;
    HubSlot markSlot;
};

constexpr const char* kPetSprites[7] = {runsprites::Toby,     runsprites::Cerberus, runsprites::Samurai,
                                        runsprites::Dullahan, runsprites::Rats,     runsprites::Huginn,
                                        runsprites::Brick};

constexpr std::array<Page, 3> kPages{{
    {ItemFamily::Skin,
     runsprites::Reapers,
     "Skin",
     "TabSkin",
     "Skins",
     {130, 177},
     HubSlot::SkinPage,
     HubSlot::SkinMark},
    {ItemFamily::Scythe,
     runsprites::Scythes,
     "Scythe",
     "TabScythe",
     "Scythes",
     {112, 168},
     HubSlot::ScythePage,
     HubSlot::ScytheMark},
    {ItemFamily::Pet, kPetSprites, "Pet", "TabPets", "Pets", {150, 150}, HubSlot::PetPage, HubSlot::PetMark},
}};

/// Item `n`'s cell: its picture, its price beside a coin (or "Free") until it is owned and "Owned" after,
/// and a tick while it is equipped. A price the purse cannot pay is drawn dim.
void cell(engine::GameObject& page, Store& store, HubController& hub, const Page& info, int n) {
    const std::string name = info.operation + std::to_string(n);
    engine::GameObject& c = button(page, name, kCellAt[n - 1], kCellSize, store, name, hubsprites::Card);
    image(node(c, "Art", kCellArtAt), info.sprites[n - 1], info.cellArt);
    label(c, "Name", kCellNameAt, wardrobetexts::itemText(info.family, n).name, kNameFont, {216, 34});

    const int price = Store::Price(info.family, n);
    engine::GameObject& tag = node(c, "Price", kCellPriceAt);
    engine::Text* words = nullptr;
    engine::Image* coin = nullptr;
    if (price > 0) {
        coin = &image(node(tag, "Coin", {-62, 0, 0}), runsprites::SoulCoin, {40, 40});
        words = &label(tag, "Amount", {18, 0, 0}, engine::formatInt(price), kPriceFont, {130, 44}, palette::Gold);
    } else {
        words = &label(tag, "Amount", {}, "Free", kPriceFont, {180, 44}, palette::Soul);
    }
    engine::GameObject& owned =
        inactive(label(c, "Owned", kCellPriceAt, "Owned", kPriceFont, {180, 44}, palette::TextDim).gameObject());
    engine::GameObject& tick = inactive(node(c, "Equipped", {82, 102, 0}));
    image(tick, hubsprites::Unlocked, {56, 56});

    const ItemFamily family = info.family;
    const engine::Color shown = words->color;
    const HubController* purse = &hub;
    c.add<engine::Animator>().animate = [family, n, price, words, coin, shown, purse, &tag, &owned,
                                         &tick](engine::Animator&, float) {
        const bool isOwned = Store::IsOwned(family, n) && price > 0;
        tag.setActive(!isOwned);
        owned.setActive(isOwned);
        tick.setActive(Store::IsEquipped(family, n));
        const bool unaffordable = purse->Coins < price;
        words->color = palette::outOfReach(shown, unaffordable);
        if (coin) coin->color = palette::outOfReach(palette::AsDrawn, unaffordable);
    };
}

/// The page of one family: hidden until its tab or store button shows it.
engine::GameObject& page(engine::GameObject& body, Store& store, HubController& hub, const Page& info) {
    engine::GameObject& p = node(body, std::string(info.title) + "Page");
    for (int n = 1; n <= Store::kItems; ++n)
        cell(p, store, hub, info, n);
    return inactive(p);
}

/// The character preview: one reaper, one scythe and one pet of the 21 shown at a time.
void preview(engine::GameObject& body, Store& store) {
    engine::GameObject& stage = node(body, "Stage", kStageAt);
    image(stage, hubsprites::Card, kStageCard);
    image(node(stage, "Dais", kDaisAt), storesprites::Stage, kDaisSize);
    store.Preview.assign(21, nullptr);
    // In drawing order: the blade over its reaper, the pet over both.
    const auto place = [&](ItemFamily family, const char* const* sprites, const char* name, engine::Vec3 at,
                           engine::Vec2 size) {
        for (int n = 1; n <= Store::kItems; ++n) {
            engine::GameObject& shown = node(stage, name + std::to_string(n), at);
            image(shown, sprites[n - 1], size);
            store.Preview[Store::PreviewSlot(family, n)] = &inactive(shown);
        }
    };
    place(ItemFamily::Skin, runsprites::Reapers, "PreviewSkin", kReaperAt, kReaperSize);
    place(ItemFamily::Scythe, runsprites::Scythes, "PreviewScythe", kScytheAt, kScytheSize);
    place(ItemFamily::Pet, kPetSprites, "PreviewPet", kPetAt, kPetSize);
}

/// The item the buy/equip button would act on; with none selected, what is equipped of the page in view.
std::pair<ItemFamily, int> itemInView(const HubController& hub) {
    for (const Page& info : kPages)
        for (int n = 1; n <= Store::kItems; ++n)
            if (Store::IsSelected(info.family, n)) return {info.family, n};
    for (const Page& info : kPages) {
        const engine::GameObject* shown = hub.UI[slot(info.pageSlot)];
        if (!shown || !shown->activeSelf()) continue;
        for (int n = 1; n <= Store::kItems; ++n)
            if (Store::IsEquipped(info.family, n)) return {info.family, n};
    }
    return {ItemFamily::Skin, 0};
}

/// Under the cells: the name of the item in view and what it does in a run.
void about(engine::GameObject& body, const HubController& hub) {
    engine::GameObject& a = node(body, "About", kAboutAt);
    engine::Text& name = label(a, "Name", {0, 24, 0}, "", kLabelFont, {kAboutSize.x, 50}, palette::Gold);
    engine::Text& line = label(a, "Line", {0, -24, 0}, "", kPriceFont, {kAboutSize.x, 44});
    const HubController* store = &hub;
    a.add<engine::Animator>().animate = [store, &name, &line](engine::Animator&, float) {
        const auto [family, n] = itemInView(*store);
        const wardrobetexts::ItemText told = n > 0 ? wardrobetexts::itemText(family, n) : wardrobetexts::ItemText{};
        name.text = told.name;
        line.text = told.line;
    };
}

/// The buy/equip button under the preview; its caption follows the sprite the store gives it.
engine::GameObject& confirmButton(engine::GameObject& body, Store& store) {
    engine::GameObject& b =
        role(button(body, "BuyEquip", kStageAt + kConfirmAt, kConfirmSize, store, "confirm", storesprites::Buy),
             engine::ButtonRole::Main);
    store.rend = b.get<engine::Image>();
    store.Buy = storesprites::Buy;
    store.Equip = storesprites::Equip;
    engine::Text& caption = label(b, "Caption", {40, 4, 0}, "Buy", kLabelFont * 1.2f, {200, 80});
    const engine::Image* look = store.rend;
    b.add<engine::Animator>().animate = [look, &caption](engine::Animator&, float) {
        caption.text = look->sprite == storesprites::Buy ? "Buy" : "Equip";
    };
    return inactive(b);
}

} // namespace

void addStoreButtons(engine::GameObject& menu, HubController& hub) {
    struct Way {
        const char* name;
        const char* operation;
        const char* icon;
        engine::Vec2 size;
        const char* caption;
    };
    constexpr Way kWays[3] = {{"WardrobeButton", "Wardrobe", runsprites::Reapers[0], {66, 90}, "Wardrobe"},
                              {"WeaponRackButton", "WeaponRack", runsprites::Scythes[0], {60, 90}, "Scythes"},
                              {"PetsButton", "Pets", runsprites::Toby, {84, 84}, "Pets"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Way& way = kWays[i];
        engine::GameObject& b = button(menu, way.name, {kStoreRowX[i], kStoreRowY, 0}, layout::kRoundButton, hub,
                                       way.operation, runsprites::RoundButton);
        image(node(b, "Icon"), way.icon, way.size);
        label(b, "Caption", {0, -80, 0}, way.caption, 26, {160, 40});
    }
}

engine::GameObject& buildEquipMenu(engine::GameObject& canvas, HubController& hub) {
    engine::GameObject& menu = node(canvas, "EquipMenu");
    widgets::shield(menu, hublayout::kScreenSize);
    engine::GameObject& body = node(menu, "Body", kPanelAt);
    image(body, runsprites::Panel, kPanelSize);
    Store& store = menu.add<Store>();
    store.hub = &hub;
    label(body, "Title", kStageAt + engine::Vec3{0, 400, 0}, "Wardrobe", kTitleFont, {560, 80}, palette::Gold);

    preview(body, store);
    for (const Page& info : kPages) {
        engine::GameObject& mark = inactive(node(body, std::string(info.title) + "TabMark"));
        image(mark, storesprites::TabMark, kTabMarkSize);
        hub.UI[slot(info.markSlot)] = &mark;
    }
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        const Page& info = kPages[i];
        engine::GameObject& tab = button(body, std::string(info.title) + "Tab", {kTabX[i], kTabsY, 0}, kTabSize, hub,
                                         info.tab, runsprites::Button);
        label(tab, "Caption", {}, info.title, kLabelFont, kTabSize);
        hub.UI[slot(info.markSlot)]->localPosition = tab.localPosition;
        hub.UI[slot(info.pageSlot)] = &page(body, store, hub, info);
    }
    about(body, hub);
    engine::GameObject& confirm = confirmButton(body, store);
    role(button(body, "Back", kBackAt, {100, 100}, store, "backEM", hubsprites::Back), engine::ButtonRole::Back);

    // Closing hides the pages and marks, then brings back the main menu.
    store.UI.assign(kStoreSlots, nullptr);
    constexpr HubSlot kClosed[kStoreHiddenOnClose] = {HubSlot::SkinPage, HubSlot::ScythePage, HubSlot::PetPage,
                                                      HubSlot::SkinMark, HubSlot::ScytheMark, HubSlot::PetMark};
    for (std::size_t i = 0; i < kStoreHiddenOnClose; ++i)
        store.UI[slot(StoreSlot::HiddenOnClose) + i] = hub.UI[slot(kClosed[i])];
    store.UI[slot(StoreSlot::Button)] = &confirm;
    store.UI[slot(StoreSlot::ShownOnClose)] = hub.UI[slot(HubSlot::MainMenu)];
    hub.EquipMenuanim = &menu.add<engine::Animator>();
    hub.EquipMenuanim->animate = hubanim::panelClose(body);
    store.EquipMenuanim = hub.EquipMenuanim;
    hub.UI[slot(HubSlot::EquipMenu)] = &menu;
    return inactive(menu);
}

} // namespace hubwardrobe
