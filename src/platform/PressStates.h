#pragma once
#include <array>
#include <cstddef>

namespace engine {

/// The down-or-up state of a fixed set of buttons (keys, a pad's buttons), fed by raw events between
/// frames and read as one snapshot per frame: a press and release within one frame still counts as a
/// press of that frame.
template <class Name, size_t Count> class PressStates {
public:
    /// Went down since the previous frame.
    bool wentDown(Name name) const { return wentDown_[index(name)]; }
    /// Down at the start of this frame.
    bool held(Name name) const { return held_[index(name)]; }

    void press(Name name) {
        raw_[index(name)] = true;
        pending_[index(name)] = true;
    }
    void release(Name name) { raw_[index(name)] = false; }
    void beginFrame() {
        wentDown_ = pending_;
        pending_ = {};
        held_ = raw_;
    }
    void reset() { *this = PressStates{}; }

private:
    static size_t index(Name name) { return size_t(name); }

    std::array<bool, Count> raw_{};
    std::array<bool, Count> pending_{};
    std::array<bool, Count> wentDown_{};
    std::array<bool, Count> held_{};
};

} // namespace engine
