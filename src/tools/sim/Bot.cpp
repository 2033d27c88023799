#include "tools/sim/Bot.h"

#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "progress/GameController.h"
#include "run/Hazards.h"
#include "run/RunTags.h"
#include "run/RunnerController.h"
#include "run/Souls.h"
#include "sdk/LocalAdvertising.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

constexpr int kSteeringFinger = 0;
constexpr int kTapFinger = 1;
/// A player watches an advertisement this long (real time) before closing it.
constexpr double kWatchSeconds = 5.0;
/// Souls ahead that make doubling them worth a buff.
constexpr int kSoulsWorthDoubling = 6;
/// Where the reaper holds, as a fraction of the half screen left of its centre. Further right it
/// meets every soul early and lives far longer, further left it loses more of them at the edge; here
/// a run lasts some twenty minutes of game time: long enough to reach the run's hardest pace, short
/// enough for a hundred of them in a benchmark.
constexpr float kHomeLeftOfCentre = 0.225f;
/// Frames before a screen's button is tapped again when the first tap changed nothing.
constexpr long long kRetapFrames = 120;
/// Keeps the reaper this far inside the camera's top and bottom edges, clear of the stop zones there.
constexpr float kEdgeMargin = 0.8f;

/// A box in world units.
struct Box {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    bool empty() const { return minX > maxX; }
    void add(float cx, float cy, float hw, float hh) {
        minX = std::min(minX, cx - hw), maxX = std::max(maxX, cx + hw);
        minY = std::min(minY, cy - hh), maxY = std::max(maxY, cy + hh);
    }
};

void addColliders(const engine::GameObject& object, Box& box) {
    if (!object.activeInHierarchy() || object.colliders().empty()) return;
    engine::Vec3 at, scale;
    object.worldTransform(at, scale);
    for (const engine::Collider* c : object.colliders()) {
        const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
        const float cx = at.x + c->offset.x * scale.x, cy = at.y + c->offset.y * scale.y;
        if (c->shape == engine::Collider::Shape::Circle)
            box.add(cx, cy, c->radius * std::max(sx, sy), c->radius * std::max(sx, sy));
        else
            box.add(cx, cy, 0.5f * c->size.x * sx, 0.5f * c->size.y * sy);
    }
}

/// The colliders of an object and all its descendants.
void addTree(const engine::GameObject& object, Box& box) {
    addColliders(object, box);
    for (const engine::GameObject* child : object.children())
        addTree(*child, box);
}

/// The reaper's colliders that hazards hurt (its body's) and those that collect (body and scythe),
/// the object's own included, in one walk down its tree.
void addReaperParts(const engine::GameObject& object, Box& body, Box& reach) {
    const bool isBody = object.compareTag(tags::ReaperBody);
    if (isBody) addColliders(object, body);
    if (isBody || object.compareTag(tags::Scythe)) addColliders(object, reach);
    for (const engine::GameObject* child : object.children())
        addReaperParts(*child, body, reach);
}

Drifter drifterOf(const engine::GameObject& object, DrifterKind kind) {
    Box box;
    addTree(object, box);
    const engine::Vec3 at = object.position();
    if (box.empty()) return {kind, at.x, at.y, 0.5f, 0.5f};
    return {kind, 0.5f * (box.minX + box.maxX), 0.5f * (box.minY + box.maxY), 0.5f * (box.maxX - box.minX),
            0.5f * (box.maxY - box.minY)};
}

/// Jesters and clocks may carry the obstacles' tag as well; their components tell them apart.
DrifterKind hazardKind(const engine::GameObject& object) {
    if (object.get<PetDistract>()) return DrifterKind::Jester;
    if (object.get<TimeSlow>()) return DrifterKind::Clock;
    return DrifterKind::Obstacle;
}

/// The kind that a drifter's tag tells; the obstacles' tag leaves it to the components.
DrifterKind drifterKind(const engine::Tag& tag) {
    if (tag == tags::Soul) return DrifterKind::Soul;
    if (tag == tags::SpecialSoul) return DrifterKind::SpecialSoul;
    if (tag == tags::Fuel) return DrifterKind::Fuel;
    return DrifterKind::Obstacle;
}

} // namespace

Bot::Bot(engine::Engine& engine, engine::LocalAdvertising& ads, BotSettings settings, engine::AudioBackend* forwardTo)
    : engine_(engine), ads_(ads), settings_(settings), previousMixer_(&engine::Audio::backend()),
      tap_(forwardTo, [this](const engine::AudioClip& clip) { onSound(clip); }),
      planner_(settings.skill.lookAheadSeconds), skill_(settings.skill, settings.skillSeed, kFrameSeconds) {
    engine::Audio::setBackend(&tap_);
}

