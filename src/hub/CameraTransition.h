#pragma once

/// The camera's move between the hub's room and its farm: for now only the class-wide flag that the hub's
/// main menu reads. The farm issue brings the move itself.
class CameraTransition {
public:
    /// The camera shows the farm: the hub's main menu stays hidden meanwhile.
    static inline bool Farm = false;
    /// The camera is on its way back from the farm: the tutorial holds its last box until it is home.
    static inline bool goFarm = false;
};
