#pragma once

/// The class-wide flags of the tutorial's controller and guides that the run and the hub read, until the
/// tutorial itself exists. Each holds its resting value: the value a game whose tutorial never steers
/// anything would show.
class TutorialController {
public:
    /// The tutorial leads the player to the store: the hub hides its main menu meanwhile.
    static inline bool goStore = false;
    /// The tutorial's theme selection is open: the hub keeps the main menu as the guide left it.
    static inline bool InSr = false;
    /// The player is in the farm view during the tutorial: set and cleared by the farm's camera move.
    static inline bool inFarm = false;
};

/// The run's view of the tutorial's guides, until the tutorial itself exists: the run reads whether the
/// guide's text may continue and clears the hand of the hub return.
class ZizeL {
public:
    /// The run guide's text is typed out: the first touch may start the tutorial's run.
    static inline bool CanContinue = true;
    /// The guide points at grave 1: cleared once the tutorial player chooses it.
    static inline bool FarmGrave = false;
    /// The guide waits for the tutorial's planting in grave 1.
    static inline bool planted = false;
    /// The guide points at the way back from the farm: set by the tutorial's planting and its return.
    static inline bool FarmBack = false;
};

class ZizeR {
public:
    /// The hub guide's text is typed out: the theme selection may open during the tutorial. No guide
    /// allows it yet, so a tutorial player cannot leave the hub by it.
    static inline bool CanContinue = false;
    /// The hub guide's hand pointing at the portal.
    static inline bool handHub = false;
    /// The hub guide's hand pointing at the return.
    static inline bool handHubReturn = false;
};
