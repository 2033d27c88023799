/*
 * Builds each chart as one SVG string, without files or shared mutable state. A chart function
 * sets up two Axis objects that turn values into pixels, then joins the output of open, axes, its
 * own marks and, except for box plots, legend, and closes the svg element itself. The order of
 * joining is the order of painting, so marks cover the grid lines and the legend lies over the
 * marks.
 */
#include "tools/sim/report/Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace report::svg {
namespace {

// With the margins below, the plot is 480 by 218 pixels: x runs from 64 to 544 and y from 34 down
// to 252.
constexpr double kWidth = 560, kHeight = 300;
constexpr double kLeft = 64, kRight = 16, kTop = 34, kBottom = 48;
constexpr double kPlotW = kWidth - kLeft - kRight, kPlotH = kHeight - kTop - kBottom;

// Writes a pixel coordinate with one decimal, so 12.34 becomes "12.3".
std::string num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

/// A tick label: 3400, 12k, 1.2M, 0.25.
std::string label(double v) {
    char text[32];
    const double a = std::fabs(v);
    // The suffix is chosen by size without sign, so -12000 gives "-12k". The k form starts at 1e4,
    // which leaves 3400 written out. Four significant digits are kept and trailing zeros dropped:
    // 1234567 gives "1.235M".
    if (a >= 1e9)
        std::snprintf(text, sizeof text, "%.4gG", v / 1e9);
    else if (a >= 1e6)
        std::snprintf(text, sizeof text, "%.4gM", v / 1e6);
    else if (a >= 1e4)
        std::snprintf(text, sizeof text, "%.4gk", v / 1e3);
    else
        std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}

// Replaces the three characters that would break text between tags. Quotes pass unchanged, so the
// result fits element content, where the charts put it, but not an attribute value.
std::string escape(const std::string& text) {
    std::string out;
    for (const char c : text)
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    return out;
}

/// An axis from a value range to pixels, linear or logarithmic.
struct Axis {
    // A logarithmic axis needs low above zero, because at and ticks take its logarithm as it is.
    double low, high;
    bool log;
    // from is the pixel of low and may be the larger one: the y axes pass the plot's bottom as
    // from, since SVG's y grows downwards.
    double from, to; ///< pixels
    double at(double v) const {
        // The floor of 1e-9 gives zero and negative values a finite logarithm. Values outside low
        // to high are not clamped and land outside from to to.
        const double a = log ? std::log10(std::max(v, 1e-9)) : v;
        const double lo = log ? std::log10(low) : low, hi = log ? std::log10(high) : high;
        // On a linear axis of 0 to 100 drawn from 252 to 34, the value 50 gives 252 + 0.5 * -218 =
        // 143. An empty range would divide by zero, so it maps to the middle instead.
        return from + (hi > lo ? (a - lo) / (hi - lo) : 0.5) * (to - from);
    }
    std::vector<double> ticks() const {
        std::vector<double> t;
        if (log) {
            // Walks the powers of ten from the one at or below low. For 5 to 2000 it starts at 1,
            // skips it and yields 10, 100 and 1000; for 20 to 50 it yields none. The small factors
            // on both bounds absorb rounding. A low of 0 would start p at 0, which never grows
            // past high.
            for (double p = std::pow(10, std::floor(std::log10(low))); p <= high * 1.0001; p *= 10)
                if (p >= low * 0.9999) t.push_back(p);
            return t;
        }
        const double span = high - low;
        // The power of ten at or below the span; a span of zero counts as 1 to keep the logarithm
        // finite.
        const double step0 = std::pow(10, std::floor(std::log10(span > 0 ? span : 1)));
        // The ratio lies between 1 and 10, and the three cases keep the axis to between two and
        // five steps or so. A span of 70 has step0 10 and ratio 7, so ticks come every 20; a span
        // of 30 steps by 10, and a span of 1.1 by 0.5.
        const double step = span / step0 > 5 ? 2 * step0 : span / step0 > 2 ? step0 : step0 / 2;
        // Starts at the first multiple of step not below low. The 1e-9 keeps the last tick when
        // repeated addition overshoots high slightly.
        for (double v = std::ceil(low / step) * step; v <= high + 1e-9; v += step)
            t.push_back(v);
        return t;
    }
};

// Leaves the svg element open, so every caller must append the closing tag. The white rectangle
// comes first to lie behind everything else.
std::string open(const std::string& title) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(kWidth) + "\" height=\"" + num(kHeight) +
           "\" viewBox=\"0 0 " + num(kWidth) + " " + num(kHeight) +
           "\" font-family=\"sans-serif\" font-size=\"11\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
           "<text x=\"" +
           num(kWidth / 2) + "\" y=\"18\" text-anchor=\"middle\" font-size=\"13\" font-weight=\"bold\">" +
           escape(title) + "</text>\n";
}

