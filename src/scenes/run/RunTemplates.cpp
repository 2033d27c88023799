#include "scenes/run/RunTemplates.h"

#include "platform/Animator.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Sprite.h"
#include "run/Hazards.h"
#include "run/InvincibleParticle.h"
#include "run/RandomObjectSpawner.h"
#include "run/RunTags.h"
#include "run/SoulParticleDestroy.h"
#include "run/Souls.h"
#include "run/SpecialSoul.h"
#include "scenes/art/RunSprites.h"
#include "scenes/run/RunAnimations.h"
#include "scenes/run/RunLayout.h"
#include "scenes/run/RunPalette.h"
#include "scenes/widgets/Widgets.h"

#include <string>

namespace runtemplates {
namespace {

namespace layout = runlayout;
namespace palette = runpalette;
namespace sprites = runsprites;

/// Draw order of the drifting cast: over the scenery, under the reaper.
constexpr int kDrifterOrder = 5;
constexpr int kEffectOrder = 8;

/// The cast's pictures are square: one size for both sides.
engine::Sprite& look(engine::GameObject& o, const char* id, engine::Color color, float size, int order) {
    return widgets::look(o, id, {size, size}, order, color);
}

/// Something that drifts with the run: a tag, a body the components steer, a trigger circle, a look.
void drifter(engine::GameObject& o, std::string_view tag, float radius, const char* id, engine::Color color,
             float size) {
    o.setTag(std::string(tag));
    o.add<engine::Body>();
    o.add<engine::Collider>(radius);
    look(o, id, color, size, kDrifterOrder);
}

/// A short-lived burst left where something was collected.
engine::Template burst(const char* name, const char* id, engine::Color color, float size) {
    return {name, [id, color, size](engine::GameObject& root) {
                look(root, id, color, size, kEffectOrder);
                root.add<SoulParticleDestroy>();
            }};
}

engine::Template sparkle() {
    return burst("Sparkle", sprites::Sparkle, palette::asDrawn(0.9f), layout::kSoulSize * 1.4f);
}

template <class Kind> engine::Template specialSoul(const char* name, const char* id, engine::Color color) {
    return {name, [id, color](engine::GameObject& root) {
                drifter(root, tags::SpecialSoul, layout::kSpecialSoulRadius, id, color, layout::kSpecialSoulSize);
                root.add<Kind>().ParticleSystem = sparkle();
            }};
}

template <class Kind> engine::Template hazard(const char* name, const char* id, engine::Color color, bool box) {
    return {
        name, [id, color, box](engine::GameObject& root) {
            root.setTag(std::string(tags::Obstacles));
            root.add<engine::Body>();
            if (box)
                root.add<engine::Collider>(engine::Vec2{layout::kObstacleSize * 0.85f, layout::kObstacleSize * 0.85f});
            else
                root.add<engine::Collider>(layout::kHazardRadius);
            look(root, id, color, layout::kObstacleSize, kDrifterOrder);
            root.add<Kind>();
        }};
}

} // namespace

engine::Template soul() {
    return {"Soul", [](engine::GameObject& root) {
                drifter(root, tags::Soul, layout::kSoulRadius, sprites::Soul, palette::AsDrawn, layout::kSoulSize);
                root.add<Souls>().ParticleSystem = sparkle();
            }};
}

engine::Template armoredSoul() {
    return specialSoul<ArmoredSoul>("ArmoredSoul", sprites::ArmoredSoul, palette::AsDrawn);
}
engine::Template moneySoul() { return specialSoul<MoneySoul>("MoneySoul", sprites::MoneySoul, palette::AsDrawn); }
engine::Template swindlerSoul() {
    return specialSoul<SwindlerSoul>("SwindlerSoul", sprites::SwindlerSoul, palette::AsDrawn);
}

engine::Template healthPickup() {
    return {"HealthPickup", [](engine::GameObject& root) {
                drifter(root, tags::Fuel, layout::kPickupRadius, sprites::HealthPickup, palette::AsDrawn,
                        layout::kPickupSize);
                root.add<HealthFuel>().particleEffect =
                    burst("HealthBurst", sprites::HealthBurst, palette::AsDrawn, layout::kPickupSize * 1.6f);
            }};
}

engine::Template obstacle() { return hazard<Obstacle>("Obstacle", sprites::Obstacle, palette::AsDrawn, true); }
engine::Template jester() { return hazard<PetDistract>("Jester", sprites::Jester, palette::AsDrawn, false); }
engine::Template clock() { return hazard<TimeSlow>("Clock", sprites::Clock, palette::AsDrawn, false); }

// The spawner's curve steps from slot to slot with flat keys, so each kind owns a run of draws. Special
// souls hold a sliver of the early range and the whole top (draws 90-99) that opens as the run goes on.
// Chance of each kind per spawner, by draw (the jester rule then turns every third jester, and every
// jester while pet 1 rides along, into an obstacle):
//   kind          distance 0 (draws 0-89)   distance 100000 (draws 0-99)
//   obstacle      48/90                     48/100
//   clock         16/90                     16/100
//   jester        20/90                     20/100
//   armored       2/90                      6/100
//   money         2/90                      5/100
//   swindler      2/90                      5/100
engine::Curve spawnerCurve() {
    using Key = engine::Curve::Key;
    return engine::Curve({
        Key{0, 0},
        Key{45, 0},
        Key{50, 1},
        Key{61, 1},
        Key{66, 2},
        Key{83, 2},
        Key{84, 3},
        Key{85, 3},
        Key{86, 4},
        Key{87, 4},
        Key{88, 5},
        Key{89, 5},
        Key{90, 3},
        Key{93, 3},
        Key{94, 4},
        Key{96, 4},
        Key{97, 5},
        Key{99, 5},
    });
}

engine::Template randomObjectSpawner() {
    return {"RandomObject", [](engine::GameObject& root) {
                RandomObjectSpawner& spawner = root.add<RandomObjectSpawner>();
                // In SpawnKind order; slot 2 must be the jester, whose spawns the run rations.
                spawner.Objects = {obstacle(), clock(), jester(), armoredSoul(), moneySoul(), swindlerSoul()};
                spawner.probabilityCurve = spawnerCurve();
            }};
}

engine::Template shield() {
    return {"Shield", [](engine::GameObject& root) {
                engine::Sprite& bubble =
                    look(root, sprites::Shield, palette::asDrawn(0.85f), layout::kShieldSize, kEffectOrder);
                engine::Animator& anim = root.add<engine::Animator>();
                anim.animate = runanim::shield(bubble);
                root.add<InvincibleParticle>().anim = &anim;
            }};
}

std::array<engine::Template, 4> waveObjects() {
    return {soul(), randomObjectSpawner(), healthPickup(), swindlerSoul()};
}

} // namespace runtemplates
