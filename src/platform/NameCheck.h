#pragma once
#include <string_view>

namespace engine {

class TestReset;

/// Names that nothing answers to. Operations are reached by name (buttons, scheduled operations,
/// messages such as the ad SDK's events), so a misspelt name would otherwise do nothing, silently.
/// Every place that resolves such a name reports one that finds nothing here, the moment it is used.
///
/// By default a report stops the program with the name, so that a test, a script or a development
/// build fails where the name is written. A player's release build chooses to log it instead (once
/// per name, as an error) and go on doing nothing, as before.
class NameCheck {
public:
    /// Reports a name that resolves to nothing; `what` says which name and where it was looked for.
    static void unknown(std::string_view what);
    /// Whether a report stops the program.
    static bool fatal() { return fatal_; }
    /// Stop the program on a report (true), or log it once and go on (false).
    static void setFatal(bool fatal) { fatal_ = fatal; }

private:
    friend class TestReset;

    /// Forgets which names were logged, so that they would be logged again.
    static void forgetLogged();

    static inline bool fatal_ = true;
};

} // namespace engine
