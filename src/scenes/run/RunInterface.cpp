#include "scenes/run/RunInterface.h"

#include "daily/ChallengeTexts.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progress/GameController.h"
#include "run/RunSlots.h"
#include "run/RunnerController.h"
#include "scenes/art/RunSprites.h"
#include "scenes/run/RunAnimations.h"
#include "scenes/run/RunLayout.h"
#include "scenes/run/RunPalette.h"
#include "scenes/widgets/Widgets.h"

#include <string>

namespace runinterface {
namespace {

namespace layout = runlayout;
namespace palette = runpalette;
namespace sprites = runsprites;

using widgets::button;
using widgets::image;
using widgets::inactive;
using widgets::label;
using widgets::node;
using widgets::role;

constexpr float kTitleFont = 72;
constexpr float kNumberFont = 56;
constexpr float kLabelFont = 40;
constexpr float kSmallFont = 32;

/// A readout over the play field (a bar, a count, a banner): drawn only, so that a finger that comes down
/// on it still steers the reaper.
engine::Image& readout(engine::GameObject& o, const char* id, engine::Vec2 size,
                       engine::Color color = widgets::AsDrawn) {
    engine::Image& i = image(o, id, size, color);
    i.decoration = true;
    return i;
}

/// A bar that shows a fraction by its vertical scale: the fill hangs above the bar's foot, so scaling
/// the bar grows it upward.
engine::GameObject& bar(engine::GameObject& hud, const char* name, engine::Vec3 foot, engine::Vec2 size,
                        const char* fill, engine::Color color) {
    engine::GameObject& trough = node(hud, std::string(name) + "Frame", foot + engine::Vec3{0, size.y / 2, 0});
    readout(trough, sprites::BarFrame, {size.x + 12, size.y + 12});
    engine::GameObject& b = node(hud, name, foot);
    readout(node(b, "Fill", {0, size.y / 2, 0}), fill, size, color);
    return b;
}

// The offset is relative to the button, placing the number towards its lower right corner.
engine::Text& counted(engine::GameObject& buffButton) {
    return label(buffButton, "Count", {38, -38, 0}, "0", kSmallFont, {60, 44});
}

/// The pet's charge bar and button. The first pet keeps the reaper company and has no ability, so with
/// it they stay hidden all run: a bar that never fills and a button that never acts.
void buildPetHud(engine::GameObject& hud, RunnerController& r) {
    engine::GameObject& petHud = node(hud, "PetHud", {});
    r.PetChargeBar =
        &bar(petHud, "PetChargeBar", layout::kPetBarFoot, layout::kPetBarSize, sprites::PetBar, palette::PetCharge);
    r.PetChargeBar->localScale = {1, 0, 1};

    engine::GameObject& pet =
        button(petHud, "PetButton", layout::kPetButtonAt, layout::kPetButton, r, "PetAbility", sprites::PetAbilityIcon);
    engine::GameObject& glow = node(pet, "PetFull", {});
    engine::Image& ring = image(glow, sprites::PetFull, {180, 180}, palette::PetCharge);
    ring.color.a = 0;
    ring.decoration = true;
    r.PetChargeFull = &glow.add<engine::Animator>();
    r.PetChargeFull->animate = runanim::petFull(ring);

    const GameController* game = GameController::Instance;
    if (game && game->pet1E) inactive(petHud);
}

void buildHud(engine::GameObject& canvas, RunnerController& r) {
    engine::GameObject& hud = node(canvas, "Hud", {});
    r.HealthBar =
        &bar(hud, "HealthBar", layout::kHealthBarFoot, layout::kHealthBarSize, sprites::HealthBar, palette::Health);
    buildPetHud(hud, r);

    engine::GameObject& warning = node(hud, "FuelLow", layout::kFuelLowAt);
    engine::Image& sign = readout(warning, sprites::FuelLow, {70, 70});
    sign.color.a = 0;
    r.fuelLow = &warning.add<engine::Animator>();
    r.fuelLow->animate = runanim::fuelLow(sign);

    r.distanceText = &label(hud, "Distance", layout::kDistanceAt, "0", kNumberFont);
    engine::GameObject& score = node(hud, "Score", layout::kScoreAt);
    readout(node(score, "Coin", {-90, 0, 0}), sprites::SoulCoin, {56, 56});
    r.text = &label(score, "Souls", {40, 0, 0}, "0", kNumberFont, {180, 80});
    r.text->align = engine::TextAlign::Left;

    r.PauseButton =
        &role(button(hud, "PauseButton", layout::kPauseAt, layout::kRoundButton, r, "Pause", sprites::Pause),
              engine::ButtonRole::Pause);

    const char* buffOps[3] = {"ClearScreen", "Invincibility", "DoubleSouls"};
    const char* buffIcons[3] = {sprites::ClearScreenIcon, sprites::InvincibleIcon, sprites::DoubleSoulsIcon};
    engine::Text** buffCounts[3] = {&r.ClearScreenBuff, &r.InvincibleBuff, &r.DoublePointsBuff};
    for (int i = 0; i < 3; ++i)
        *buffCounts[i] = &counted(button(hud, std::string(buffOps[i]) + "Button", layout::kBuffButtons[size_t(i)],
                                         layout::kRoundButton, r, buffOps[i], buffIcons[i]));
}

/// Slot 0: the whole play area is the start button.
engine::GameObject& startPrompt(engine::GameObject& canvas, RunnerController& r) {
    engine::GameObject& prompt = node(canvas, "StartPrompt", {});
    engine::Button& play = prompt.add<engine::Button>();
    play.target = &r;
    play.operation = "Play";
    play.size = layout::kScreenSize;
    play.role = engine::ButtonRole::Main;
    // The button is the whole screen, so it shows nothing of itself: only the hint below.
    image(prompt, "", layout::kScreenSize, engine::Color{0, 0, 0, 0});
    label(prompt, "Hint", {0, -150, 0}, "Touch to start", kTitleFont, {900, 110});
    return prompt;
}

engine::GameObject& panel(engine::GameObject& parent, const char* name, engine::Vec2 size = layout::kPanelSize) {
    engine::GameObject& p = node(parent, name, {});
    image(p, sprites::Panel, size);
    return p;
}

/// A view that holds the whole screen while it is up: an unseen shield behind it takes every tap that
/// misses its panel, so that no run button beside it acts (a buff pressed on a paused run).
engine::GameObject& modal(engine::GameObject& canvas, const char* name) {
    engine::GameObject& view = node(canvas, name, {});
    widgets::shield(view, layout::kScreenSize);
    return view;
}

/// Slot 1: the results, with the way to a new run or home.
engine::GameObject& results(engine::GameObject& canvas, RunnerController& r) {
    engine::GameObject& view = modal(canvas, "Results");
    engine::GameObject& screen = panel(view, "Panel");
    label(screen, "Title", {0, 240, 0}, "The night is over", kTitleFont, {800, 110});
    label(screen, "SoulsCaption", {-200, 120, 0}, "Souls", kLabelFont);
    r.scoreEnd = &label(screen, "SoulsEnd", {200, 120, 0}, "0", kNumberFont);
    label(screen, "DistanceCaption", {-200, 30, 0}, "Distance", kLabelFont);
    r.distanceEnd = &label(screen, "DistanceEnd", {200, 30, 0}, "0", kNumberFont);
    label(screen, "RecordCaption", {-200, -60, 0}, "Record", kLabelFont);
    r.YourRecord = &label(screen, "YourRecord", {200, -60, 0}, "0", kNumberFont);
    role(button(screen, "TryAgain", {-200, -220, 0}, layout::kWideButton, r, "TryAgain", sprites::Button, "Again"),
         engine::ButtonRole::Main);
    role(button(screen, "ReturnToHub", layout::kReturnToHubAt, layout::kWideButton, r, "ReturnToHub", sprites::Button,
                "Home"),
         engine::ButtonRole::Back);
    return inactive(view);
}

/// Slot 2: the revive offer, counting down its five seconds, sliding away on "Out".
engine::GameObject& reviveOffer(engine::GameObject& canvas, RunnerController& r) {
    engine::GameObject& offer = modal(canvas, "ReviveOffer");
    engine::GameObject& screen = panel(offer, "Panel", {800, 520});
    label(screen, "Title", {0, 170, 0}, "Rise again?", kTitleFont, {700, 110});
    label(screen, "Hint", {0, 80, 0}, "Watch an advertisement to go on", kSmallFont, {700, 60});
    engine::Text& countdown = label(screen, "Countdown", {0, -10, 0}, "5", kTitleFont, {200, 110});
    role(button(screen, "Ad", {-170, -160, 0}, layout::kWideButton, r, "Ad", sprites::Button, "Revive"),
         engine::ButtonRole::Main);
    role(button(screen, "NoAd", {170, -160, 0}, layout::kWideButton, r, "NoAd", sprites::Button, "No thanks"),
         engine::ButtonRole::Back);
    r.AdMenu = &offer.add<engine::Animator>();
    r.AdMenu->animate = runanim::offer(screen, countdown);
    return inactive(offer);
}

engine::GameObject& pauseMenu(engine::GameObject& canvas, RunnerController& r) {
    engine::GameObject& view = modal(canvas, "PauseMenu");
    engine::GameObject& menu = panel(view, "Panel", {700, 480});
    label(menu, "Title", {0, 150, 0}, "Paused", kTitleFont);
    role(button(menu, "Continue", {0, 10, 0}, layout::kWideButton, r, "Continue", sprites::Button, "Go on"),
         engine::ButtonRole::Main);
    button(menu, "PauseReturnHub", {0, -130, 0}, layout::kWideButton, r, "PauseReturnHub", sprites::Button, "Home");
    return inactive(view);
}

engine::GameObject& notice(engine::GameObject& canvas, const char* name, const char* words) {
    engine::GameObject& n = node(canvas, name, layout::kNoticeAt);
    readout(n, sprites::Banner, {640, 110});
    label(n, "Words", {}, words, kNumberFont, {620, 100});
    return inactive(n);
}

/// One message of the notice banner: an icon at its left, a headline and a line beneath (handed back
/// in lineText if asked for).
engine::GameObject& message(engine::GameObject& banner, const char* name, const char* icon, const char* headline,
                            const char* line, engine::Text** lineText = nullptr) {
    engine::GameObject& m = node(banner, name, {});
    readout(node(m, "Icon", {-360, 0, 0}), icon, {110, 110});
    label(m, "Headline", {50, 30, 0}, headline, kLabelFont, {700, 60});
    engine::Text& below = label(m, "Line", {50, -35, 0}, line, kSmallFont, {700, 50});
    below.color = palette::Gold;
    if (lineText) *lineText = &below;
    return m;
}

/// The completed challenge's message: its line says what the challenge paid, souls or buffs (a buff is
/// no purse's), as it shows; the day's challenge stays the same all through a run.
engine::GameObject& challengeDone(engine::GameObject& banner) {
    engine::Text* line = nullptr;
    engine::GameObject& m = message(banner, "ChallengeDone", sprites::SoulCoin, "Daily challenge complete!", "", &line);
    m.add<engine::Animator>().animate = [line, lastFrame = -2LL](engine::Animator&, float) mutable {
        if (engine::resumed(lastFrame)) return;
        const GameController* game = GameController::Instance;
        line->text = game ? daily::RewardText(game->dailyChallenge) : std::string();
    };
    return m;
}

void buildNotices(engine::GameObject& canvas, RunnerController& r) {
    r.Clock = &notice(canvas, "ClockNotice", "Time rushes!");
    r.Special = &notice(canvas, "SpecialNotice", "A special soul!");
    r.PetReady = &notice(canvas, "PetReadyNotice", "Your pet is ready!");

    // The banner carries one message at a time: the notice that opens it shows its own and hides the
    // others, the idle line among them.
    engine::GameObject& banner = node(canvas, "Notification", layout::kBannerAt);
    readout(banner, sprites::Banner, layout::kBannerSize);
    engine::GameObject& idle = message(banner, "NoticeIdle", sprites::Soul, "The night goes on", "Keep reaping");
    engine::GameObject& done = challengeDone(banner);
    engine::GameObject& unlocked =
        message(banner, "ThemeUnlocked", sprites::Portal, "A new land is open!", "Choose it at the portal in the hub");
    r.notifications.assign(kRunNoticeSlots, nullptr);
    r.notifications[slot(RunNotice::Banner)] = &inactive(banner);
    r.notifications[slot(RunNotice::Idle)] = &idle;
    r.notifications[slot(RunNotice::ChallengeDone)] = &inactive(done);
    r.notifications[slot(RunNotice::ThemeUnlocked)] = &inactive(unlocked);
}

void buildBuffEffects(engine::GameObject& canvas, RunnerController& r) {
    engine::GameObject& flash = node(canvas, "ClearScreenFlash", {});
    readout(flash, sprites::Flash, layout::kScreenSize, palette::Flash);
    engine::GameObject& doubled = node(canvas, "DoubleSoulsGlow", layout::kScoreAt);
    readout(doubled, sprites::DoubleSoulsGlow, {320, 110}, {palette::Gold.r, palette::Gold.g, palette::Gold.b, 0.35f});
    label(doubled, "Times", {-150, -60, 0}, "x2", kLabelFont, {100, 60});
    if (r.BuffEffects.size() < kBuffEffectSlots) r.BuffEffects.resize(kBuffEffectSlots);
    r.BuffEffects[slot(BuffEffect::ClearScreen)].object = &inactive(flash);
    r.BuffEffects[slot(BuffEffect::DoubleSouls)].object = &inactive(doubled);
}

} // namespace

void buildInterface(engine::GameObject& canvas, RunnerController& r) {
    // In drawing order: later objects lie over earlier ones and take the taps first, so the full-screen
    // start prompt comes first and the pause menu last.
    engine::GameObject& prompt = startPrompt(canvas, r);
    buildHud(canvas, r);
    buildBuffEffects(canvas, r);
    buildNotices(canvas, r);
    engine::GameObject& end = results(canvas, r);
    engine::GameObject& offer = reviveOffer(canvas, r);
    r.ui.assign(kRunUiSlots, nullptr);
    r.ui[slot(RunUi::StartPrompt)] = &prompt;
    r.ui[slot(RunUi::Results)] = &end;
    r.ui[slot(RunUi::ReviveOffer)] = &offer;
    r.PauseMenu = &pauseMenu(canvas, r);
}

void placeTutorial(tutorialscene::Places& places) {
    // The orthographic size is half the visible height, so 1080 canvas units span 10 world units,
    // or 108 per unit. The reaper's start at (-5, 0) becomes (-540, 0), and the drag point lies 40
    // lower, at (-540, -40).
    constexpr float kCanvasPerWorld = 1080 / (2 * layout::kOrthographicSize);
    places.drag = {layout::kReaperStart.x * kCanvasPerWorld, layout::kReaperStart.y * kCanvasPerWorld - 40, 0};
    places.returnToHub = layout::kReturnToHubAt;
}

} // namespace runinterface
