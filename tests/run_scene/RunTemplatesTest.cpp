// Every template of the run builds the tree its components and the contact rules rely on.
#include "scenes/run/RunTemplates.h"

#include "platform/Animator.h"
#include "platform/Body.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "progress/GameController.h"
#include "run/Hazards.h"
#include "run/InvincibleParticle.h"
#include "run/Pets.h"
#include "run/RandomObjectSpawner.h"
#include "run/RunTags.h"
#include "run/Souls.h"
#include "run/SpecialSoul.h"
#include "run/Zize.h"
#include "scenes/run/RunPets.h"
#include "scenes/run/RunReapers.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// No test here runs a frame: each looks at a tree just after it was instantiated. The parts that
// must start hidden are therefore checked as built, before any update could change them.
class Templates : public EngineTest {
protected:
    Templates() { e.create("Progress").add<GameController>(); }

    // The empty braces place the copy at the origin. The engine owns it, so the reference stays
    // usable after the template passed in, often a temporary, is gone.
    engine::GameObject& make(const engine::Template& t) { return e.instantiate(t, {}); }

    // Looks at direct children only: the root's own tag is not considered, and a tagged object
    // deeper in the tree is not found.
    static std::vector<engine::GameObject*> childrenTagged(const engine::GameObject& root, std::string_view tag) {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* c : root.children())
            if (c->compareTag(tag)) found.push_back(c);
        return found;
    }

    engine::Engine e;
};

// Every instantiation has the same signature, so has<Souls> and has<Obstacle> can stand side by
// side in a table of function pointers.
template <class C> bool has(const engine::GameObject& o) { return o.get<C>() != nullptr; }

// A row of the table below. It holds the function that makes the template, not the template, so
// each one is built when its row is reached; component is one of the has<> checks.
struct Drifter {
    const char* name;
    engine::Template (*make)();
    std::string_view tag;
    bool (*component)(const engine::GameObject&);
};

// A tag alone does not identify a drifter: obstacle, jester and clock share one, and so do the
// armored, money and swindler souls. The component check tells them apart.
TEST_F(Templates, DriftersCarryTheirTagBodyTriggerAndComponent) {
    const Drifter drifters[] = {
        {"soul", runtemplates::soul, tags::Soul, has<Souls>},
        {"armored", runtemplates::armoredSoul, tags::SpecialSoul, has<ArmoredSoul>},
        {"money", runtemplates::moneySoul, tags::SpecialSoul, has<MoneySoul>},
        {"swindler", runtemplates::swindlerSoul, tags::SpecialSoul, has<SwindlerSoul>},
        {"health", runtemplates::healthPickup, tags::Fuel, has<HealthFuel>},
        {"obstacle", runtemplates::obstacle, tags::Obstacles, has<Obstacle>},
        {"jester", runtemplates::jester, tags::Obstacles, has<PetDistract>},
        {"clock", runtemplates::clock, tags::Obstacles, has<TimeSlow>},
    };
    for (const Drifter& d : drifters) {
        SCOPED_TRACE(d.name);
        const engine::GameObject& o = make(d.make());
        EXPECT_TRUE(o.compareTag(d.tag)) << o.tag();
        EXPECT_TRUE(has<engine::Body>(o));
        EXPECT_TRUE(has<engine::Collider>(o));
        EXPECT_TRUE(d.component(o));
    }
    // The collection effects must exist, or a collected soul would leave an empty object behind.
    EXPECT_TRUE(make(runtemplates::soul()).get<Souls>()->ParticleSystem.build);
    EXPECT_TRUE(make(runtemplates::moneySoul()).get<MoneySoul>()->ParticleSystem.build);
    EXPECT_TRUE(make(runtemplates::healthPickup()).get<HealthFuel>()->particleEffect.build);
}

TEST_F(Templates, SpawnerHoldsSixKindsWithTheJesterInSlotTwo) {
    const RandomObjectSpawner* spawner = make(runtemplates::randomObjectSpawner()).get<RandomObjectSpawner>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->Objects.size(), size_t(runtemplates::kSpawnSlots));
    // The index in this array is the slot number, so the order is part of the check: swapping two
    // templates in the spawner fails both slots even though all six kinds are still there.
    bool (*const expected[])(const engine::GameObject&) = {has<Obstacle>,    has<TimeSlow>,  has<PetDistract>,
                                                           has<ArmoredSoul>, has<MoneySoul>, has<SwindlerSoul>};
    for (size_t slot = 0; slot < spawner->Objects.size(); ++slot)
        EXPECT_TRUE(expected[slot](make(spawner->Objects[slot]))) << "slot " << slot;
    // A curve without keys would give the spawner nothing to choose a slot by.
    EXPECT_FALSE(spawner->probabilityCurve.keys().empty());
}

TEST_F(Templates, WaveSlotsAreSoulSpawnerHealthAndSwindler) {
    // Slots are used by position, so their order matters as much as their contents. The run scene
    // test likewise relies on slot 0 of the runner's Objects being a soul.
    const auto waves = runtemplates::waveObjects();
    EXPECT_TRUE(has<Souls>(make(waves[0])));
    EXPECT_TRUE(has<RandomObjectSpawner>(make(waves[1])));
    EXPECT_TRUE(has<HealthFuel>(make(waves[2])));
    EXPECT_TRUE(has<SwindlerSoul>(make(waves[3])));
}

TEST_F(Templates, ShieldDimsOnItsOwnTrigger) {
    const engine::GameObject& shield = make(runtemplates::shield());
    const InvincibleParticle* particle = shield.get<InvincibleParticle>();
    ASSERT_NE(particle, nullptr);
    // Compares addresses: the component must refer to the animator on the shield itself, not
    // merely to some animator.
    EXPECT_EQ(particle->anim, shield.get<engine::Animator>());
    // An animator without an animate function would have nothing to run when triggered.
    EXPECT_TRUE(particle->anim->animate);
}

