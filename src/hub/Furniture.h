#pragma once

/// The hub's furniture: for now only the class-wide flag that the hub's main menu reads. The menu itself
/// (sets, paging, buying, the music switch) comes with the furniture's own component.
class Furniture {
public:
    /// The furniture menu is open: the hub's main menu stays hidden meanwhile.
    static inline bool InMenu = false;
};
