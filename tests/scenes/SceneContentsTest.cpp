// Every name a scene or a template writes must find what it names: a sprite id its recipe (without one
// the renderer would draw a plain panel), a button's operation its target's. Built here as the game
// builds them, with every template instantiated, including those that other templates carry.
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "progress/GameController.h"
#include "run/Hazards.h"
#include "run/RandomObjectSpawner.h"
#include "run/RunnerController.h"
#include "run/Souls.h"
#include "run/SpecialSoul.h"
#include "scenes/GameScenes.h"
#include "scenes/art/SpriteCatalog.h"
#include "support/TestReset.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

/// The templates a component carries, to be instantiated in turn.
void addCarriedTemplates(const engine::Component& c, std::vector<engine::Template>& out) {
    const auto add = [&out](const engine::Template& t) {
        if (t.build) out.push_back(t);
    };
    if (const auto* r = dynamic_cast<const RunnerController*>(&c)) {
        for (const auto* list : {&r->Objects, &r->Pets, &r->Skins})
            for (const engine::Template& t : *list)
                add(t);
        for (const Slot& slot : r->BuffEffects)
            add(slot.recipe);
        add(r->tutCtrl);
    } else if (const auto* spawner = dynamic_cast<const RandomObjectSpawner*>(&c)) {
        for (const engine::Template& t : spawner->Objects)
            add(t);
    } else if (const auto* soul = dynamic_cast<const Souls*>(&c)) {
        add(soul->ParticleSystem);
    } else if (const auto* fuel = dynamic_cast<const HealthFuel*>(&c)) {
        add(fuel->particleEffect);
    } else if (const auto* armored = dynamic_cast<const ArmoredSoul*>(&c)) {
        add(armored->ParticleSystem);
    } else if (const auto* money = dynamic_cast<const MoneySoul*>(&c)) {
        add(money->ParticleSystem);
    } else if (const auto* swindler = dynamic_cast<const SwindlerSoul*>(&c)) {
        add(swindler->ParticleSystem);
    }
}

/// What a walk found naming nothing, as "object: what", and the templates it instantiated.
struct Misnamed {
    std::vector<std::string> sprites;
    std::vector<std::string> buttons;
    std::set<std::string> templates;
};

void check(const engine::GameObject& o, Misnamed& out) {
    const auto sprite = [&](const std::string& id) {
        if (!art::findSprite(id)) out.sprites.push_back(o.name() + ": \"" + id + "\"");
    };
    if (const auto* s = o.get<engine::Sprite>()) sprite(s->sprite);
    // An image without a sprite is the plain panel on purpose.
    if (const auto* i = o.get<engine::Image>(); i && !i->sprite.empty()) sprite(i->sprite);
    if (const auto* b = o.get<engine::Button>(); b && b->target && !b->target->hasOperation(b->operation))
        out.buttons.push_back(o.name() + ": " + b->binding());
}

/// Checks the objects of the engine, then instantiates every template they carry (once per name) and
/// checks the copies, until no new template turns up.
Misnamed checkWithTemplates(engine::Engine& e) {
    Misnamed found;
    std::set<std::string>& instantiated = found.templates;
    for (size_t checked = 0; checked < e.objects().size();) {
        std::vector<engine::Template> carried;
        for (; checked < e.objects().size(); ++checked) {
            const engine::GameObject& o = *e.objects()[checked];
            check(o, found);
            for (const auto& c : o.components())
                addCarriedTemplates(*c, carried);
        }
        for (const engine::Template& t : carried)
            if (instantiated.insert(t.name).second) e.instantiate(t, {0, 0, 0});
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines)
        all += "\n  " + line;
    return all;
}

struct SceneContents : EngineTest {
    engine::Engine e;
    GameController& game = e.create("Progress").add<GameController>();

    SceneContents() {
        scenes::addGameScenes(e);
        game.gameObject().dontDestroyOnLoad();
    }

    /// Skin, scythe and pet n equipped, and a theme that goes round the four as n does.
    void equip(int n) {
        bool* skins[] = {&game.skin1E, &game.skin2E, &game.skin3E, &game.skin4E,
                         &game.skin5E, &game.skin6E, &game.skin7E};
        bool* scythes[] = {&game.scythe1E, &game.scythe2E, &game.scythe3E, &game.scythe4E,
                           &game.scythe5E, &game.scythe6E, &game.scythe7E};
        bool* pets[] = {&game.pet1E, &game.pet2E, &game.pet3E, &game.pet4E, &game.pet5E, &game.pet6E, &game.pet7E};
        bool* themes[] = {&game.theme1E, &game.theme2E, &game.theme3E, &game.theme4E};
        for (int i = 0; i < 7; ++i)
            *skins[i] = *scythes[i] = *pets[i] = (i == n - 1);
        for (int i = 0; i < 4; ++i)
            *themes[i] = (i == (n - 1) % 4);
    }
};

TEST_F(SceneContents, EverySceneAndTemplateNamesSpritesWithRecipesAndButtonsWithOperations) {
    struct Case {
        int scene;
        int equipped;
    };
    std::vector<Case> cases{{scenes::kStartup, 1}};
    for (int n = 1; n <= 7; ++n)
        cases.push_back({scenes::kRun, n});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << ", item " << c.equipped << " equipped");
        equip(c.equipped);
        e.loadSceneNow(c.scene);
        const Misnamed found = checkWithTemplates(e);
        EXPECT_TRUE(found.sprites.empty()) << "sprites without a recipe:" << joined(found.sprites);
        EXPECT_TRUE(found.buttons.empty()) << "buttons bound to no operation:" << joined(found.buttons);
        if (c.scene == scenes::kRun) {
            // Templates that only other templates carry were reached too: a soul's sparkle, the spawner's jester.
            EXPECT_TRUE(found.templates.contains("Sparkle"));
            EXPECT_TRUE(found.templates.contains("Jester"));
        }
    }
}

TEST_F(SceneContents, AMisspeltSpriteOrOperationIsFound) {
    engine::GameObject& soul = e.create("soul");
    soul.add<engine::Sprite>().sprite = "run/sol";
    engine::GameObject& panel = e.create("panel");
    panel.add<engine::Image>().sprite = "Run/ui/panel";
    engine::GameObject& play = e.create("play");
    auto& button = play.add<engine::Button>();
    button.target = &e.create("runner").add<RunnerController>();
    button.operation = "play";
    const Misnamed found = checkWithTemplates(e);
    EXPECT_EQ(found.sprites, (std::vector<std::string>{"soul: \"run/sol\"", "panel: \"Run/ui/panel\""}));
    EXPECT_EQ(found.buttons, std::vector<std::string>{"play: RunnerController.play"});
}

} // namespace
