#include "scenes/hub/HubInterface.h"

#include "daily/ThemeUnlocks.h"
#include "hub/Furniture.h"
#include "hub/HubController.h"
#include "hub/HubSlots.h"
#include "hub/StartReapingScroll.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/TapGroup.h"
#include "platform/Text.h"
#include "scenes/art/HubSprites.h"
#include "scenes/art/RunSprites.h"
#include "scenes/hub/HubAnimations.h"
#include "scenes/hub/HubDailyPanel.h"
#include "scenes/hub/HubLayout.h"
#include "scenes/hub/HubPalette.h"
#include "scenes/hub/HubWardrobe.h"
#include "scenes/widgets/Widgets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace hubinterface {
namespace {

using widgets::button;
using widgets::image;
using widgets::inactive;
using widgets::label;
using widgets::node;
using widgets::role;
using widgets::shield;

namespace layout = hublayout;
namespace palette = hubpalette;
namespace sprites = hubsprites;

constexpr float kHugeFont = 150;
constexpr float kTitleFont = 72;
constexpr float kNumberFont = 52;
constexpr float kLabelFont = 40;
constexpr float kSmallFont = 32;
/// The veil over the main menu while the sound panel is open.
constexpr engine::Color kDim{1, 1, 1, 0.6f};
/// Half the theme panel's width inside its frame.
constexpr float kThemePanelInner = layout::kThemePanelSize.x / 2 - 30;
/// A locked theme's Reap: greyed and see-through, so it reads as out of reach.
constexpr engine::Color kLockedFace{0.55f, 0.55f, 0.6f, 0.55f};

/// A round icon button with its name written under it.
engine::GameObject& iconButton(engine::GameObject& parent, const std::string& name, engine::Vec3 at,
                               engine::Component& target, const char* operation, const char* sprite,
                               std::string caption) {
    engine::GameObject& b = button(parent, name, at, layout::kRoundButton, target, operation, sprite);
    // The caption is a child of the button, so it moves and hides with it; its centre lies 80
    // units below the button's.
    label(b, "Caption", {0, -80, 0}, std::move(caption), 26, {220, 40});
    return b;
}

/// A place kept in the scene for a view that comes later: hidden, and empty until its view fills it.
engine::GameObject& reserved(engine::GameObject& parent, const std::string& name) {
    return inactive(node(parent, name));
}

// A plate with an icon on its left and a number on its right. The number's text is returned, not
// the plate, because the hub keeps the text's address to rewrite the count.
engine::Text& counter(engine::GameObject& bar, const std::string& name, engine::Vec3 at, const char* icon) {
    engine::GameObject& plate = node(bar, name, at);
    image(plate, sprites::CountPlate, {150, 70});
    image(node(plate, "Icon", {-48, 0, 0}), icon, {60, 60});
    engine::Text& count = label(plate, "Count", {22, 0, 0}, "0", kSmallFont, {90, 50});
    return count;
}

/// Slot 21: the souls and what the player holds, over the room, hidden only by the credits.
engine::GameObject& topBar(engine::GameObject& canvas, HubController& hub) {
    engine::GameObject& bar = node(canvas, "TopBar", {0, layout::kTopBarY, 0});
    engine::GameObject& purse = node(bar, "Purse", {-760, 0, 0});
    image(purse, sprites::CountPlate, {340, 90});
    image(node(purse, "Coin", {-120, 0, 0}), runsprites::SoulCoin, {76, 76});
    hub.Souls = &label(purse, "Souls", {40, 0, 0}, "0", kNumberFont, {230, 80});
    // Left aligned, so that a longer number grows away from the coin: the box starts at 40 - 115 =
    // -75, just right of the coin's edge at -120 + 38 = -82.
    hub.Souls->align = engine::TextAlign::Left;
    hub.Souls->color = palette::Gold;

    // Entries are found by position: 0 clears the screen, 1 is invincibility, 2 is double souls.
    // The plates are 150 wide and 160 apart, which leaves 10 units between neighbours.
    hub.buffs = {&counter(bar, "ClearScreenCount", {-60, 0, 0}, runsprites::ClearScreenIcon),
                 &counter(bar, "InvincibleCount", {100, 0, 0}, runsprites::InvincibleIcon),
                 &counter(bar, "DoubleCount", {260, 0, 0}, runsprites::DoubleSoulsIcon)};
    hub.SwindlerNumber = &counter(bar, "SwindlerCount", {460, 0, 0}, runsprites::SwindlerSoul);
    // Despite their names, this field and `DoubleNumber` hold the counts beside the armored and
    // money souls; the counts of the invincible and double buffs are in `buffs`.
    hub.InvincibleNumber = &counter(bar, "ArmoredCount", {620, 0, 0}, runsprites::ArmoredSoul);
    hub.DoubleNumber = &counter(bar, "MoneyCount", {780, 0, 0}, runsprites::MoneySoul);
    return bar;
}

/// Slot 0: the main menu. The store's three buttons (wardrobe, weapon rack, pets) and the furniture
/// button join it with their menus; the farm's door with the farm.
engine::GameObject& mainMenu(engine::GameObject& canvas, HubController& hub) {
    engine::GameObject& menu = node(canvas, "MainMenu");
    engine::GameObject& reap =
        role(button(menu, "Reap", layout::kReapAt, layout::kReapButton, hub, "StartReaping", sprites::Play),
             engine::ButtonRole::Main);
    label(reap, "Caption", {30, 0, 0}, "Reap", kTitleFont, {260, 110});

    const float x = layout::kMenuColumnX;
    iconButton(menu, "Sound", {x, 290, 0}, hub, "GrammarPhone", sprites::Sound, "Sound");
    iconButton(menu, "Leaderboard", {x, 110, 0}, hub, "Leaderboard", sprites::Leaderboard, "Leaderboard");
    iconButton(menu, "Credits", {x, -70, 0}, hub, "credits", sprites::Credits, "Credits");
    engine::GameObject& sign = iconButton(menu, "SignIn", {x, -250, 0}, hub, "GoogleSign", sprites::SignIn, "Account");
    hub.GoogleSignButton = sign.get<engine::Image>();
    hub.In = sprites::SignIn;
    hub.Out = sprites::SignOut;

    engine::GameObject& ad = button(menu, "RewardAd", layout::kRewardAdAt, layout::kRewardAdButton, hub,
                                    "WatchAdForSoul", sprites::RewardAd);
    label(ad, "Caption", {40, 0, 0}, "+150", kNumberFont, {200, 90}, palette::Gold);
    hub.RewardAd = &inactive(ad);
    hubwardrobe::addStoreButtons(menu, hub);
    // Shown by the hub once no view covers it: not under the launch intro.
    return inactive(menu);
}

engine::GameObject& lockedTexts(engine::GameObject& card, HubController& hub, float target, engine::Text*& distance,
                                std::size_t unlockLabel) {
    engine::GameObject& lock = node(card, "Lock", {0, 130, 0});
    image(lock, sprites::Lock, {150, 150});
    engine::Text& goal = label(card, "Target", {150, -165, 0}, std::to_string(std::llround(target)), kSmallFont,
                               {230, 50}, palette::Gold);
    goal.align = engine::TextAlign::Left;
    distance = &label(card, "TotalDistance", {-120, -165, 0}, "0/", kSmallFont, {310, 50});
    distance->align = engine::TextAlign::Right;
    hub.ThemeTexts.push_back(&lock);
    hub.ThemeTexts.push_back(&goal.gameObject());

    // Unlocking sets the mark's scale to its shown size; the badge inside undoes that size, so that the
    // mark is drawn at the canvas's own size once shown and not at all before.
    engine::GameObject& mark = node(card, "UnlockedMark", {150, -165, 0});
    mark.localScale = {0, 0, 0};
    constexpr float kShownScale = 0.003825417f;
    engine::GameObject& badge = node(mark, "Badge");
    badge.localScale = {1 / kShownScale, 1 / kShownScale, 1 / kShownScale};
    image(badge, sprites::Unlocked, {80, 80});
    if (hub.UnlockTexts.size() <= unlockLabel) hub.UnlockTexts.resize(unlockLabel + 1);
    hub.UnlockTexts[unlockLabel] = &mark;
    return card;
}

// A card's texts, and in `play` the name of the hub operation that its button calls.
struct ThemeCard {
    const char* name;
    const char* line;
    const char* play;
};
// Entry 0 is theme 1. `layout::kCardX` and `runsprites::Themes` are read with the same index, so
// the three must keep the same order.
constexpr std::array<ThemeCard, 4> kThemeCards{{
    {"Graveyard", "Where every reaper begins", "Play1"},
    {"Shrine", "Lanterns over still water", "Play2"},
    {"Frozen Hall", "The hall of the fallen", "Play3"},
    {"Stone Wall", "For reapers who know the way", "Play4"},
}};

/// Whether theme's Reap leaves for the run now: themes 2 and 3 once unlocked, theme 4 after the tutorial.
bool playable(const HubController& hub, int theme) {
    switch (theme) {
    case 2:
        return hub.theme2P;
    case 3:
        return hub.theme3P;
    case 4:
        return hub.CompletedTutorial;
    default:
        return true;
    }
}

/// A card's Reap; while its theme is locked it is drawn dim with a lock on it, and a press does nothing.
void playButton(engine::GameObject& card, HubController& hub, int theme) {
    engine::GameObject& b = button(card, "Play", layout::kCardPlayAt, layout::kWideButton, hub,
                                   kThemeCards[static_cast<std::size_t>(theme - 1)].play, runsprites::Button, "Reap");
    engine::Button* press = b.get<engine::Button>();
    engine::Image* face = b.get<engine::Image>();
    engine::Text* caption = b.findChild("Caption")->get<engine::Text>();
    const engine::Color words = caption->color;
    engine::GameObject& lock = inactive(node(b, "Locked", {-105, 0, 0}));
    image(lock, sprites::Lock, {64, 64}).decoration = true;
    const HubController* rules = &hub;
    b.add<engine::Animator>().animate = [rules, theme, press, face, caption, words, &lock](engine::Animator&, float) {
        const bool locked = !playable(*rules, theme);
        // Enter leaves a locked card alone and reaps on the open one beside it.
        press->role = locked ? engine::ButtonRole::None : engine::ButtonRole::Main;
        lock.setActive(locked);
        face->color = locked ? kLockedFace : palette::AsDrawn;
        caption->color = locked ? palette::TextDim : words;
    };
}

engine::GameObject& themeCard(engine::GameObject& strip, HubController& hub, int theme) {
    const ThemeCard& info = kThemeCards[static_cast<std::size_t>(theme - 1)];
    engine::GameObject& holder = node(strip, "Card" + std::to_string(theme), {layout::kCardX[theme - 1], 0, 0});
    holder.localScale = {1 / layout::kStripUnit, 1 / layout::kStripUnit, 1};
    image(holder, sprites::Card, layout::kCardSize);

    engine::GameObject& picture = node(holder, "Picture", {0, 130, 0});
    const runsprites::ThemeSprites& scenery = runsprites::Themes[theme - 1];
    image(picture, scenery.sky, {520, 320});
    image(node(picture, "Far", {0, -40, 0}), scenery.far, {520, 200});
    image(node(picture, "Near", {0, -90, 0}), scenery.near, {520, 140});

    label(holder, "Name", {0, -70, 0}, info.name, kTitleFont * 0.8f, {540, 80});
    label(holder, "Line", {0, -120, 0}, info.line, 28, {540, 44}, palette::TextDim);
    if (theme == 2) lockedTexts(holder, hub, daily::kTheme2Distance, hub.TotalDistanceJapan, 0);
    if (theme == 3) lockedTexts(holder, hub, daily::kTheme3Distance, hub.TotalDistanceNorse, 1);
    playButton(holder, hub, theme);
    return holder;
}

/// Slot 1: the theme selection, two pages of two cards.
engine::GameObject& themeSelection(engine::GameObject& canvas, HubController& hub) {
    engine::GameObject& panel = node(canvas, "ThemeSelection");
    shield(panel, layout::kScreenSize);
    engine::GameObject& body = node(panel, "Body", layout::kThemeBodyAt);
    image(body, runsprites::Panel, layout::kThemePanelSize);
    label(body, "Title", {0, 370, 0}, "Where will you reap tonight?", kTitleFont * 0.8f, {1200, 90});

    engine::GameObject& space = node(body, "StripSpace");
    space.localScale = {layout::kStripUnit, layout::kStripUnit, 1};
    engine::GameObject& strip = node(space, "Strip", layout::kPage0);
    std::array<engine::GameObject*, 4> cards{};
    for (int theme = 1; theme <= 4; ++theme)
        cards[static_cast<std::size_t>(theme - 1)] = &themeCard(strip, hub, theme);

    StartReapingScroll& scroll = panel.add<StartReapingScroll>();
    scroll.themes = &strip;
    scroll.movePos = {&node(space, "Page0", layout::kPage0), &node(space, "Page1", layout::kPage1)};
    scroll.hub = &hub;
    scroll.Buttons = {&role(button(body, "LeftArrow", {-layout::kArrowX, 20, 0}, layout::kRoundButton, scroll, "Left",
                                   sprites::ArrowLeft),
                            engine::ButtonRole::PageLeft),
                      &role(button(body, "RightArrow", {layout::kArrowX, 20, 0}, layout::kRoundButton, scroll, "Right",
                                   sprites::ArrowRight),
                            engine::ButtonRole::PageRight)};
    role(button(body, "Back", {760, 360, 0}, {100, 100}, hub, "backSR", sprites::Back), engine::ButtonRole::Back);
    // A card sliding to the other page takes no taps until it has stopped. The renderer clips nothing, so
    // a card is drawn only while it lies wholly within the panel's frame.
    strip.add<engine::Animator>().animate = [&strip, &scroll, cards](engine::Animator&, float) {
        const std::size_t page = scroll.buttonPressed == 1 ? 1 : 0;
        engine::TapGroup::setTakesTaps(strip, strip.localPosition == scroll.movePos[page]->localPosition);
        for (std::size_t c = 0; c < cards.size(); ++c) {
            const float x = layout::kStripUnit * (strip.localPosition.x + layout::kCardX[c]);
            cards[c]->setActive(std::abs(x) + layout::kCardSize.x / 2 <= kThemePanelInner);
        }
    };

    hub.StartReapingAnim = &panel.add<engine::Animator>();
    hub.StartReapingAnim->animate = hubanim::panelClose(body);
    return inactive(panel);
}

/// The way out through the portal, over the theme selection (see hubanim::portalLeave): the portal's light,
/// and a cover that takes every tap while the reaper leaves, what the panel uncovers as it goes included.
void wayOut(engine::GameObject& canvas, const HubController& hub, engine::GameObject& themes) {
    if (!hub.Portal) return;
    engine::GameObject& way = node(canvas, "WayOut");
    engine::GameObject& cover = inactive(node(way, "Cover"));
    shield(cover, layout::kScreenSize);
    // Where the room's portal stands on the canvas, which shares the camera's middle.
    constexpr float kCanvasPerWorld = layout::kScreenSize.y / (2 * layout::kOrthographicSize);
    const engine::Vec3 portal = layout::kPortalAt.scaled({kCanvasPerWorld, kCanvasPerWorld, 0});
    engine::GameObject& light = inactive(node(way, "PortalLight", portal));
    image(light, sprites::PortalLight, layout::kPortalLightSize).decoration = true;
    way.add<engine::Animator>().animate = hubanim::portalLeave(*hub.Portal, themes, cover, light);
}

/// Slot 7: music and sound effects.
engine::GameObject& soundPanel(engine::GameObject& canvas, HubController& hub) {
    engine::GameObject& view = node(canvas, "SoundPanel");
    // The main menu stays drawn around the panel: dimmed, it reads as out of reach until Back.
    shield(view, layout::kScreenSize, sprites::Veil, kDim);
    engine::GameObject& panel = node(view, "Body");
    image(panel, runsprites::Panel, {820, 600});
    label(panel, "Title", {0, 220, 0}, "Sound", kTitleFont);
    engine::GameObject& music = button(panel, "Music", {-180, 30, 0}, {220, 220}, hub, "Music", sprites::MusicOn);
    label(music, "Caption", {0, -145, 0}, "Music", kLabelFont, {260, 60});
    engine::GameObject& effects = button(panel, "SFX", {180, 30, 0}, {220, 220}, hub, "SFX", sprites::SfxOn);
    label(effects, "Caption", {0, -145, 0}, "Effects", kLabelFont, {260, 60});
    hub.MusicButton = music.get<engine::Image>();
    hub.SFXbutton = effects.get<engine::Image>();
    hub.MusicOn = sprites::MusicOn;
    hub.MusicOff = sprites::MusicOff;
    hub.SFXon = sprites::SfxOn;
    hub.SFXoff = sprites::SfxOff;
    role(button(panel, "Back", {0, -225, 0}, layout::kWideButton, hub, "SoundBack", runsprites::Button, "Back"),
         engine::ButtonRole::Back);
    return inactive(view);
}

/// How to play without touching the screen, in two short lines.
void keyLegend(engine::GameObject& panel) {
    constexpr float kLegendFont = 26;
    label(panel, "Keys", {0, -145, 0}, "Keys: Enter goes on, Esc goes back or pauses, arrows turn pages", kLegendFont,
          {1000, 40}, palette::TextDim);
    label(panel, "Steering", {0, -185, 0}, "Up and Down (or W and S) steer; a pad's stick, A, B and Start do too",
          kLegendFont, {1000, 40}, palette::TextDim);
}

/// The credits: the project's own.
engine::GameObject& creditsPanel(engine::GameObject& canvas, HubController& hub) {
    engine::GameObject& panel = node(canvas, "Credits");
    image(panel, runsprites::Panel, {1100, 760});
    shield(panel, layout::kScreenSize);
    label(panel, "Title", {0, 260, 0}, "Duskvale", kHugeFont * 0.7f, {900, 130}, palette::Gold);
    label(panel, "Team", {0, 140, 0}, "Made by the Duskvale team", kLabelFont, {900, 60});
    label(panel, "Code", {0, 70, 0}, "Engine, art, music and sound made in code", kSmallFont, {900, 50},
          palette::TextDim);
    label(panel, "Thanks", {0, -10, 0}, "Built on SDL, Box2D and SQLite", kSmallFont, {900, 50}, palette::TextDim);
    label(panel, "Night", {0, -80, 0}, "Thank you for reaping with us", kSmallFont, {900, 50});
    keyLegend(panel);
    role(button(panel, "Back", {0, -270, 0}, layout::kWideButton, hub, "creditsBack", runsprites::Button, "Back"),
         engine::ButtonRole::Back);
    return inactive(panel);
}

/// Slot 24: the title card over the hub while the launch intro plays.
engine::GameObject& introOverlay(engine::GameObject& canvas) {
    engine::GameObject& overlay = node(canvas, "IntroOverlay");
    image(overlay, sprites::Veil, layout::kScreenSize);
    engine::GameObject& card = node(overlay, "Card", {0, 40, 0});
    image(node(card, "Emblem", {0, 170, 0}), sprites::Title, {440, 260});
    engine::Text& title = label(card, "Title", {0, -60, 0}, "Duskvale", kHugeFont, {1200, 180}, palette::Gold);
    engine::Text& words = label(card, "Words", {0, -180, 0}, "The souls drift in at dusk", kLabelFont, {1200, 70});
    engine::Animator& fade = overlay.add<engine::Animator>();
    // The animation is given the card and both texts, so these must stay in place as long as the
    // overlay can play it.
    fade.animate = hubanim::intro(card, title, words);
    return inactive(overlay);
}

/// Slot 23: notes over what plays the music while it plays; they move with the set the room shows.
engine::GameObject& musicNotes(engine::GameObject& canvas) {
    engine::GameObject& notes = node(canvas, "MusicNotes", layout::kMusicNotesAt[0]);
    engine::GameObject& drawn = node(notes, "Notes");
    image(drawn, sprites::MusicNotes, {130, 130}).decoration = true;
    engine::GameObject* placed = &notes;
    notes.add<engine::Animator>().animate = [placed, bob = hubanim::bob(drawn)](engine::Animator& a, float dt) {
        const auto set = static_cast<std::size_t>(std::clamp(Furniture::FurnitureSet, 0, 2));
        placed->localPosition = layout::kMusicNotesAt[set];
        bob(a, dt);
    };
    return notes;
}

/// The notice that the progress cannot be saved, with why and where; shown by the hub when a save fails.
void saveNotice(engine::GameObject& canvas, HubController& hub) {
    engine::GameObject& n = node(canvas, "SaveNotice", {0, -300, 0});
    // Told, not tapped: Reap beneath it still answers while it shows.
    image(n, runsprites::Banner, {1240, 150}).decoration = true;
    hub.saveNoticeWhy = &label(n, "Why", {0, 28, 0}, "", 40, {1160, 56});
    hub.saveNoticeWhere = &label(n, "Where", {0, -34, 0}, "", 28, {1160, 44}, palette::Gold);
    hub.saveNotice = &inactive(n);
}

} // namespace