TEST_F(Templates, EveryReaperHasItsBodyTriggerAndSevenScythes) {
    const std::vector<engine::Template> reapers = runreapers::reaperTemplates();
    ASSERT_EQ(reapers.size(), 7u);
    for (const engine::Template& t : reapers) {
        SCOPED_TRACE(t.name);
        const engine::GameObject& root = make(t);
        EXPECT_TRUE(root.compareTag(tags::Player));
        EXPECT_TRUE(has<engine::Body>(root));
        // Contacts are told by the tag of the collider touched: the root must not have one of its own.
        EXPECT_FALSE(has<engine::Collider>(root));
        // The body is a child with its own tag and collider, which lets a touch on the reaper be
        // told from a touch on his scythe.
        const auto bodies = childrenTagged(root, tags::ReaperBody);
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_TRUE(has<engine::Collider>(*bodies[0]));
        const Zize* zize = root.get<Zize>();
        ASSERT_NE(zize, nullptr);
        EXPECT_EQ(zize->anim, root.get<engine::Animator>());
        // Each reaper carries a full set, so 7 x 7 = 49 scythes are checked. Which one is active
        // is left to the run scene test, since that depends on the loadout.
        ASSERT_EQ(zize->scythe.size(), 7u);
        for (const engine::GameObject* s : zize->scythe) {
            EXPECT_TRUE(s->compareTag(tags::Scythe)) << s->name();
            EXPECT_TRUE(has<engine::Collider>(*s)) << s->name();
        }
    }
}

TEST_F(Templates, EveryPetCarriesItsComponentAndParts) {
    const std::vector<engine::Template> pets = runpets::petTemplates();
    // The indices below are fixed, up to roots[6], so a shorter list has to stop the test here.
    // Position is the pet number less one: the dog at index 1 is the pet that pet2E equips.
    ASSERT_EQ(pets.size(), 7u);
    std::vector<engine::GameObject*> roots;
    for (const engine::Template& t : pets)
        roots.push_back(&make(t));
    for (engine::GameObject* root : roots)
        EXPECT_TRUE(has<engine::Body>(*root)) << root->name();

    EXPECT_TRUE(has<Toby>(*roots[0]));

    const Cerberus* dog = roots[1]->get<Cerberus>();
    ASSERT_NE(dog, nullptr);
    ASSERT_NE(dog->soulCatcher, nullptr);
    // The catcher, not the dog's root, is what the test requires to carry the pet tag. It starts
    // hidden, and the run scene test expects it hidden again once it has taken a soul.
    EXPECT_TRUE(dog->soulCatcher->compareTag(tags::Pet));
    EXPECT_FALSE(dog->soulCatcher->activeSelf());
    EXPECT_TRUE(has<CerberusCatchDisappear>(*dog->soulCatcher));
    EXPECT_TRUE(has<engine::Collider>(*dog->soulCatcher));
    // Found by name, so renaming this child fails the test. It has a collider separate from the
    // catcher's: one notices the soul, the other takes it.
    const engine::GameObject* reach = roots[1]->findChild("Reach");
    ASSERT_NE(reach, nullptr);
    EXPECT_TRUE(has<CerberusFetch>(*reach));
    EXPECT_TRUE(has<engine::Collider>(*reach));
    EXPECT_EQ(dog->anim, roots[1]->get<engine::Animator>());

    EXPECT_TRUE(has<Samurai>(*roots[2]));
    EXPECT_TRUE(has<engine::Animator>(*roots[2]));

    const DullahanHead* head = roots[3]->get<DullahanHead>();
    ASSERT_NE(head, nullptr);
    // The effect must exist from the start but stay inactive, so the pet has something to switch
    // on later.
    ASSERT_NE(head->abilityParticles, nullptr);
    EXPECT_FALSE(head->abilityParticles->activeSelf());
    EXPECT_TRUE(has<engine::Animator>(*roots[3]));

    const Rats* rats = roots[4]->get<Rats>();
    ASSERT_NE(rats, nullptr);
    ASSERT_NE(rats->ratSwarm, nullptr);
    // The swarm has its own tag, different from the pet tag used by the dog's catcher, so contact
    // rules can tell the two apart.
    EXPECT_TRUE(rats->ratSwarm->compareTag(tags::RatSwarm));
    EXPECT_TRUE(has<engine::Collider>(*rats->ratSwarm));
    EXPECT_FALSE(rats->ratSwarm->activeSelf());

    const Huginn* raven = roots[5]->get<Huginn>();
    ASSERT_NE(raven, nullptr);
    // Here the root itself is tagged and has the collider, where the dog and the rats use a child
    // for that. The hidden part, Freeze, needs only to exist and be inactive.
    EXPECT_TRUE(roots[5]->compareTag(tags::Pet));
    EXPECT_TRUE(has<engine::Collider>(*roots[5]));
    ASSERT_NE(raven->Freeze, nullptr);
    EXPECT_FALSE(raven->Freeze->activeSelf());
    EXPECT_TRUE(has<engine::Animator>(*roots[5]));

    EXPECT_TRUE(has<Brick>(*roots[6]));
    // Tagged and given a collider on the root like the raven, but with no hidden part to check.
    EXPECT_TRUE(roots[6]->compareTag(tags::Pet));
    EXPECT_TRUE(has<engine::Collider>(*roots[6]));
    EXPECT_TRUE(has<engine::Animator>(*roots[6]));
}

} // namespace
