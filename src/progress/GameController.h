#pragma once
#include "platform/Component.h"

#include <cstdint>

/// The one live record of the player's progress for the app's lifetime. Every scene reaches it
/// through `Instance` and reads and writes its fields directly; the fields are the interface.
/// The first object that carries it survives every scene load; any later one removes itself.
class GameController : public engine::Component {
public:
    ENGINE_COMPONENT(GameController)

    /// The live progress state; empty until the first GameController object is created.
    static inline GameController* Instance = nullptr;

    int32_t coins = 0;
    bool music = false;
    bool sfx = false;
    float record = 0;
    int32_t ArmoredSoul = 0;
    int32_t SwindlerSoul = 0;
    int32_t MoneySoul = 0;
    int32_t InvincibilityBuff = 0;
    int32_t ClearScreenBuff = 0;
    int32_t DoublePointsBuff = 0;
    bool skin2P = false, skin3P = false, skin4P = false, skin5P = false, skin6P = false;
    bool skin1E = false, skin2E = false, skin3E = false, skin4E = false, skin5E = false, skin6E = false,
         skin7E = false;
    bool scythe2P = false, scythe3P = false, scythe4P = false, scythe5P = false, scythe6P = false;
    bool scythe1E = false, scythe2E = false, scythe3E = false, scythe4E = false, scythe5E = false,
         scythe6E = false, scythe7E = false;
    bool pet2P = false, pet3P = false, pet4P = false, pet5P = false, pet6P = false;
    bool pet1E = false, pet2E = false, pet3E = false, pet4E = false, pet5E = false, pet6E = false, pet7E = false;
    bool grave2P = false, grave3P = false;
    bool grave1plant = false, grave2plant = false, grave3plant = false;
    int32_t grave1PlantType = 0, grave2PlantType = 0, grave3PlantType = 0;
    float grave1TotDis = 0, grave2TotDis = 0, grave3TotDis = 0;
    /// Run distance not yet credited to the graves (lost on restart: not saved).
    float distanceTravelledForPlant = 0;
    bool theme2P = false, theme3P = false;
    bool theme1E = false, theme2E = false, theme3E = false, theme4E = false;
    bool furniture2P = false, furniture3P = false;
    bool furniture1E = false, furniture2E = false, furniture3E = false;
    int32_t furnitureSet = 0;
    /// From app start until the hub's opening sequence has played; the saved record loads meanwhile.
    bool PlayIntro = false;
    float LifetimeDistance = 0;
    bool CompletedTutorial = false;
    bool inGame = false;
    bool returnHub = false;
    /// Runs restarted since the last interstitial, kept between 0 and 2.
    int32_t deaths = 0;
    int32_t dailyChallenge = 0;
    float dailyChallengeProgress = 0;
    bool newChallenge = false;
    float initialLogIn = 0;
    bool signIn = false;
    /// An advertisement covers the screen: music and sound effects are silent meanwhile.
    bool adShowing = false;

    void awake() override;
    void onDestroy() override;

    /// Registers every field with the script runner as "GameController.<field>".
    static void registerFields();
};
