#pragma once
#include <chrono>
#include <ostream>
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

/// The value below which a fraction q of the samples lie (nearest rank); 0 for no samples.
double percentile(std::vector<double> samples, double q);

/// Runs frames of 1/60 s as fast as they go and measures them.
BenchFigures runBench(Desktop& desktop, int frames, std::chrono::steady_clock::time_point programStart);

/// Prints the figures, one per line.
void printBench(const BenchFigures& figures, std::ostream& out);

} // namespace desktop
