#include "scenes/hub/HubDailyPanel.h"

#include "daily/ChallengeKinds.h"
#include "daily/ChallengeTexts.h"
#include "daily/DailChalText.h"
#include "daily/DailyCtrl.h"
#include "hub/HubController.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "scenes/art/HubSprites.h"
#include "scenes/art/RunSprites.h"
#include "scenes/hub/HubAnimations.h"
#include "scenes/hub/HubLayout.h"
#include "scenes/hub/HubPalette.h"
#include "scenes/widgets/Widgets.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace hubdaily {
namespace {

using engine::resumed;
using engine::smooth;

using widgets::button;
using widgets::image;
using widgets::inactive;
using widgets::label;
using widgets::node;
using widgets::role;
using widgets::words;

namespace palette = hubpalette;

constexpr engine::Vec2 kPanelSize{1560, 700};
constexpr engine::Vec3 kNoticeAt{0, 300, 0};
constexpr engine::Vec2 kNoticeSize{980, 150};
constexpr float kTitleFont = 64;
constexpr float kChallengeFont = 40;
constexpr float kRewardFont = 36;
constexpr float kHintFont = 28;
/// The panel's arrival and the length of its "Out" (the hub hides it once that has played).
constexpr float kInSeconds = 0.2f;
constexpr float kOutSeconds = 0.25f;
/// How far the panel rises as it arrives, and how far "Out" lets it sink before it is hidden.
constexpr float kInRise = 30;
constexpr float kOutDrop = 140;

/// What each kind's line shows beside its words: what the player gathers, uses or travels.
constexpr std::array<const char*, daily::kKindCount> kKindIcons{{
    runsprites::PetAbilityIcon, runsprites::PetAbilityIcon,  // pet abilities
    runsprites::Portal, runsprites::Portal,                  // distance
    runsprites::Soul, runsprites::Soul,                      // souls
    runsprites::ArmoredSoul, runsprites::ArmoredSoul,        // special souls
    runsprites::Sparkle, runsprites::Sparkle,                // harvests
    runsprites::ClearScreenIcon, runsprites::InvincibleIcon, // buffs
    runsprites::MoneySoul,                                   // plantings
}};

/// The panel rises into place when it opens; "Out" lets it sink away. Shown again, it arrives afresh.
/// It keeps its size: a panel this large drawn at a new size each frame costs the software renderer
/// more than the rest of the hub, and its words would be set again at every size.
std::function<void(engine::Animator&, float)> riseAndSink(engine::GameObject& body) {
    struct State {
        long long lastFrame = -2;
        float in = 0;
        float out = -1; // below 0 until "Out"
    };
    auto s = std::make_shared<State>();
    engine::GameObject* moving = &body;
    const engine::Vec3 rest = body.localPosition;
    return [s, moving, rest](engine::Animator& a, float dt) {
        if (!resumed(s->lastFrame)) {
            *s = State{s->lastFrame};
            hubanim::setLeaving(a.gameObject(), *moving, false);
        }
        // Its short rise is hardly a move; once it sinks, only its face still takes taps.
        if (a.consumeTrigger("Out") && s->out < 0) {
            s->out = 0;
            hubanim::setLeaving(a.gameObject(), *moving, true);
        }
        s->in = std::min(1.0f, s->in + dt / kInSeconds);
        if (s->out >= 0) s->out = std::min(1.0f, s->out + dt / kOutSeconds);
        const float arrived = smooth(s->in);
        // Sinking gathers pace, as a weight let go does.
        const float gone = s->out < 0 ? 0 : s->out * s->out;
        moving->localPosition = rest + engine::Vec3{0, -kInRise * (1 - arrived) - kOutDrop * gone, 0};
    };
}

/// One kind's slot: its icon, the challenge (struck through once rewarded) and, beneath, its reward.
engine::GameObject& kindLine(engine::GameObject& body, int kind) {
    engine::GameObject& slot = node(body, "DailyKind" + std::to_string(kind), {0, -20, 0});
    words(slot, daily::ChallengeText(kind), kChallengeFont, {1440, 80});
    slot.add<DailChalText>();
    image(node(slot, "Icon", {0, 120, 0}), kKindIcons[std::size_t(kind)], {130, 130});
    label(slot, "Reward", {0, -80, 0}, daily::RewardText(kind), kRewardFont, {1440, 60}, palette::Gold);
    return inactive(slot);
}

engine::GameObject& closeButton(engine::GameObject& body, HubController& hub) {
    return role(button(body, "Close", {0, -250, 0}, hublayout::kWideButton, hub, "CloseDailyChallenge",
                       runsprites::Button, "Onward"),
                engine::ButtonRole::Dismiss);
}

engine::GameObject& panel(engine::GameObject& canvas, HubController& hub) {
    engine::GameObject& root = node(canvas, "DailyPanel");
    // The room dims behind the panel, so that the challenge is the one thing to read.
    image(node(root, "Dim"), hubsprites::Veil, hublayout::kScreenSize, {1, 1, 1, 0.85f});
    engine::GameObject& body = node(root, "Body", {0, -10, 0});
    image(body, runsprites::Panel, kPanelSize);
    label(body, "Title", {0, 270, 0}, "Tonight's challenge", kTitleFont, {1200, 90}, palette::Gold);
    label(body, "Hint", {0, 210, 0}, "A new one comes with each new day", kHintFont, {1200, 44}, palette::TextDim);

    DailyCtrl& ctrl = root.add<DailyCtrl>();
    for (int kind = 0; kind < daily::kKindCount; ++kind)
        ctrl.dailyChallenge.push_back(&kindLine(body, kind));
    closeButton(body, hub);

    hub.dailyMenu = &root.add<engine::Animator>();
    hub.dailyMenu->animate = riseAndSink(body);
    return inactive(root);
}

/// The hub's banner for a challenge completed here (the farm's planting), shown by `ShowNoti`.
engine::GameObject& notice(engine::GameObject& canvas) {
    engine::GameObject& n = node(canvas, "HubNotice", kNoticeAt);
    // Told, not tapped: what lies beneath still answers while it shows.
    image(n, runsprites::Banner, kNoticeSize).decoration = true;
    image(node(n, "Icon", {-390, 0, 0}), runsprites::SoulCoin, {110, 110}).decoration = true;
    label(n, "Headline", {60, 30, 0}, "Daily challenge complete!", 44, {780, 60});
    label(n, "Line", {60, -35, 0}, "Your reward comes to your purse", 32, {780, 50}, palette::Gold);
    return inactive(n);
}

} // namespace

void buildDailyPanel(engine::GameObject& canvas, HubController& hub) {
    hub.dailyCtrl = &panel(canvas, hub);
    hub.noti = &notice(canvas);
}

} // namespace hubdaily