void buildInterface(engine::GameObject& canvas, HubController& hub) {
    hub.UI.assign(kHubSlots, nullptr);
    // In drawing order: later objects lie over earlier ones and take the taps first.
    hub.UI[slot(HubSlot::MusicOnNotes)] = &musicNotes(canvas);
    hub.UI[slot(HubSlot::TopBar)] = &topBar(canvas, hub);
    hub.UI[slot(HubSlot::MainMenu)] = &mainMenu(canvas, hub);

    // The store: the equip menu with its three pages and tab marks.
    hubwardrobe::buildEquipMenu(canvas, hub);
    // The furniture menu, filled by hubfurniture::buildFurniture.
    engine::GameObject& furniture = reserved(canvas, "FurnitureMenu");
    hub.UI[slot(HubSlot::FurnitureMenu)] = &furniture;
    hub.SoulsFur = &label(furniture, "Souls", {-700, 470, 0}, "0", kNumberFont, {230, 80}, palette::Gold);
    // The farm's slots come with its own canvas: hubfarm::buildFarm.
    // Not addressed by the hub.
    for (std::size_t at = slot(HubSlot::Unused11); at <= slot(HubSlot::Unused13); ++at)
        hub.UI[at] = &reserved(canvas, "Unused" + std::to_string(at));
    // The daily panel and the hub's notice.
    hubdaily::buildDailyPanel(canvas, hub);

    hub.UI[slot(HubSlot::ThemeSelection)] = &themeSelection(canvas, hub);
    wayOut(canvas, hub, *hub.UI[slot(HubSlot::ThemeSelection)]);
    hub.UI[slot(HubSlot::SoundPanel)] = &soundPanel(canvas, hub);
    hub.Credits = {&creditsPanel(canvas, hub)};
    hub.UI[slot(HubSlot::IntroOverlay)] = &introOverlay(canvas);
    // Over everything else: it must be read wherever the player is.
    saveNotice(canvas, hub);
}

void placeTutorial(tutorialscene::Places& places) {
    // The first card's play button on the strip's first page.
    const engine::Vec3 firstCard{layout::kStripUnit * (layout::kPage0.x + layout::kCardX[0]),
                                 layout::kStripUnit * layout::kPage0.y, 0};
    places.reap = layout::kReapAt;
    places.lit[slot(HandSlot::Reap)] = {layout::kReapAt, layout::kReapButton};
    places.firstThemePlay = layout::kThemeBodyAt + firstCard + layout::kCardPlayAt;
    const tutorialscene::Area adCorner{layout::kRewardAdAt + engine::Vec3{60, 20, 0}, {520, 240}};
    places.panels[slot(TutBlock::MenuColumn)] = {{layout::kMenuColumnX, 10, 0}, {240, 720}};
    places.panels[slot(TutBlock::AdCorner1)] = adCorner;
    places.panels[slot(TutBlock::ReapButton)] = {layout::kReapAt, layout::kReapButton + engine::Vec2{40, 30}};
    places.panels[slot(TutBlock::AdCorner2)] = adCorner;
    places.panels[slot(TutBlock::StoreCorner)] = {{-690, 230, 0}, {440, 340}};
}

} // namespace hubinterface
