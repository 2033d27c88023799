#pragma once

namespace desktop {

/// The time steps the game is given in the window, from the real time that has passed. While frames
/// come at the pace the loop keeps (a 60 Hz screen's, or its own), each is given exactly that period,
/// the few milliseconds a frame comes early or late owed to the next; once what is owed strays further,
/// the game is given the real time in whole milliseconds. The game's clock stays within a few
/// milliseconds of the real one, and a session's recording of its steps is a run of equal numbers,
/// which costs next to nothing.
class FrameClock {
public:
    /// The pace frames are expected at, in seconds.
    explicit FrameClock(double period) : period_(period) {}

    /// The step for a frame when the real time since the first frame is realSeconds.
    float step(double realSeconds);

private:
    /// Frames that stray this far from the pace are given the real time.
    static constexpr double kTolerance = 0.004;
    /// A frame longer than this (a stall, a debugger) is given only this much: the game does not
    /// race to catch up.
    static constexpr double kLongest = 0.1;

    double period_;
    double given_ = 0;
};

} // namespace desktop
