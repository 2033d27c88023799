// What the hub's cards and prices show the player: what is owned, what is locked, what the purse
// cannot pay, and that sliding cards stay within their panel.
#include "HubApp.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "scenes/tutorial/TutorialTexts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <string>

namespace {

/// Drawn, but fainter than full.
bool dim(float alpha) { return alpha > 0 && alpha < 1; }

/// A player with skin 2 owned, theme 2 unlocked and 1200 souls.
PlayerData lookingPlayer() {
    PlayerData saved = test::returningPlayer();
    saved.skin2P = true;
    saved.theme2P = true;
    saved.coins = 1200;
    return saved;
}

class HubLooks : public test::HubApp {
protected:
    HubLooks() : HubApp(lookingPlayer()) {
        EXPECT_EQ(play("ads interstitial off\nset GameController.PlayIntro false\nload-scene 1\nwait 0.1\n"
                       "press CloseDailyChallenge\nwait 0.3\n"),
                  0)
            << out_.str();
    }

    /// The object at the end of a path of names, from a shown object of the scene; none if there is none.
    const engine::GameObject* at(const char* root, std::initializer_list<const char*> path) {
        const engine::GameObject* object = app_.engine().find(root);
        for (const char* name : path)
            object = object ? object->findChild(name) : nullptr;
        return object;
    }
    bool shown(const char* root, std::initializer_list<const char*> path) {
        const engine::GameObject* object = at(root, path);
        return object && object->activeInHierarchy();
    }
    /// What its text says; empty for none.
    std::string words(const char* root, std::initializer_list<const char*> path) {
        const engine::GameObject* object = at(root, path);
        const auto* text = object ? object->get<engine::Text>() : nullptr;
        return text ? text->text : std::string();
    }
    /// The alpha its text or image is drawn at; -1 for none.
    float alpha(const char* root, std::initializer_list<const char*> path) {
        const engine::GameObject* object = at(root, path);
        if (!object) return -1;
        if (const auto* text = object->get<engine::Text>()) return text->color.a;
        if (const auto* image = object->get<engine::Image>()) return image->color.a;
        return -1;
    }
};

TEST_F(HubLooks, WardrobeCardsShowOwnedTheEquippedMarkAndPricesBeyondThePurseDim) {
    ASSERT_EQ(play("press Wardrobe\nwait 0.5\n"), 0) << out_.str();
    // Bought, not equipped: "Owned" where its price stood.
    EXPECT_FALSE(shown("Skin2", {"Price"}));
    EXPECT_TRUE(shown("Skin2", {"Owned"}));
    EXPECT_FALSE(shown("Skin2", {"Equipped"}));
    EXPECT_TRUE(shown("Skin1", {"Equipped"}));
    // 1250 of 1200 souls is beyond reach, coin and all; "Free" never is.
    EXPECT_TRUE(shown("Skin3", {"Price"}));
    EXPECT_PRED1(dim, alpha("Skin3", {"Price", "Amount"}));
    EXPECT_PRED1(dim, alpha("Skin3", {"Price", "Coin"}));
    EXPECT_EQ(alpha("Skin7", {"Price", "Amount"}), 1);
    ASSERT_EQ(play("set HubController.Coins 1250\nwait 0.05\n"), 0) << out_.str();
    EXPECT_EQ(alpha("Skin3", {"Price", "Amount"}), 1);
    EXPECT_EQ(alpha("Skin3", {"Price", "Coin"}), 1);
}

TEST_F(HubLooks, WardrobeCellsNameTheirItemsAndWhatTheButtonWouldTakeIsToldUnderThem) {
    ASSERT_EQ(play("press WeaponRack\nwait 0.5\n"), 0) << out_.str();
    std::set<std::string> names;
    for (const char* cell : {"Scythe1", "Scythe2", "Scythe3", "Scythe4", "Scythe5", "Scythe6", "Scythe7"})
        names.insert(words(cell, {"Name"}));
    EXPECT_EQ(names.size(), 7u);
    EXPECT_FALSE(names.contains(""));
    // Nothing selected: the equipped blade.
    EXPECT_EQ(words("EquipMenu", {"Body", "About", "Name"}), words("Scythe1", {"Name"}));
    const std::string plain = words("EquipMenu", {"Body", "About", "Line"});
    EXPECT_FALSE(plain.empty());

    ASSERT_EQ(play("press Scythe4\nwait 0.05\n"), 0) << out_.str();
    EXPECT_EQ(words("EquipMenu", {"Body", "About", "Name"}), words("Scythe4", {"Name"}));
    EXPECT_NE(words("EquipMenu", {"Body", "About", "Line"}), plain);
    // A tab clears the selection: the page's equipped pet is told, with its line.
    ASSERT_EQ(play("press TabPets\nwait 0.05\n"), 0) << out_.str();
    EXPECT_EQ(words("EquipMenu", {"Body", "About", "Name"}), words("Pet1", {"Name"}));
    EXPECT_FALSE(words("EquipMenu", {"Body", "About", "Line"}).empty());
}

TEST_F(HubLooks, ALockedThemesReapIsDrawnLocked) {
    ASSERT_EQ(play("press StartReaping\nwait 1\n"), 0) << out_.str();
    EXPECT_FALSE(shown("Card2", {"Play", "Locked"}));
    EXPECT_EQ(alpha("Card2", {"Play"}), 1);
    ASSERT_EQ(play("press Right\nwait 1\n"), 0) << out_.str();
    EXPECT_TRUE(shown("Card3", {"Play", "Locked"}));
    EXPECT_PRED1(dim, alpha("Card3", {"Play"}));
    EXPECT_FALSE(shown("Card4", {"Play", "Locked"}));
    // It still takes the press, and the hub still refuses it.
    EXPECT_EQ(play("press Play3\nwait 0.5\nexpect HubController.inSR == true\n"), 0) << out_.str();
}

TEST_F(HubLooks, ThemeCardsAreDrawnOnlyWithinThePanelWhileThePageTurns) {
    ASSERT_EQ(play("press StartReaping\nwait 1\npress Right\n"), 0) << out_.str();
    const engine::GameObject* found = at("Strip", {});
    ASSERT_NE(found, nullptr);
    const engine::GameObject& strip = *found;
    // In canvas units from the panel's middle: the panel is 1680 wide, a card 600, a strip unit 100.
    int shownMidway = 0;
    for (int frame = 0; frame < 40; ++frame) {
        app_.frame(1.0f / 60.0f);
        for (const engine::GameObject* card : strip.children()) {
            if (!card->activeInHierarchy()) continue;
            const float fromMiddle = 100 * std::abs(strip.localPosition.x + card->localPosition.x);
            EXPECT_LE(fromMiddle + 300, 840) << card->name() << " over the frame at frame " << frame;
            shownMidway += strip.localPosition.x != 0 && strip.localPosition.x != -19.2f;
        }
    }
    EXPECT_GT(shownMidway, 0);
}

TEST_F(HubLooks, ThePortalsLightRisesOverTheThemesAsThePanelMakesWayAndNothingTakesATap) {
    ASSERT_EQ(play("press StartReaping\nwait 1\n"), 0) << out_.str();
    const engine::GameObject* panel = at("ThemeSelection", {});
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(shown("WayOut", {"PortalLight"}));
    EXPECT_FALSE(shown("WayOut", {"Cover"}));

    ASSERT_EQ(play("press Play1\nwait 0.3\n"), 0) << out_.str();
    EXPECT_TRUE(shown("WayOut", {"PortalLight"}));
    EXPECT_LT(panel->localPosition.x, 0);
    // What the panel uncovers as it goes (in the tutorial, the main menu) is out of reach too.
    EXPECT_EQ(play("press-blocked backSR\nexpect HubController.inSR == true\n"), 0) << out_.str();

    ASSERT_EQ(play("wait 0.5\nexpect Scene.index == 1\n"), 0) << out_.str();
    EXPECT_TRUE(shown("WayOut", {"PortalLight"}));
    EXPECT_LT(panel->localPosition.x + 840, -960) << "the panel's right edge beyond the screen's left";
    // The light and the panel's way out leave the rules alone: the run comes a second after the press.
    EXPECT_EQ(play("wait-until Scene.index == 2 0.25\n"), 0) << out_.str();
}

TEST_F(HubLooks, FurnitureAndGravePricesBeyondThePurseAreDim) {
    // 1000 souls for the bath house are within reach of 1200, 2000 for the mead hall are not.
    ASSERT_EQ(play("press FurnitureMenu\nwait 0.8\npress pageRight\nwait 0.1\n"), 0) << out_.str();
    EXPECT_EQ(alpha("FurnitureMenu", {"Body", "Page1", "Price1", "Plate", "Souls"}), 1);
    ASSERT_EQ(play("press pageRight\nwait 0.1\n"), 0) << out_.str();
    EXPECT_PRED1(dim, alpha("FurnitureMenu", {"Body", "Page2", "Price2", "Plate", "Souls"}));
    EXPECT_PRED1(dim, alpha("FurnitureMenu", {"Body", "Page2", "Price2", "Plate", "Coin"}));

    ASSERT_EQ(play("press back\nwait 1\npress cameramove\nwait 1.3\npress Grave2\nwait 0.1\n"), 0) << out_.str();
    EXPECT_PRED1(dim, alpha("GraveView2", {"Grave2ForSale", "Price"}));
    EXPECT_PRED1(dim, alpha("GravePurchase", {"Body", "Price", "Amount"}));
    EXPECT_PRED1(dim, alpha("GravePurchase", {"Body", "Price", "Coin"}));
    ASSERT_EQ(play("set HubController.Coins 2500\nwait 0.05\n"), 0) << out_.str();
    EXPECT_EQ(alpha("GraveView2", {"Grave2ForSale", "Price"}), 1);
    EXPECT_EQ(alpha("GravePurchase", {"Body", "Price", "Amount"}), 1);
}

TEST(FarmGuide, PointsAtTheGravesAsThePlayerSeesThem) {
    // The graves carry no numbers on the farm.
    for (const std::string words : {tutorialtexts::FarmGrave, tutorialtexts::FarmPlant})
        EXPECT_EQ(words.find("grave 1"), std::string::npos) << words;
}

} // namespace
