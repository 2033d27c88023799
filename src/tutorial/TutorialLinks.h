#pragma once

/// The run's and the hub's class-wide flags that the tutorial reads and writes. The tutorial lies below
/// the run and the hub and cannot name their classes, so the scene that builds the tutorial object hands
/// their addresses in. A link left empty reads as false and takes no writes.
struct TutorialLinks {
    /// RunnerController.tutDeac: the tutorial's run has just started; the controller clears it.
    bool* tutDeac = nullptr;
    /// RunnerController.PlayerDead: the reaper of the tutorial's run is dead.
    const bool* PlayerDead = nullptr;
    /// RunnerController.canStart: set when the last run box before the drag is closed.
    bool* canStart = nullptr;
    /// CameraTransition.goFarm: the camera is still on its way back from the farm.
    const bool* goFarm = nullptr;
    /// HubController.tutComp: set when the guide's closing text is dismissed; the hub completes then.
    bool* tutComp = nullptr;
    /// HubController.grave1plant, of the hub's working copy: grave 1 holds a plant.
    const bool* grave1plant = nullptr;

    static bool read(const bool* flag) { return flag && *flag; }
    static void write(bool* flag, bool value) {
        if (flag) *flag = value;
    }
};
