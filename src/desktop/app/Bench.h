#pragma once
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace desktop {

class Desktop;

/// What a benchmark run measured.
struct BenchFigures {
    int frames = 0;
    /// Median CPU time of one frame (events, game, drawing, present), in milliseconds.
    double medianMs = 0;
    /// 99th percentile of the same.
    double p99Ms = 0;
    /// The longest frame of the same: a single stutter hides below the 99th percentile.
    double worstMs = 0;
    /// Peak resident memory of the process, in kilobytes.
    long peakResidentKb = 0;
    /// From the program's start to the first frame shown, in milliseconds.
    double firstFrameMs = 0;
};

/// The figures of one named stretch of frames, such as one view of the hub.
struct SectionFigures {
    std::string name;
    int frames = 0;
    double medianMs = 0;
    double p99Ms = 0;
    /// The slowest frame: a first showing that paints new art lands here.
    double worstMs = 0;
    /// Peak resident memory of the process when the section ended: the peak so far, not the section's own.
    long peakResidentKb = 0;
};

/// The value below which a fraction q of the samples lie (nearest rank); 0 for no samples.
double percentile(std::vector<double> samples, double q);

/// Peak resident memory of the process so far, in kilobytes.
long peakResidentKb();

/// Holds frames to 60 a second of wall time, as a screen's refresh does. Run as fast as they go, frames
/// would outrun the painter tenfold: a view would be timed while its pictures were still on the easel,
/// drawn as nothing, where a player sees them a few frames after it opens.
class FramePacer {
public:
    /// Waits until a frame's time has passed since the last wait; after a frame that ran longer, the next
    /// is timed from now.
    void wait();

private:
    std::chrono::steady_clock::time_point next_{};
};

/// Times frames into named sections, for a script that walks through the game's views and marks each.
/// Frames before the first mark are not timed: they set the stage.
class FrameSections {
public:
    /// paced: each frame is held to its 1/60 s of wall time (see FramePacer), timed or not.
    explicit FrameSections(bool paced = false) : paced_(paced) {}
    /// Ends the open section, if any, and starts one called name.
    void mark(std::string name);
    /// Runs one frame, timing its CPU time into the open section (untimed when none is open).
    void time(const std::function<void()>& frame);
    /// Ends the open section; later frames are not timed until the next mark.
    void close();
    /// Whether a section is open.
    bool open() const { return open_; }
    /// Every section ended so far, in the order they were marked; a name marked twice gets two entries.
    const std::vector<SectionFigures>& sections() const { return ended_; }

private:
    std::string name_;
    std::vector<double> samples_;
    bool open_ = false;
    std::vector<SectionFigures> ended_;
    bool paced_;
    FramePacer pacer_;
};

/// Runs frames of 1/60 s, each held to its 1/60 s of wall time, and measures them.
BenchFigures runBench(Desktop& desktop, int frames, std::chrono::steady_clock::time_point programStart);

/// Prints the figures, one per line.
void printBench(const BenchFigures& figures, std::ostream& out);

/// Prints one line per section, with a header naming the columns.
void printSections(const std::vector<SectionFigures>& sections, std::ostream& out);

} // namespace desktop