Bot::~Bot() {
    liftFinger();
    if (tapDown_) engine::Input::touchUp(kTapFinger, tapAt_);
    engine::Audio::setBackend(previousMixer_);
}

bool Bot::done() const { return settings_.runs >= 0 && int(runs_.size()) >= settings_.runs; }

void Bot::act() {
    justReleased_ = false;
    observeLastFrame();
    if (watchAdvertisement()) return;
    releaseTap();
    const RunnerController* controller = runner_.get();
    if (!controller) return liftFinger();
    // While the run moves only the finger matters: the screens with buttons to read come after.
    if (RunnerController::start && !RunnerController::PlayerDead) {
        if (!RunnerController::paused) steer(*controller);
        return;
    }
    liftFinger();
    const std::vector<engine::Button*> buttons = engine_.pressableButtons();
    const Screen screen = shows(buttons, "TryAgain")                       ? Screen::Results
                          : shows(buttons, "Ad") || shows(buttons, "NoAd") ? Screen::Offer
                          : shows(buttons, "Play")                         ? Screen::Prompt
                                                                           : Screen::None;
    if (screen == Screen::Results) finishRun(*controller);
    if (!mayTap(screen)) return;
    if (screen == Screen::Results && !done()) {
        answered(tap("TryAgain"));
    } else if (screen == Screen::Offer) {
        answered((settings_.revive && tap("Ad")) || tap("NoAd"));
    } else if (screen == Screen::Prompt && RunnerController::canStart && !RunnerController::PlayerDead && !done()) {
        if (!runOpen_) beginRun();
        tally_.lifeStarted();
        needsHome_ = true;
        answered(tap("Play"));
    }
}

bool Bot::mayTap(Screen screen) {
    if (screen != screen_) {
        screen_ = screen;
        answeredAt_ = -1;
    }
    // A player taps a screen's button once, and again only if nothing came of it for a while.
    return answeredAt_ < 0 || engine::Time::frameCount - answeredAt_ >= kRetapFrames;
}

void Bot::answered(bool tapped) {
    if (tapped) answeredAt_ = engine::Time::frameCount;
}

void Bot::observeLastFrame() {
    if (!runOpen_) return;
    tally_.frameEnded();
    if (petCheckIn_ > 0 && --petCheckIn_ == 0 &&
        RunnerController::PetCharge <= chargeBeforePet_ - 0.5f * RunnerController::PetChargeMax)
        tally_.petActivated();
}

void Bot::onSound(const engine::AudioClip& clip) {
    if (runOpen_) tally_.heard(clip);
}

bool Bot::watchAdvertisement() {
    const auto shown = ads_.overlay();
    if (!shown) return false;
    // Input goes to the advertisement meanwhile; a tap half done is over.
    tapDown_ = false;
    if (shown->secondsShown >= kWatchSeconds) ads_.close();
    return true;
}

bool Bot::shows(const std::vector<engine::Button*>& buttons, std::string_view operation) {
    for (const engine::Button* b : buttons)
        if (b->operation == operation) return true;
    return false;
}

bool Bot::tap(std::string_view operation) {
    // Up and down again in one frame would be one touch that never ended.
    if (tapDown_ || justReleased_) return false;
    const std::vector<engine::Button*> buttons = engine_.pressableButtons();
    for (const engine::Button* b : buttons) {
        if (b->operation != operation) continue;
        const engine::Vec2 at = b->screenCentre();
        // Whatever lies over it would take the tap.
        if (engine_.tapTargetAt(at).button != b) return false;
        tapAt_ = at;
        tapDown_ = true;
        engine::Input::touchDown(kTapFinger, at);
        return true;
    }
    return false;
}

void Bot::releaseTap() {
    if (!tapDown_) return;
    tapDown_ = false;
    justReleased_ = true;
    if (engine::Input::isDown(kTapFinger)) engine::Input::touchUp(kTapFinger, tapAt_);
}

SteeringView Bot::view(const engine::GameObject& reaper) const {
    SteeringView v;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return v;
    Box body, reach;
    addReaperParts(reaper, body, reach);
    if (body.empty()) addColliders(reaper, body);
    if (reach.empty()) reach = body;
    const engine::Vec3 at = reaper.position();
    v.reaperX = at.x;
    v.reaperY = body.empty() ? at.y : 0.5f * (body.minY + body.maxY);
    if (!body.empty())
        v.bodyHalfWidth = 0.5f * (body.maxX - body.minX), v.bodyHalfHeight = 0.5f * (body.maxY - body.minY);
    if (!reach.empty())
        v.reachHalfWidth = 0.5f * (reach.maxX - reach.minX), v.reachHalfHeight = 0.5f * (reach.maxY - reach.minY);
    v.driftSpeed = -Souls::speed.x;
    const float cameraY = camera->gameObject().position().y;
    const float half = std::max(0.0f, camera->orthographicSize - v.bodyHalfHeight - kEdgeMargin);
    v.minY = cameraY - half;
    v.maxY = cameraY + half;
    // The plan works on the body's centre; the finger steers the reaper's origin.
    v.currentTargetY = targetY_ + (v.reaperY - at.y);
    v.health = RunnerController::health;
    return v;
}

