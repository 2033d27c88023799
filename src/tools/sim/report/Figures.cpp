/*
 * Turns the played runs of a plan into the tree of numbers that the page and the comparison read.
 * figuresOf sorts the runs, lays histogram edges over all of them, and has skillFigures sum up the
 * runs of each planned skill. Below that, groups are lists of pointers into the one sorted vector,
 * so a run is counted in several groups without being copied. The keys written here are the ones
 * looked up in Compare.cpp and Page.cpp, where a key that is not found reads as zero or as an
 * empty list, so a renamed key must change there too.
 */
#include "tools/sim/report/Figures.h"

#include "daily/ThemeUnlocks.h"
#include "hub/Furniture.h"
#include "hub/HubController.h"
#include "hub/Store.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace report {
namespace {

using Runs = std::vector<const PlayedRun*>;
using Measure = std::function<double(const sim::RunRecord&)>;

double minutes(const sim::RunRecord& r) { return r.seconds / 60; }
double souls(const sim::RunRecord& r) { return r.score; }
// A run of no length counts as 0 rather than dividing by zero.
double soulsPerMinute(const sim::RunRecord& r) { return r.seconds > 0 ? r.score / minutes(r) : 0; }

/// The measures of a run that the report sums up, by their names in the figures.
const std::pair<const char*, Measure> kMeasures[] = {
    {"distance", [](const sim::RunRecord& r) { return double(r.distance); }},
    {"minutes", minutes},
    {"souls", souls},
    {"soulsPerMinute", soulsPerMinute},
    {"petActivations", [](const sim::RunRecord& r) { return double(r.petActivations); }},
    {"clearScreenUsed", [](const sim::RunRecord& r) { return double(r.clearScreenUsed); }},
    {"invincibilityUsed", [](const sim::RunRecord& r) { return double(r.invincibilityUsed); }},
    {"doubleSoulsUsed", [](const sim::RunRecord& r) { return double(r.doubleSoulsUsed); }},
};

/// The q-quantile of sorted values, between the two nearest ranks.
double quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    // The position may fall between two values, which are then mixed in proportion. For 10, 20,
    // 30, 40 and q = 0.25 it is 0.75, so the result is 10 + 0.75 * 10 = 17.5.
    const double at = q * double(sorted.size() - 1);
    const size_t low = size_t(at);
    // At q = 1 low is already the last index, so the one above it is held to the same value.
    const size_t high = std::min(low + 1, sorted.size() - 1);
    return sorted[low] + (at - double(low)) * (sorted[high] - sorted[low]);
}

Json statOf(const Runs& runs, const Measure& measure) {
    std::vector<double> v;
    for (const PlayedRun* r : runs)
        v.push_back(measure(r->record));
    // quantile needs its values sorted.
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (const double x : v)
        sum += x;
    const double mean = v.empty() ? 0 : sum / double(v.size());
    double squares = 0;
    for (const double x : v)
        squares += (x - mean) * (x - mean);
    // The sample's deviation, divided by one less than the count: 1, 2 and 3 have squares adding
    // up to 2, and so an sd of 1. A single run has no spread to measure and gives 0.
    const double sd = v.size() > 1 ? std::sqrt(squares / double(v.size() - 1)) : 0;
    Json s = Json::object();
    s.add("mean", mean).add("sd", sd);
    const std::pair<const char*, double> quantiles[] = {{"min", 0},   {"p5", 0.05},  {"q1", 0.25}, {"median", 0.5},
                                                        {"q3", 0.75}, {"p95", 0.95}, {"max", 1}};
    for (const auto& [name, q] : quantiles)
        s.add(name, quantile(v, q));
    return s;
}

/// A count out of the group's runs.
Json shareOf(const Runs& runs, const std::function<bool(const PlayedRun&)>& counts) {
    int n = 0;
    for (const PlayedRun* r : runs)
        n += counts(*r) ? 1 : 0;
    return Json::object().add("count", n).add("share", runs.empty() ? 0.0 : double(n) / double(runs.size()));
}

Json groupOf(const Runs& runs) {
    Json g = Json::object();
    g.add("runs", int(runs.size()));
    for (const auto& [name, measure] : kMeasures)
        g.add(name, statOf(runs, measure));
    // The shares of obstacle ends and cut runs need not add up to one; the runs that are neither
    // ended by health, and a revive is counted apart from how the run ended.
    g.add("endedByObstacle", shareOf(runs, [](const PlayedRun& r) { return r.record.killedByObstacle; }));
    g.add("cutAtLimit", shareOf(runs, [](const PlayedRun& r) { return r.cut; }));
    g.add("revived", shareOf(runs, [](const PlayedRun& r) { return r.record.revived; }));
    return g;
}

