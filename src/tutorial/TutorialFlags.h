#pragma once

/// The run's view of the tutorial's guides, until the tutorial itself exists: the run reads whether the
/// guide's text may continue and clears the hand of the hub return.
class ZizeL {
public:
    /// The run guide's text is typed out: the first touch may start the tutorial's run.
    static inline bool CanContinue = true;
};

class ZizeR {
public:
    /// The hub guide's hand pointing at the return.
    static inline bool handHubReturn = false;
};
