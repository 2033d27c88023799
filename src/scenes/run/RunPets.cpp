#include "scenes/run/RunPets.h"

#include "platform/Animator.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Sprite.h"
#include "run/Pets.h"
#include "run/RunTags.h"
#include "scenes/art/RunSprites.h"
#include "scenes/run/RunAnimations.h"
#include "scenes/run/RunLayout.h"
#include "scenes/run/RunPalette.h"
#include "scenes/widgets/Widgets.h"

#include <string>

namespace runpets {
namespace {

namespace layout = runlayout;
namespace palette = runpalette;
namespace sprites = runsprites;

using widgets::look;
using widgets::node;

constexpr int kPetOrder = 9;
constexpr int kAbilityOrder = 7;

/// Parts are placed from the pet, which rides at the reaper's shoulder; these say where, from the reaper.
constexpr engine::Vec3 kShoulder = layout::kPetStart - layout::kReaperStart;
/// The dog's reach lies ahead of the reaper, beyond his blade, so that it meets souls before he takes
/// them; its catcher covers the same ground.
constexpr engine::Vec3 kReachCentre = engine::Vec3{2.8f, 0, 0} - kShoulder;
constexpr float kReachRadius = 1.8f;
constexpr engine::Vec3 kLunge{0.5f, -0.2f, 0};
/// The swarm runs ahead of the reaper, a broad band at his height.
constexpr engine::Vec3 kSwarmCentre = engine::Vec3{4.3f, 0, 0} - kShoulder;
constexpr engine::Vec2 kSwarmSize{10, 5};
constexpr float kSlowTimeSize = 7;

/// Every pet has its own body, so that its triggers are its own and not the reaper's it rides on.
engine::GameObject& figure(engine::GameObject& root, const char* id) {
    root.add<engine::Body>();
    engine::GameObject& art = node(root, "Figure");
    look(art, id, {layout::kPetSize, layout::kPetSize}, kPetOrder);
    return art;
}

void toby(engine::GameObject& root) {
    figure(root, sprites::Toby);
    root.add<Toby>();
}

void cerberus(engine::GameObject& root) {
    engine::GameObject& art = figure(root, sprites::Cerberus);
    engine::GameObject& reach = node(root, "Reach", kReachCentre);
    reach.add<engine::Collider>(kReachRadius);
    reach.add<CerberusFetch>();

    engine::GameObject& catcher = node(root, "SoulCatcher", kReachCentre);
    catcher.setTag(std::string(tags::Pet));
    catcher.add<engine::Collider>(kReachRadius);
    catcher.add<CerberusCatchDisappear>();
    look(catcher, sprites::CerberusJaws, {1.0f, 0.7f}, kPetOrder);
    catcher.setActive(false);

    engine::Animator& anim = root.add<engine::Animator>();
    anim.animate = runanim::lunge("Fetch", art, kLunge);
    Cerberus& dog = root.add<Cerberus>();
    dog.anim = &anim;
    dog.soulCatcher = &catcher;
}

void samurai(engine::GameObject& root) {
    figure(root, sprites::Samurai);
    engine::GameObject& slash = node(root, "Slash", {1.2f, 0, 0});
    look(slash, sprites::SamuraiSlash, {2.0f, 0.4f}, kAbilityOrder, palette::asDrawn(0.9f));
    slash.setActive(false);
    root.add<engine::Animator>().animate = runanim::pulse("Destroy", slash, runanim::Showing::WhileSet);
    root.add<Samurai>();
}

void dullahan(engine::GameObject& root) {
    engine::GameObject& art = figure(root, sprites::Dullahan);
    engine::GameObject& haze = node(root, "SlowTime");
    look(haze, sprites::SlowTime, {kSlowTimeSize, kSlowTimeSize}, kAbilityOrder, palette::asDrawn(0.6f));
    haze.setActive(false);
    // The head glows while time runs slow; the haze itself is the ability's effect.
    root.add<engine::Animator>().animate = runanim::pulse("Slow", art, runanim::Showing::Always);
    root.add<DullahanHead>().abilityParticles = &haze;
}

void rats(engine::GameObject& root) {
    figure(root, sprites::Rats);
    engine::GameObject& swarm = node(root, "RatSwarm", kSwarmCentre);
    swarm.setTag(std::string(tags::RatSwarm));
    swarm.add<engine::Collider>(kSwarmSize);
    look(swarm, sprites::RatSwarm, kSwarmSize, kAbilityOrder);
    swarm.setActive(false);
    root.add<Rats>().ratSwarm = &swarm;
}

/// The flying pets collect (or, the raven in flight, freeze) what their own trigger touches.
void flyer(engine::GameObject& root, const char* id) {
    root.setTag(std::string(tags::Pet));
    figure(root, id);
    root.add<engine::Collider>(layout::kPetRadius);
}

void huginn(engine::GameObject& root) {
    flyer(root, sprites::Huginn);
    engine::GameObject& trail = node(root, "Freeze", {-0.6f, 0, 0});
    look(trail, sprites::FreezeTrail, {1.4f, 0.5f}, kAbilityOrder, palette::asDrawn(0.85f));
    trail.setActive(false);
    root.add<engine::Animator>().animate = runanim::ravenFlight();
    root.add<Huginn>().Freeze = &trail;
}

void brick(engine::GameObject& root) {
    flyer(root, sprites::Brick);
    root.add<engine::Animator>().animate = runanim::brickFlight();
    root.add<Brick>();
}

using Build = void (*)(engine::GameObject&);
constexpr Build kPets[7] = {toby, cerberus, samurai, dullahan, rats, huginn, brick};
constexpr const char* kNames[7] = {"Toby", "Cerberus", "Samurai", "DullahanHead", "Rats", "Huginn", "Brick"};

} // namespace

std::vector<engine::Template> petTemplates() {
    std::vector<engine::Template> pets;
    for (int n = 0; n < 7; ++n)
        pets.push_back({kNames[n], kPets[n]});
    return pets;
}

} // namespace runpets
