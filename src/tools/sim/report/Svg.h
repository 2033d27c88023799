#pragma once
#include <string>
#include <vector>

namespace report::svg {

/// One line or one set of bars of a chart, with its colour.
struct Series {
    std::string name;
    std::string colour;
    std::vector<double> values;
};

/// A box plot's box: median, quartiles and whiskers to the 5th and 95th percentiles.
struct Box {
    std::string label;
    double p5 = 0, q1 = 0, median = 0, q3 = 0, p95 = 0;
};

/// A colour per series of a chart, told apart also in grey print.
std::string colour(size_t index);

/// Histograms over the same bins (edges on a logarithmic axis) as outlines laid over one another, one per
/// series, as the share of the series' runs in each bin.
std::string histograms(const std::string& title, const std::string& xLabel, const std::vector<double>& edges,
                       const std::vector<Series>& series);
/// Histograms of several series stacked in each bin (counts, the first at the bottom), edges on a
/// logarithmic axis.
std::string stacked(const std::string& title, const std::string& xLabel, const std::vector<double>& edges,
                    const std::vector<Series>& series);
/// Box plots side by side, on a logarithmic axis when asked.
std::string boxes(const std::string& title, const std::string& yLabel, const std::vector<Box>& boxes, bool logScale);
/// Groups of bars, one group per category and one bar per series in each.
std::string bars(const std::string& title, const std::vector<std::string>& categories,
                 const std::vector<Series>& series);

} // namespace report::svg