// Callers add this before their marks so that the grid stays behind the data. With xTicks false, x
// is not read at all, and the caller writes category labels at the height the tick labels would
// have had.
std::string axes(const Axis& x, const Axis& y, const std::string& xLabel, const std::string& yLabel, bool xTicks) {
    std::string s = "<g stroke=\"#999\">";
    s += "<line x1=\"" + num(kLeft) + "\" y1=\"" + num(kTop + kPlotH) + "\" x2=\"" + num(kLeft + kPlotW) + "\" y2=\"" +
         num(kTop + kPlotH) + "\"/>";
    s += "<line x1=\"" + num(kLeft) + "\" y1=\"" + num(kTop) + "\" x2=\"" + num(kLeft) + "\" y2=\"" +
         num(kTop + kPlotH) + "\"/></g>\n";
    // Each y tick gets a pale line across the plot and a label that ends 4 pixels left of it. The
    // text baseline is lowered by 4 to bring the digits level with the line.
    for (const double t : y.ticks())
        s += "<line x1=\"" + num(kLeft) + "\" x2=\"" + num(kLeft + kPlotW) + "\" y1=\"" + num(y.at(t)) + "\" y2=\"" +
             num(y.at(t)) + "\" stroke=\"#eee\"/><text x=\"" + num(kLeft - 4) + "\" y=\"" + num(y.at(t) + 4) +
             "\" text-anchor=\"end\">" + label(t) + "</text>\n";
    if (xTicks)
        for (const double t : x.ticks())
            s += "<text x=\"" + num(x.at(t)) + "\" y=\"" + num(kTop + kPlotH + 14) + "\" text-anchor=\"middle\">" +
                 label(t) + "</text>\n";
    s += "<text x=\"" + num(kLeft + kPlotW / 2) + "\" y=\"" + num(kHeight - 8) + "\" text-anchor=\"middle\">" +
         escape(xLabel) + "</text>\n";
    // The translation moves the origin to the middle of the plot's height before the quarter turn,
    // so the label turns about its own centre and reads upwards.
    s += "<text transform=\"translate(14," + num(kTop + kPlotH / 2) + ") rotate(-90)\" text-anchor=\"middle\">" +
         escape(yLabel) + "</text>\n";
    return s;
}

std::string legend(const std::vector<Series>& series) {
    std::string s;
    double x = kLeft + 8;
    for (const Series& one : series) {
        s += "<rect x=\"" + num(x) + "\" y=\"" + num(kTop + 2) + "\" width=\"10\" height=\"10\" fill=\"" + one.colour +
             "\"/><text x=\"" + num(x + 14) + "\" y=\"" + num(kTop + 11) + "\">" + escape(one.name) + "</text>\n";
        // Text cannot be measured here, so the next entry is placed by an estimate: 24 pixels for
        // the swatch and gaps plus 6.5 per byte of the name. A name of 8 bytes advances x by 76.
        x += 24 + 6.5 * double(one.name.size());
    }
    return s;
}

// Calls value only with indexes that exist in that series, so callbacks may index values directly.
double largest(const std::vector<Series>& series, const std::function<double(const Series&, size_t)>& value) {
    double most = 0;
    for (const Series& s : series)
        for (size_t i = 0; i < s.values.size(); ++i)
            most = std::max(most, value(s, i));
    // Adds a tenth of headroom, so 200 gives an axis up to 220. With no positive value the result
    // is 1, which keeps the axis range from being empty.
    return most > 0 ? most * 1.1 : 1;
}

double sumOf(const std::vector<double>& values) {
    double total = 0;
    for (const double v : values)
        total += v;
    return total;
}

} // namespace

std::string colour(size_t index) {
    static const char* const kColours[] = {"#d62728", "#ff7f0e", "#2ca02c", "#1f77b4", "#9467bd", "#8c564b"};
    // The index wraps round the six entries, so 6 gives the first colour again.
    return kColours[index % (sizeof kColours / sizeof *kColours)];
}