/// The groups of runs by one part of the loadout, 1 to count.
Json groupsBy(const Runs& runs, int count, int PlannedRun::*part, const char* name) {
    Json out = Json::array();
    // A number that no run used still gets its entry, with zeros. The lists are thus equally long
    // and in the same order for each skill, which the page's chart of pets relies on.
    for (int n = 1; n <= count; ++n) {
        Runs some;
        for (const PlayedRun* r : runs)
            if (r->planned.*part == n) some.push_back(r);
        out.push(Json::object().add(name, n).add("figures", groupOf(some)));
    }
    return out;
}

/// Bin edges a quarter of a decade apart, from below the smallest value to above the largest: runs
/// last from seconds to an hour, and reach from hundreds to millions.
std::vector<double> logEdges(const std::vector<const PlayedRun*>& runs, const Measure& measure) {
    double low = 1e300, high = 0;
    for (const PlayedRun* r : runs) {
        // The floor keeps the logarithm finite for a run that measures 0. countsIn applies the
        // same one, so that such a run still falls within the edges.
        const double v = std::max(1e-3, measure(r->record));
        low = std::min(low, v), high = std::max(high, v);
    }
    // With no runs the edges are 1 and 10^0.25, a single bin.
    if (runs.empty()) low = high = 1;
    std::vector<double> edges;
    // Counted in quarters of a decade, e runs from the floor of the lowest to the ceiling of the
    // highest. For 500 to 2000 that is 10 to 14, or edges from 316 to 3162. When low equals high,
    // one more edge is added, since a value lying exactly on an edge would otherwise give one edge
    // and no bin.
    for (int e = int(std::floor(4 * std::log10(low))); e <= int(std::ceil(4 * std::log10(high))) + (low == high); ++e)
        edges.push_back(std::pow(10.0, e / 4.0));
    return edges;
}

Json countsIn(const std::vector<double>& edges, const Runs& runs, const Measure& measure,
              const std::function<bool(const PlayedRun&)>& counts = nullptr) {
    // Bins lie between the edges, so there is one fewer of them.
    std::vector<int> bins(edges.size() > 1 ? edges.size() - 1 : 0, 0);
    for (const PlayedRun* r : runs) {
        if (counts && !counts(*r)) continue;
        const double v = std::max(1e-3, measure(r->record));
        // upper_bound finds the first edge above v, and the bin starts one edge before it. With
        // edges 1, 10, 100 the value 10 goes to bin 1; 100 would give 2, past the end, and is
        // clamped into bin 1 as well.
        const auto upper = std::upper_bound(edges.begin(), edges.end(), v);
        const size_t bin = size_t(std::clamp<long>(long(upper - edges.begin()) - 1, 0, long(bins.size()) - 1));
        if (!bins.empty()) ++bins[bin];
    }
    Json out = Json::array();
    for (const int b : bins)
        out.push(b);
    return out;
}

Json numbers(const std::vector<double>& values) {
    Json out = Json::array();
    for (const double v : values)
        out.push(v);
    return out;
}

/// Runs of the median run's souls (or distance) that a price (or a lifetime distance) takes; none
/// where the median run brings nothing.
Json runsFor(double price, double perRun) {
    // A null is written for never, which runsText on the page turns into that word. Otherwise part
    // of a run counts as a whole one: a price of 1000 at 300 souls a run takes 4.
    if (perRun <= 0) return Json();
    return Json(std::ceil(price / perRun));
}

struct Price {
    std::string what;
    double souls;
};

/// Everything a purse buys, priced by the hub itself.
std::vector<Price> prices() {
    // Depends on nothing in the runs, so each skill's list of purchases has the same rows in the
    // same order. The page needs this, as it matches them by position. Items with a price of 0 or
    // less are left out.
    std::vector<Price> all;
    const std::pair<ItemFamily, const char*> families[] = {
        {ItemFamily::Skin, "skin"}, {ItemFamily::Scythe, "scythe"}, {ItemFamily::Pet, "pet"}};
    for (const auto& [family, name] : families)
        for (int item = 1; item <= Store::kItems; ++item)
            if (const int price = Store::Price(family, item); price > 0)
                all.push_back({std::string(name) + " " + std::to_string(item), double(price)});
    all.push_back({"furniture: japanese", double(Furniture::kJapanesePrice)});
    all.push_back({"furniture: norse", double(Furniture::kNorsePrice)});
    // The second and third grave cost the same, and each counts towards the total.
    all.push_back({"grave 2", double(HubController::kGravePrice)});
    all.push_back({"grave 3", double(HubController::kGravePrice)});
    return all;
}

