/*
 * Measures the CPU cost of frames, which can be held to 60 a second. Each frame is timed on the
 * calling thread's CPU clock before the pacer sleeps, and the samples are reduced to percentiles
 * when a section closes or a run ends. runBench drives a Desktop for a fixed count, while
 * FrameSections times the callback it is handed.
 */
#include "desktop/app/Bench.h"

#include "desktop/app/Desktop.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sys/resource.h>
#include <thread>

namespace desktop {
namespace {

// Counts the calling thread only: sleeping and the work of other threads add nothing.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

long peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double percentile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // With 60 samples, q = 0.5 gives rank 30 and index 29, while q = 0.99 gives 59.4, rounded up
    // to rank 60, the largest. The clamp lifts rank 0, from q = 0, to 1.
    const auto rank = size_t(std::ceil(q * double(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

void FramePacer::wait() {
    constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};
    const auto now = std::chrono::steady_clock::now();
    // The first call lands here because next_ is still at the clock's epoch, so it returns without
    // sleeping; a late frame restarts the schedule instead of rushing later ones to catch up.
    if (next_ < now) {
        next_ = now + kFrame;
        return;
    }
    std::this_thread::sleep_until(next_);
    // Counted from the deadline, not from the wake-up, so oversleeping does not add up.
    next_ += kFrame;
}

void FrameSections::mark(std::string name) {
    close();
    name_ = std::move(name);
    open_ = true;
}

void FrameSections::time(const std::function<void()>& frame) {
    const double before = threadCpuMs();
    frame();
    // open_ is read after the frame, so a frame that calls mark itself is timed whole into the new
    // section.
    if (open_) samples_.push_back(threadCpuMs() - before);
    if (paced_) pacer_.wait();
}

void FrameSections::close() {
    if (!open_) return;
    const double worst = samples_.empty() ? 0 : *std::max_element(samples_.begin(), samples_.end());
    ended_.push_back(
        {name_, int(samples_.size()), percentile(samples_, 0.5), percentile(samples_, 0.99), worst, peakResidentKb()});
    samples_.clear();
    open_ = false;
}

BenchFigures runBench(Desktop& desktop, int frames, std::chrono::steady_clock::time_point programStart) {
    BenchFigures figures;
    std::vector<double> cpu;
    cpu.reserve(size_t(std::max(frames, 0)));
    FramePacer pacer;
    for (int i = 0; i < frames; ++i) {
        const double before = threadCpuMs();
        desktop.frame(1.0f / 60.0f);
        cpu.push_back(threadCpuMs() - before);
        pacer.wait();
        // The first wait returns at once, so this figure holds no pacing delay.
        if (i == 0)
            figures.firstFrameMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - programStart).count();
    }
    figures.frames = frames;
    figures.medianMs = percentile(cpu, 0.5);
    figures.p99Ms = percentile(cpu, 0.99);
    figures.worstMs = percentile(cpu, 1.0);
    figures.peakResidentKb = peakResidentKb();
    return figures;
}

void printBench(const BenchFigures& figures, std::ostream& out) {
    out << "frames: " << figures.frames << "\n"
        << "frame cpu median: " << figures.medianMs << " ms\n"
        << "frame cpu p99: " << figures.p99Ms << " ms\n"
        << "frame cpu worst: " << figures.worstMs << " ms\n"
        << "peak resident: " << figures.peakResidentKb << " kB\n"
        << "first frame after: " << figures.firstFrameMs << " ms\n";
}

void printSections(const std::vector<SectionFigures>& sections, std::ostream& out) {
    size_t width = 7;
    for (const SectionFigures& s : sections)
        width = std::max(width, s.name.size());
    // std::fixed, the alignment and the precision stay set on a stream, so the caller's settings
    // are saved here and restored at the end.
    const auto flags = out.flags();
    const auto precision = out.precision();
    out << std::left << std::setw(int(width)) << "section" << std::right << std::setw(8) << "frames" << std::setw(12)
        << "median ms" << std::setw(10) << "p99 ms" << std::setw(11) << "worst ms" << std::setw(12) << "peak kB"
        << "\n";
    out << std::fixed << std::setprecision(2);
    for (const SectionFigures& s : sections)
        out << std::left << std::setw(int(width)) << s.name << std::right << std::setw(8) << s.frames << std::setw(12)
            << s.medianMs << std::setw(10) << s.p99Ms << std::setw(11) << s.worstMs << std::setw(12) << s.peakResidentKb
            << "\n";
    out.flags(flags);
    out.precision(precision);
}

} // namespace desktop
