#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"

#include <array>
#include <cstddef>
#include <vector>

class HubController;

/// The farm's three graves: each grows the special soul planted in it by the distance of the runs since
/// the previous hub start, shows its stage and its progress bar, and once ripe offers a harvest that
/// gives one buff of the soul's kind and empties the grave. The live distances are copied into the
/// hub's working copy on every physics step, so the hub's save carries them.
class Farm : public engine::Component {
public:
    ENGINE_COMPONENT(Farm)

    /// Makes the harvest buttons callable by name.
    Farm();

    /// The distances at which a plant of type 0 (swindler), 1 (armored) or 2 (money) reaches stage 1,
    /// stage 2 and ripeness. Ripeness is also the full length of the bar and the cap of the distance.
    struct Growth {
        float stage1;
        float stage2;
        float ripe;
    };
    static constexpr std::array<Growth, 3> kGrowth{
        {{100000, 250000, 400000}, {250000, 500000, 800000}, {400000, 800000, 1200000}}};
    /// The objects a grave owns in `plants`: 8 per grave, grave N from slot 8 (N - 1).
    static constexpr std::size_t kPlantsPerGrave = 8;

    /// The hub, whose working copy holds the farm's saved state and the buffs.
    HubController* hub = nullptr;
    /// 24 stage objects, 8 per grave by `PlantStage`: seedling, stage 1, stage 2 of types 0 to 2, ripe of
    /// types 0 to 2.
    /// Each carries `Harvest` and overlaps its grave's trigger, which tags it for the harvest to find.
    std::vector<engine::GameObject*> plants;
    /// The harvest buttons of graves 1 to 3; shown while the grave is ripe.
    std::vector<engine::GameObject*> Buttons;
    /// The fill of each grave's progress bar: its x scale is the growth fraction.
    std::vector<engine::GameObject*> progressBar;
    /// Each grave's whole progress bar, shown only while the grave is planted.
    std::vector<engine::GameObject*> ProgressBar;
    /// The notices that a plant is ripe and that the day's challenge is done, by `FarmNotice`.
    std::vector<engine::GameObject*> notification;
    /// The live grown distances of graves 1 to 3.
    float grave1Dis = 0;
    float grave2Dis = 0;
    float grave3Dis = 0;
    /// The ripe notice has been shown in this hub visit, or is not to be (a visit that opens with the
    /// launch intro).
    bool Notification = false;
    /// The plant object the last harvest removed.
    engine::GameObject* plantDestroy = nullptr;

    /// Takes the distances from the working copy and grows every planted grave by the runs since.
    void onStart() override;
    /// Hands the distances to the working copy and shows every grave's growth.
    void fixedUpdate() override;

    /// The growth display of the three graves: bars, stage objects, harvest buttons, the ripe notice.
    /// Called by the farm itself on every physics step.
    void Plants();
    /// The harvest buttons; one pressed before its plant is ripe does nothing.
    void Harvest1();
    void Harvest2();
    void Harvest3();

    /// Timed routine: the ripe notice for three seconds of scaled time.
    engine::Routine ShowNoti();
    /// Timed routine: the day's-challenge notice for three seconds of scaled time.
    engine::Routine ShowDailyNoti();

    /// Registers the farm's fields and the camera move's with the script runner.
    static void registerFields();

private:
    /// What one grave's code needs: its fields in the working copy and its live distance.
    struct Grave {
        std::size_t index; ///< 0 to 2 for graves 1 to 3
        bool& planted;
        int& type;
        float& distance;
    };
    Grave grave(std::size_t index);
    /// The growth numbers of a plant type, held to the three known types.
    static const Growth& growthOf(int type);
    void ShowGrowth(const Grave& g);
    void Harvest(const Grave& g);
    /// Hands the live distances to the hub's working copy.
    void SaveDistances();
    static void Show(const std::vector<engine::GameObject*>& list, std::size_t slot, bool shown);
};
