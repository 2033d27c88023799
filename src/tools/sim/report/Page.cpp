/*
 * Lays the figures out as one HTML page of charts and tables. pageOf writes the head and the
 * introduction, then appends the charts of all skills, the economy table, the loadout tables of
 * each skill and, if there is one, the comparison. Each part is a function that returns its piece
 * of markup as a string, with the drawing left to the svg functions. Nothing is computed from runs
 * here: the numbers come from the tree that Figures.cpp builds, found by key and, in the economy
 * table, by position.
 */
#include "tools/sim/report/Page.h"

#include "tools/sim/report/Svg.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace report {
namespace {

const Json kNone = Json::object();

// Lets lookups be chained without null checks: behind a missing field, numbers read as 0, lists as
// empty and texts as empty.
const Json& at(const Json& j, const char* key) {
    const Json* f = j.find(key);
    return f ? *f : kNone;
}

// An item that is not a number counts as 0, the default of its number field.
std::vector<double> valuesOf(const Json& array) {
    std::vector<double> v;
    for (const Json& item : array.items)
        v.push_back(item.number);
    return v;
}

std::string fixed(double v, int decimals) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

std::string skillName(const Json& skill) { return "skill " + fixed(skill.numberAt("skill"), 0); }

// The whiskers end at the 5th and 95th percentiles, so min and max from the figures are not drawn.
// The values are matched to the fields of svg::Box by their order.
svg::Box boxOf(const std::string& label, const Json& stat) {
    return {label,
            stat.numberAt("p5"),
            stat.numberAt("q1"),
            stat.numberAt("median"),
            stat.numberAt("q3"),
            stat.numberAt("p95")};
}

/// One series per skill of a figure of the skill's overall runs.
std::vector<svg::Series> perSkill(const Json& skills, const char* histogram) {
    // The colour goes by the skill's place in the list, as it does for the bars in overview, so a
    // skill keeps its colour from chart to chart.
    std::vector<svg::Series> series;
    for (size_t i = 0; i < skills.items.size(); ++i)
        series.push_back({skillName(skills.items[i]), svg::colour(i), valuesOf(at(skills.items[i], histogram))});
    return series;
}

std::string overview(const Json& figures) {
    const Json& skills = at(figures, "skills");
    std::string s = "<h2>Runs</h2>\n";
    s += svg::histograms("Distance of a run", "distance (logarithmic)", valuesOf(at(figures, "distanceEdges")),
                         perSkill(skills, "distanceHistogram"));
    s += svg::histograms("Duration of a run", "minutes of game time (logarithmic)",
                         valuesOf(at(figures, "minuteEdges")), perSkill(skills, "minutesHistogram"));
    std::vector<svg::Box> perMinute;
    for (const Json& skill : skills.items)
        perMinute.push_back(boxOf(skillName(skill), at(at(skill, "overall"), "soulsPerMinute")));
    s += svg::boxes("Souls per minute", "souls per minute", perMinute, false);
    // These labels belong to the four values pushed for each skill below, in the same order. The
    // first value is a share of runs and the others are means per run.
    std::vector<std::string> what{"revived (share)", "clear screens", "invincibilities", "double souls"};
    std::vector<svg::Series> used, abilities;
    std::vector<std::string> pets;
    for (size_t i = 0; i < skills.items.size(); ++i) {
        const Json& skill = skills.items[i];
        const Json& o = at(skill, "overall");
        used.push_back({skillName(skill),
                        svg::colour(i),
                        {at(o, "revived").numberAt("share"), at(o, "clearScreenUsed").numberAt("mean"),
                         at(o, "invincibilityUsed").numberAt("mean"), at(o, "doubleSoulsUsed").numberAt("mean")}});
        // The series is pushed without values, and the loop over the pets fills it in place.
        abilities.push_back({skillName(skill), svg::colour(i), {}});
        // Cleared for each skill, so that the labels are not repeated; those of the last skill
        // serve the whole chart. This works because groupsBy lists the same pets for each skill.
        pets.clear();
        for (const Json& g : at(skill, "byPet").items) {
            pets.push_back("pet " + fixed(g.numberAt("pet"), 0));
            abilities.back().values.push_back(at(at(g, "figures"), "petActivations").numberAt("mean"));
        }
    }
    s += svg::bars("Revives and buffs used, per run", what, used);
    s += svg::bars("Pet abilities used, per run", pets, abilities);
    s += "<h2>What ends runs</h2>\n";
    // One chart for each skill, as the three kinds of end are stacked on each other and two skills
    // would not fit in one.
    for (const Json& skill : skills.items)
        s += svg::stacked("Ends of runs at " + skillName(skill), "distance at the end (logarithmic)",
                          valuesOf(at(figures, "distanceEdges")),
                          {{"obstacle", "#d62728", valuesOf(at(skill, "endsByObstacle"))},
                           {"health", "#2ca02c", valuesOf(at(skill, "endsByHealth"))},
                           {"cut at the limit", "#999999", valuesOf(at(skill, "endsAtLimit"))}});
    return s;
}

// The cells must follow the order of kTableHead: name and runs, four medians, three shares and
// four means, 13 in all. A column added here needs its heading there.
std::string row(const std::string& name, const Json& g) {
    std::string s = "<tr><td>" + name + "</td><td>" + fixed(g.numberAt("runs"), 0) + "</td>";
    // The first letter picks the decimals: minutes is the one name here that starts with m and
    // gets one, while the others are shown whole.
    for (const char* m : {"distance", "minutes", "souls", "soulsPerMinute"})
        s += "<td>" + fixed(at(g, m).numberAt("median"), m[0] == 'm' ? 1 : 0) + "</td>";
    // Shares are kept as fractions, so 0.256 is shown as 26%.
    for (const char* share : {"endedByObstacle", "cutAtLimit", "revived"})
        s += "<td>" + fixed(100 * at(g, share).numberAt("share"), 0) + "%</td>";
    for (const char* m : {"clearScreenUsed", "invincibilityUsed", "doubleSoulsUsed", "petActivations"})
        s += "<td>" + fixed(at(g, m).numberAt("mean"), 1) + "</td>";
    return s + "</tr>\n";
}

constexpr const char* kTableHead =
    "<tr><th></th><th>runs</th><th>median distance</th><th>median minutes</th><th>median souls</th>"
    "<th>median souls/min</th><th>ended by obstacle</th><th>cut at the limit</th><th>revived</th><th>clear screens</th>"
    "<th>invincibilities</th><th>double souls</th><th>pet abilities</th></tr>\n";

std::string loadouts(const Json& skill) {
    std::string s = "<h3>" + skillName(skill) + "</h3>\n";
    // The second word serves both as the label and as the key of the number in each group, since
    // groupsBy stores the number under that name.
    const std::pair<const char*, const char*> parts[] = {
        {"byPet", "pet"}, {"byScythe", "scythe"}, {"byTheme", "theme"}};
    for (const auto& [list, name] : parts) {
        std::vector<svg::Box> distance;
        // The figures of a group have the same form as the overall ones, so boxOf and row work on
        // both.
        for (const Json& g : at(skill, list).items)
            distance.push_back(
                boxOf(std::string(name) + " " + fixed(g.numberAt(name), 0), at(at(g, "figures"), "distance")));
        s += svg::boxes("Distance by " + std::string(name) + ", " + skillName(skill), "distance (logarithmic)",
                        distance, true);
    }
    s += "<table>" + std::string(kTableHead) + row("all", at(skill, "overall"));
    for (const auto& [list, name] : parts)
        for (const Json& g : at(skill, list).items)
            s += row(std::string(name) + " " + fixed(g.numberAt(name), 0), at(g, "figures"));
    return s + "</table>\n";
}

// runsFor leaves a null where the median run brings nothing.
std::string runsText(const Json& runs) { return runs.type == Json::Type::Number ? fixed(runs.number, 0) : "never"; }

std::string economy(const Json& figures) {
    const Json& skills = at(figures, "skills");
    std::string s = "<h2>Economy</h2>\n<p>Runs of the median run's souls that each purchase takes, and runs of the "
                    "median run's distance that each theme's unlock takes, for a player of each skill.</p>\n"
                    "<table><tr><th></th><th>price</th>";
    for (const Json& skill : skills.items)
        s += "<th>" + skillName(skill) + "</th>";
    s += "</tr>\n<tr><td>median souls of a run</td><td></td>";
    for (const Json& skill : skills.items)
        s += "<td>" + fixed(at(skill, "economy").numberAt("medianSouls"), 0) + "</td>";
    s += "</tr>\n";
    // The rows below take their names from the first skill, so without skills the table is closed
    // here.
    if (skills.items.empty()) return s + "</table>\n";
    // Names and prices do not depend on the skill, so the first skill's list stands for them all.
    const Json& first = at(at(skills.items.front(), "economy"), "purchases");
    for (size_t i = 0; i < first.items.size(); ++i) {
        s += "<tr><td>" + at(first.items[i], "what").text + "</td><td>" + fixed(first.items[i].numberAt("price"), 0) +
             "</td>";
        // Each skill's own list is read at position i, so the lists must have the same purchases
        // in the same order, as economyOf writes them.
        for (const Json& skill : skills.items)
            s += "<td>" + runsText(at(at(at(skill, "economy"), "purchases").items[i], "runs")) + "</td>";
        s += "</tr>\n";
    }
    // The theme rows work in the same way, with the distance needed in place of the price.
    const Json& themes = at(at(skills.items.front(), "economy"), "themeUnlocks");
    for (size_t i = 0; i < themes.items.size(); ++i) {
        s += "<tr><td>theme " + fixed(themes.items[i].numberAt("theme"), 0) + " unlocked</td><td>" +
             fixed(themes.items[i].numberAt("lifetimeDistance"), 0) + " distance</td>";
        for (const Json& skill : skills.items)
            s += "<td>" + runsText(at(at(at(skill, "economy"), "themeUnlocks").items[i], "runs")) + "</td>";
        s += "</tr>\n";
    }
    return s + "</table>\n";
}

} // namespace