std::string histograms(const std::string& title, const std::string& xLabel, const std::vector<double>& edges,
                       const std::vector<Series>& series) {
    // Fewer than two edges bound no bin. Returning the bare titled chart here also protects the
    // front and back calls below.
    if (edges.size() < 2) return open(title) + "</svg>\n";
    // The share is taken of the series' own total, so series of different sizes compare: values 3
    // and 1 give 0.75 and 0.25. An all-zero series gives 0 rather than a division by zero.
    const auto share = [](const Series& s, size_t i) {
        const double total = sumOf(s.values);
        return total > 0 ? s.values[i] / total : 0;
    };
    // The axis is logarithmic, so the first edge must be above zero.
    const Axis x{edges.front(), edges.back(), true, kLeft, kLeft + kPlotW};
    const Axis y{0, largest(series, share), false, kTop + kPlotH, kTop};
    std::string s = open(title) + axes(x, y, xLabel, "share of runs", true);
    for (const Series& one : series) {
        // The outline starts on the baseline at the first edge. Each bin then adds its left and
        // right corner at the same height, which makes the steps, and the last point returns to
        // the baseline.
        std::string path = "M" + num(x.at(edges.front())) + "," + num(y.at(0));
        // Both bounds count, so a series whose length differs from the number of bins is never
        // read past its end.
        for (size_t i = 0; i + 1 < edges.size() && i < one.values.size(); ++i)
            path += " L" + num(x.at(edges[i])) + "," + num(y.at(share(one, i))) + " L" + num(x.at(edges[i + 1])) + "," +
                    num(y.at(share(one, i)));
        path += " L" + num(x.at(edges.back())) + "," + num(y.at(0));
        // The fill is nearly transparent to let the outlines drawn earlier show through.
        s += "<path d=\"" + path + "\" fill=\"" + one.colour + "\" fill-opacity=\"0.12\" stroke=\"" + one.colour +
             "\" stroke-width=\"2\"/>\n";
    }
    return s + legend(series) + "</svg>\n";
}

std::string stacked(const std::string& title, const std::string& xLabel, const std::vector<double>& edges,
                    const std::vector<Series>& series) {
    if (edges.size() < 2 || series.empty()) return open(title) + "</svg>\n";
    const size_t bins = edges.size() - 1;
    // The bins are summed over all series first, because the y axis must fit the whole stack and
    // not just the tallest single series.
    std::vector<double> totals(bins, 0);
    for (const Series& one : series)
        for (size_t i = 0; i < bins && i < one.values.size(); ++i)
            totals[i] += one.values[i];
    const Axis x{edges.front(), edges.back(), true, kLeft, kLeft + kPlotW};
    // Wraps the totals in one temporary Series so that largest can be reused. The axis ends 16
    // pixels below the plot's top, which leaves a strip for the legend.
    const Axis y{0, largest({{"", "", totals}}, [](const Series& t, size_t i) { return t.values[i]; }), false,
                 kTop + kPlotH, kTop + 16};
    std::string s = open(title) + axes(x, y, xLabel, "runs", true);
    // The height each bin's stack has reached so far. It carries over from one series to the next,
    // so the order of series is the order from bottom to top.
    std::vector<double> base(bins, 0);
    for (const Series& one : series) {
        for (size_t i = 0; i < bins && i < one.values.size(); ++i) {
            if (one.values[i] <= 0) continue;
            // One pixel is taken off each side to part neighbouring bins: edges at 100 and 130
            // give a bar at 101, 28 wide. Very narrow bins still get 1 pixel.
            const double x0 = x.at(edges[i]) + 1, w = std::max(1.0, x.at(edges[i + 1]) - x.at(edges[i]) - 2);
            const double top = base[i] + one.values[i];
            // An SVG rectangle hangs from its upper edge, so y is the pixel of top, and the height
            // is the pixel of base minus that of top. A count of 2 on a base of 3 covers 3 to 5.
            s += "<rect x=\"" + num(x0) + "\" y=\"" + num(y.at(top)) + "\" width=\"" + num(w) + "\" height=\"" +
                 num(y.at(base[i]) - y.at(top)) + "\" fill=\"" + one.colour + "\"/>\n";
            base[i] = top;
        }
    }
    return s + legend(series) + "</svg>\n";
}

