/*
 * Builds the run scene object by object and wires the pieces into one RunnerController. Small
 * helpers each make one part: some only place objects in the engine, while others write what they
 * made straight into the controller they are given. The controller therefore has to exist before
 * the templates, portal and sweeper, and the interface is built last, from the finished
 * controller. The wiring is by plain pointers, so the objects made here must outlive the
 * controller's use of them.
 */
#include "scenes/run/RunScene.h"

#include "audio/RunnerMusic.h"
#include "audio/SoundSFX.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Body.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/FingerSteering.h"
#include "platform/Sprite.h"
#include "run/RunSlots.h"
#include "run/RunTags.h"
#include "run/RunnerController.h"
#include "scenes/art/RunSprites.h"
#include "scenes/run/RunAnimations.h"
#include "scenes/run/RunInterface.h"
#include "scenes/run/RunLayout.h"
#include "scenes/run/RunPalette.h"
#include "scenes/run/RunPets.h"
#include "scenes/run/RunReapers.h"
#include "scenes/run/RunScenery.h"
#include "scenes/run/RunTemplates.h"
#include "scenes/sounds/RunClips.h"
#include "scenes/tutorial/TutorialTemplate.h"
#include "scenes/widgets/Widgets.h"
#include "startup/AdEventListener.h"

#include <string>

namespace scenes {
namespace {

namespace layout = runlayout;

// Higher than the reaper's 10 and the scythes' 11, so the ring is drawn over him as he passes
// through.
constexpr int kPortalOrder = 20;

using widgets::placed;

void camera(engine::Engine& e) {
    engine::GameObject& cam = placed(e, "Main Camera", layout::kCameraPosition);
    cam.setTag("MainCamera");
    cam.add<engine::Camera>().orthographicSize = layout::kOrthographicSize;
}

/// The keys and the pad steer the reaper through a finger of their own, as a player's finger would.
void keySteering(engine::Engine& e) { e.create("KeySteering").add<engine::FingerSteering>().follow = tags::Player; }

/// A static trigger box.
void zone(engine::Engine& e, const char* name, std::string_view tag, engine::Vec3 centre, engine::Vec2 size) {
    engine::GameObject& z = placed(e, name, centre);
    z.setTag(std::string(tag));
    z.add<engine::Collider>(size);
}

/// The kill zone just left of the screen and the stop zones just inside its four edges.
void playArea(engine::Engine& e) {
    zone(e, "KillZone", tags::Death, layout::kKillZoneCentre, layout::kKillZoneSize);
    // Stop zones are centred kStopInset inside the edges, yet each runs the full length of its
    // side, so the upright and flat boxes cross near the corners and leave no gap there.
    const float x = layout::kHalfWidth - layout::kStopInset;
    const float y = layout::kHalfHeight - layout::kStopInset;
    const engine::Vec2 upright{layout::kStopThickness, 2 * layout::kHalfHeight};
    const engine::Vec2 flat{2 * layout::kHalfWidth, layout::kStopThickness};
    zone(e, "StopLeft", tags::Stop, {-x, 0, 0}, upright);
    zone(e, "StopRight", tags::Stop, {x, 0, 0}, upright);
    zone(e, "StopTop", tags::Stop, {0, y, 0}, flat);
    zone(e, "StopBottom", tags::Stop, {0, -y, 0}, flat);
}

// Point i stands at kSpawnHeights[i], so the order of that array is the order of the controller's
// spawn points.
std::vector<engine::GameObject*> spawnPoints(engine::Engine& e) {
    std::vector<engine::GameObject*> points;
    for (size_t i = 0; i < layout::kSpawnHeights.size(); ++i)
        points.push_back(&placed(e, "SpawnPoint" + std::to_string(i), {layout::kSpawnX, layout::kSpawnHeights[i], 0}));
    return points;
}

/// The portal the reaper arrives and leaves through.
void portal(engine::Engine& e, RunnerController& r) {
    engine::GameObject& p = placed(e, "Portal", layout::kPortalAt);
    engine::GameObject& ring = widgets::node(p, "Ring");
    widgets::look(ring, runsprites::Portal, {3, 3}, kPortalOrder, runpalette::asDrawn(0.9f));
    // Two members differ only in case: portal is the object itself, Portal the animator on it,
    // which animates the child ring.
    r.portal = &p;
    r.Portal = &p.add<engine::Animator>();
    r.Portal->animate = runanim::portal(ring);
}

/// The clear-screen sweeper: a body whose trigger covers the play area while the buff runs.
void sweeper(engine::Engine& e, RunnerController& r) {
    engine::GameObject& s = e.create("ObstacleDestroyer");
    s.setTag(std::string(tags::Sweeper));
    s.add<engine::Body>();
    s.add<engine::Collider>(layout::kSweeperSize);
    s.setActive(false);
    r.ObstacleDestroyer = &s;
}

void fillTemplates(RunnerController& r) {
    // Kept in a local because waveObjects() returns a new array each time; begin and end taken
    // from two calls would belong to different arrays.
    const auto waves = runtemplates::waveObjects();
    r.Objects.assign(waves.begin(), waves.end());
    r.Skins = runreapers::reaperTemplates();
    r.Pets = runpets::petTemplates();
    // The resize has to precede the indexing below. Only the shield's slot gets a recipe here; the
    // others stay default-made.
    r.BuffEffects.resize(kBuffEffectSlots);
    r.BuffEffects[slot(BuffEffect::Shield)].recipe = runtemplates::shield();
}

} // namespace

void buildRunScene(engine::Engine& e) {
    // The sound-effect player starts first, so that its source is there before anything plays.
    engine::GameObject& sfx = e.create("SoundSFX");
    sfx.add<engine::AudioSource>();
    sfx.add<SoundSFX>();
    addRunnerMusic(e);
    e.create(AdEventListener::objectName).add<AdEventListener>();
    camera(e);
    keySteering(e);

    const runscenery::Scenery scenery = runscenery::buildScenery(e);
    playArea(e);

    engine::GameObject& runnerObject = e.create("RunnerController");
    engine::AudioSource& speedUpTicking = runnerObject.add<engine::AudioSource>();
    speedUpTicking.clip = engine::Resources::loadClip(runclips::ClockSpeedUp);
    // Played from a clock's hit until its speed-up ends, however long the clocks make it.
    speedUpTicking.loop = true;
    RunnerController& r = runnerObject.add<RunnerController>();
    fillTemplates(r);
    // The places must be filled before the tutorial template is made from them.
    tutorialscene::Places places;
    runinterface::placeTutorial(places);
    r.tutCtrl = tutorialscene::tutorialTemplate(places);
    // Again two members differ by case: the first takes the four theme roots, the second the 24
    // tiles (4 themes x 3 layers x 2 tiles).
    r.BackGroundElements = scenery.themes;
    r.backgroundElements = scenery.tiles;
    r.SpawnPoints = spawnPoints(e);
    // The pets' reach and swarm offsets are computed from kPetStart minus kReaperStart, so moving
    // one of these two markers off its constant would shift those areas relative to the reaper.
    r.ZizeSpawnLocation = &placed(e, "ZizeSpawnLocation", layout::kReaperStart);
    r.PetLocation = &placed(e, "PetLocation", layout::kPetStart);
    portal(e, r);
    sweeper(e, r);

    engine::GameObject& canvas = e.create("Canvas");
    canvas.setTag(std::string(tags::Canvas));
    canvas.add<engine::Canvas>();
    runinterface::buildInterface(canvas, r);
}

} // namespace scenes
