#include "desktop/app/Bench.h"

#include "desktop/app/Desktop.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace desktop {
namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

long peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

double percentile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto rank = size_t(std::ceil(q * double(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

BenchFigures runBench(Desktop& desktop, int frames, std::chrono::steady_clock::time_point programStart) {
    BenchFigures figures;
    std::vector<double> cpu;
    cpu.reserve(size_t(std::max(frames, 0)));
    for (int i = 0; i < frames; ++i) {
        const double before = threadCpuMs();
        desktop.frame(1.0f / 60.0f);
        cpu.push_back(threadCpuMs() - before);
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

} // namespace desktop