std::string boxes(const std::string& title, const std::string& yLabel, const std::vector<Box>& list, bool logScale) {
    // Starts inside out so that the first box replaces both limits.
    double low = 1e300, high = -1e300;
    for (const Box& b : list)
        low = std::min(low, b.p5), high = std::max(high, b.p95);
    if (list.empty()) low = 0, high = 1;
    // Low drops to a power of ten, from a value of at least 0.001, and high is at least ten times
    // low, so the axis spans a decade or more. Percentiles from 30 to 4000 give an axis from 10 to
    // 4000.
    if (logScale) low = std::pow(10, std::floor(std::log10(std::max(low, 1e-3)))), high = std::max(high, low * 10);
    // A linear axis takes in zero and adds 5 percent on top: 0 to 200 becomes 0 to 210. Low is set
    // first because high is compared with the new low; equal limits are widened by 1.
    if (!logScale) low = std::min(0.0, low), high = high > low ? high * 1.05 : low + 1;
    const Axis y{low, high, logScale, kTop + kPlotH, kTop};
    const Axis x{0, double(list.size()), false, kLeft, kLeft + kPlotW};
    std::string s = open(title) + axes(x, y, "", yLabel, false);
    const double slot = kPlotW / double(std::max<size_t>(1, list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
        const Box& b = list[i];
        // Each box sits in the middle of its slot and takes 60 percent of it, up to 40 pixels.
        // Four boxes have slots of 120, so the first is centred at 124 and is 40 wide.
        const double c = kLeft + slot * (double(i) + 0.5), w = std::min(40.0, slot * 0.6);
        const std::string col = "#1f77b4";
        // The whisker is one line from p5 to p95. The box painted next hides its middle, and the
        // median goes on top of both.
        s += "<line x1=\"" + num(c) + "\" x2=\"" + num(c) + "\" y1=\"" + num(y.at(b.p5)) + "\" y2=\"" +
             num(y.at(b.p95)) + "\" stroke=\"" + col + "\"/>";
        // At least 1 pixel high, so a box whose quartiles coincide stays visible.
        s += "<rect x=\"" + num(c - w / 2) + "\" y=\"" + num(y.at(b.q3)) + "\" width=\"" + num(w) + "\" height=\"" +
             num(std::max(1.0, y.at(b.q1) - y.at(b.q3))) + "\" fill=\"#c6dbef\" stroke=\"" + col + "\"/>";
        s += "<line x1=\"" + num(c - w / 2) + "\" x2=\"" + num(c + w / 2) + "\" y1=\"" + num(y.at(b.median)) +
             "\" y2=\"" + num(y.at(b.median)) + "\" stroke=\"#08306b\" stroke-width=\"2\"/>";
        s += "<text x=\"" + num(c) + "\" y=\"" + num(kTop + kPlotH + 14) + "\" text-anchor=\"middle\">" +
             escape(b.label) + "</text>\n";
    }
    return s + "</svg>\n";
}

std::string bars(const std::string& title, const std::vector<std::string>& categories,
                 const std::vector<Series>& series) {
    const Axis y{0, largest(series, [](const Series& s, size_t i) { return s.values[i]; }), false, kTop + kPlotH,
                 kTop + 16};
    const Axis x{0, double(categories.size()), false, kLeft, kLeft + kPlotW};
    std::string s = open(title) + axes(x, y, "", "per run", false);
    const double slot = kPlotW / double(std::max<size_t>(1, categories.size()));
    // The bars of a group share 80 percent of the slot, leaving a tenth free on each side. With
    // two categories and three series the slot is 240 and w is 64, so the first group's bars start
    // at 88, 152 and 216.
    const double w = slot * 0.8 / double(std::max<size_t>(1, series.size()));
    for (size_t c = 0; c < categories.size(); ++c) {
        for (size_t k = 0; k < series.size(); ++k) {
            // A series shorter than the list of categories counts as 0 there, which gives a bar of
            // no height and keeps the other bars in place.
            const double v = c < series[k].values.size() ? series[k].values[c] : 0;
            const double x0 = kLeft + slot * (double(c) + 0.1) + w * double(k);
            s += "<rect x=\"" + num(x0) + "\" y=\"" + num(y.at(v)) + "\" width=\"" + num(w - 1) + "\" height=\"" +
                 num(y.at(0) - y.at(v)) + "\" fill=\"" + series[k].colour + "\"/>";
        }
        s += "<text x=\"" + num(kLeft + slot * (double(c) + 0.5)) + "\" y=\"" + num(kTop + kPlotH + 14) +
             "\" text-anchor=\"middle\">" + escape(categories[c]) + "</text>\n";
    }
    return s + legend(series) + "</svg>\n";
}

} // namespace report::svg