std::string pageOf(const Json& figures, const std::string& comparison) {
    std::string s = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Duskvale balance report</title>\n"
                    "<style>body{font-family:sans-serif;max-width:1180px;margin:auto}svg{margin:4px}"
                    "table{border-collapse:collapse;font-size:12px}td,th{border:1px solid #ccc;padding:2px 6px;"
                    "text-align:right}td:first-child{text-align:left}pre{background:#f4f4f4;padding:8px}</style>"
                    "</head><body>\n<h1>Duskvale balance report</h1>\n";
    // The seed is read as text because the figures store it as a string.
    s += "<p>" + fixed(figures.numberAt("runsPerSkill"), 0) + " autopilot runs at each skill, from first seed " +
         at(figures, "firstSeed").text +
         "; every run starts from a new player's progress, with the pet, scythe and theme given by its index, "
         "and one still going after " +
         fixed(figures.numberAt("limitSeconds") / 3600, 1) +
         " hours of play is ended there as an empty health bar ends it (cut at the limit). "
         "Skill 1 stands for a new player, 10 is the unhindered autopilot. Boxes span the quartiles, whiskers "
         "the 5th to 95th percentiles.</p>\n";
    s += overview(figures);
    s += economy(figures);
    s += "<h2>By pet, scythe and theme</h2>\n";
    // Each skill gets its own heading, three box charts and a table.
    for (const Json& skill : at(figures, "skills").items)
        s += loadouts(skill);
    // The comparison comes as lines aligned with spaces, which pre keeps as they are. An empty one
    // leaves out the heading as well.
    if (!comparison.empty()) s += "<h2>Compared with the earlier report</h2>\n<pre>" + comparison + "</pre>\n";
    return s + "</body></html>\n";
}

} // namespace report