const std::vector<Drifter>& Bot::drifters() {
    // In creation order, as the plan adds up each lane's score in the order of the drifters.
    engine_.collectWithTags({tags::Soul, tags::SpecialSoul, tags::Fuel, tags::Obstacles}, drifting_);
    drifters_.clear();
    hazardsNow_.clear();
    size_t known = 0;
    for (const engine::GameObject* object : drifting_) {
        DrifterKind kind = drifterKind(object->tagId());
        if (kind == DrifterKind::Obstacle) {
            // Both lists are in creation order: last frame's hazards are passed over as this frame's go by.
            const uint64_t serial = object->serial();
            while (known < hazardsSeen_.size() && hazardsSeen_[known].serial < serial)
                ++known;
            const bool seen = known < hazardsSeen_.size() && hazardsSeen_[known].serial == serial;
            kind = seen ? hazardsSeen_[known].kind : hazardKind(*object);
            hazardsNow_.push_back({serial, kind});
        }
        drifters_.push_back(drifterOf(*object, kind));
    }
    hazardsSeen_.swap(hazardsNow_);
    return drifters_;
}

void Bot::steer(const RunnerController& controller) {
    const engine::GameObject* reaper = engine_.findWithTag(tags::Player);
    if (!reaper) return;
    if (needsHome_) {
        const engine::Camera* camera = engine::Camera::main();
        homeX_ =
            camera ? camera->gameObject().position().x - kHomeLeftOfCentre * camera->halfWidth() : reaper->position().x;
        targetY_ = reaper->position().y;
        needsHome_ = false;
        skill_.reset();
    }
    const SteeringView v = view(*reaper);
    // A player acts on what they saw a moment ago; until the first sight has sunk in, the finger stays.
    const std::optional<SteeringPlan> plan = skill_.delay(planner_.plan(v, drifters()));
    if (!plan) return holdFinger({homeX_, targetY_});
    // Back from the body's centre to the reaper's origin, which the finger pulls.
    targetY_ = plan->targetY - (v.reaperY - reaper->position().y);
    holdFinger({homeX_, skill_.aim(targetY_)});
    spend(controller, *plan);
}

void Bot::spend(const RunnerController& controller, const SteeringPlan& plan) {
    const GameController* game = GameController::Instance;
    // Without the steering finger down first, the tapping finger would be the one the reaper follows.
    if (!game || tapDown_ || !engine::Input::isDown(kSteeringFinger)) return;
    if (plan.hazardUnavoidable) {
        if (game->InvincibilityBuff > 0 && controller.CanInvincible && !RunnerController::Invincible &&
            tap("Invincibility"))
            return;
        if (game->ClearScreenBuff > 0 && controller.CanClearScreen && tap("ClearScreen")) return;
    }
    if (game->DoublePointsBuff > 0 && controller.CanDouble && plan.collectiblesAhead >= kSoulsWorthDoubling &&
        tap("DoubleSouls"))
        return;
    const bool full =
        RunnerController::PetChargeMax > 0 && RunnerController::PetCharge >= RunnerController::PetChargeMax;
    if (full && !RunnerController::PetActivated && !game->pet1E && !game->pet2E && tap("PetAbility")) {
        chargeBeforePet_ = RunnerController::PetCharge;
        petCheckIn_ = 2; // the tap lands in the frame after next
    }
}

void Bot::holdFinger(engine::Vec2 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec2 screen = camera->worldToScreen(world);
    if (engine::Input::isDown(kSteeringFinger)) {
        fingerAt_ = screen;
        engine::Input::touchMove(kSteeringFinger, screen);
        return;
    }
    // A finger that comes down on the interface is the interface's: it would steer nothing, and press
    // the button it came down on when lifted there.
    if (engine_.tapTargetAt(screen).element) return;
    fingerAt_ = screen;
    engine::Input::touchDown(kSteeringFinger, screen);
}

void Bot::liftFinger() {
    if (engine::Input::isDown(kSteeringFinger)) engine::Input::touchUp(kSteeringFinger, fingerAt_);
}

void Bot::beginRun() {
    runOpen_ = true;
    tally_.begin(int(runs_.size()) + 1, engine_.objectCount());
    petCheckIn_ = 0;
}

void Bot::finishRun(const RunnerController& controller) {
    if (!runOpen_) return;
    runOpen_ = false;
    runs_.push_back(tally_.end(!controller.canWatchAd));
    if (onRunEnd) onRunEnd(runs_.back());
}

} // namespace sim