Json economyOf(const Runs& runs) {
    std::vector<double> souls, distances;
    for (const PlayedRun* r : runs)
        souls.push_back(r->record.score), distances.push_back(r->record.distance);
    std::sort(souls.begin(), souls.end());
    std::sort(distances.begin(), distances.end());
    const double medianSouls = quantile(souls, 0.5), medianDistance = quantile(distances, 0.5);
    Json items = Json::array();
    double everything = 0;
    for (const Price& p : prices()) {
        everything += p.souls;
        items.push(Json::object().add("what", p.what).add("price", p.souls).add("runs", runsFor(p.souls, medianSouls)));
    }
    // Rounded up once for the whole sum, so it can be less than the rows above add up to: two
    // items of 100 at 300 souls a run take 1 run each, and 1 run together.
    items.push(
        Json::object().add("what", "all of it").add("price", everything).add("runs", runsFor(everything, medianSouls)));
    // Themes are unlocked by distance over a lifetime, so they are divided by the median distance
    // rather than the median souls.
    Json themes = Json::array();
    const std::pair<int, float> unlocks[] = {{2, daily::kTheme2Distance}, {3, daily::kTheme3Distance}};
    for (const auto& [theme, distance] : unlocks)
        themes.push(Json::object()
                        .add("theme", theme)
                        .add("lifetimeDistance", double(distance))
                        .add("runs", runsFor(distance, medianDistance)));
    return Json::object()
        .add("medianSouls", medianSouls)
        .add("medianDistance", medianDistance)
        .add("purchases", items)
        .add("themeUnlocks", themes);
}

Json skillFigures(int skill, const Runs& runs, const std::vector<double>& distanceEdges,
                  const std::vector<double>& minuteEdges) {
    // Relies on distance being the first entry of kMeasures, as figuresOf does for the edges; the
    // table cannot be reordered without changing both.
    const Measure distance = kMeasures[0].second;
    Json s = Json::object();
    s.add("skill", skill).add("overall", groupOf(runs));
    s.add("distanceHistogram", countsIn(distanceEdges, runs, distance));
    s.add("minutesHistogram", countsIn(minuteEdges, runs, minutes));
    // The three lists of ends share the distance edges, so they can be stacked bin by bin. An end
    // by health is not recorded as such: it is a run neither killed by an obstacle nor cut.
    s.add("endsByObstacle",
          countsIn(distanceEdges, runs, distance, [](const PlayedRun& r) { return r.record.killedByObstacle; }));
    s.add("endsByHealth", countsIn(distanceEdges, runs, distance,
                                   [](const PlayedRun& r) { return !r.record.killedByObstacle && !r.cut; }));
    s.add("endsAtLimit", countsIn(distanceEdges, runs, distance, [](const PlayedRun& r) { return r.cut; }));
    // A run whose part lies outside 1 to the count given here is still in the overall figures but
    // in no group.
    s.add("byPet", groupsBy(runs, 7, &PlannedRun::pet, "pet"));
    s.add("byScythe", groupsBy(runs, 7, &PlannedRun::scythe, "scythe"));
    s.add("byTheme", groupsBy(runs, 4, &PlannedRun::theme, "theme"));
    s.add("economy", economyOf(runs));
    return s;
}

} // namespace

// The runs come by value because they are sorted in place.
Json figuresOf(const Plan& plan, std::vector<PlayedRun> runs) {
    // One order whatever the slices' order, so that every sum is added up the same way.
    std::sort(runs.begin(), runs.end(), [](const PlayedRun& a, const PlayedRun& b) {
        return std::pair(a.planned.skill, a.planned.index) < std::pair(b.planned.skill, b.planned.index);
    });
    // These pointers go into runs, so they are taken after the sort, and the vector must not
    // change from here on.
    Runs all;
    for (const PlayedRun& r : runs)
        all.push_back(&r);
    // The edges span the runs of all skills together, so that the skills' histograms can be drawn
    // over one another.
    const std::vector<double> distanceEdges = logEdges(all, kMeasures[0].second);
    const std::vector<double> minuteEdges = logEdges(all, minutes);
    Json skills = Json::array();
    // The plan's order is the report's order. A planned skill without runs still gets its entry,
    // filled with zeros.
    for (const int skill : plan.skills) {
        Runs some;
        for (const PlayedRun* r : all)
            if (r->planned.skill == skill) some.push_back(r);
        skills.push(skillFigures(skill, some, distanceEdges, minuteEdges));
    }
    Json f = Json::object();
    // The seed is kept as text because Json holds numbers as doubles, which represent whole
    // numbers exactly only up to 2^53.
    f.add("firstSeed", std::to_string(plan.firstSeed))
        .add("runsPerSkill", plan.runs)
        .add("revive", plan.revive)
        .add("buffs", plan.buffs)
        .add("limitSeconds", plan.limitSeconds)
        .add("distanceEdges", numbers(distanceEdges))
        .add("minuteEdges", numbers(minuteEdges))
        .add("skills", skills);
    return f;
}

} // namespace report
