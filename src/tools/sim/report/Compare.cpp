/*
 * Sets two reports' figures side by side as text and marks the changes too large to be chance. The
 * walk follows the newer report's skills, finds each in the older one and hands pairs of overall
 * figures to meanLine or shareLine. Those two differ in how they estimate the error of the
 * difference; both end in line, which divides the change by that error and holds it against
 * kBeyondNoise. An absent field reads as an empty object, and so as zeros.
 */
#include "tools/sim/report/Compare.h"

#include <cmath>
#include <cstdio>

namespace report {
namespace {

/// Standard errors of the difference beyond which a change is not the runs' chance: with some forty
/// figures compared, two would pass as changes by chance alone at two.
constexpr double kBeyondNoise = 3;

const Json kNone = Json::object();

const Json& at(const Json& j, const char* key) {
    const Json* f = j.find(key);
    return f ? *f : kNone;
}

// Exact equality is enough, as skills are written from whole numbers.
const Json* skillIn(const Json& figures, double skill) {
    for (const Json& s : at(figures, "skills").items)
        if (s.numberAt("skill") == skill) return &s;
    return nullptr;
}

std::string line(const char* name, double before, double after, double error) {
    // With no spread at all, as when a buff was never used, any difference counts as infinitely
    // many errors and an equal value as none.
    const double z = error > 0 ? (after - before) / error : (after == before ? 0 : INFINITY);
    char text[160];
    std::snprintf(text, sizeof text, "  %-20s %14.4g -> %-14.4g %s\n", name, before, after,
                  std::fabs(z) > kBeyondNoise ? "CHANGED" : "within the noise");
    return text;
}

std::string meanLine(const char* name, const Json& older, const Json& newer) {
    const Json &a = at(older, name), &b = at(newer, name);
    const double na = std::max(1.0, older.numberAt("runs")), nb = std::max(1.0, newer.numberAt("runs"));
    // The variances of the two means add up. With an sd of 10 over 100 runs on both sides the
    // error is sqrt(1 + 1) = 1.41, so the mean must move by more than 4.24 to be marked.
    const double error = std::sqrt(std::pow(a.numberAt("sd"), 2) / na + std::pow(b.numberAt("sd"), 2) / nb);
    return line(name, a.numberAt("mean"), b.numberAt("mean"), error);
}

std::string shareLine(const char* name, const Json& older, const Json& newer) {
    const double na = std::max(1.0, older.numberAt("runs")), nb = std::max(1.0, newer.numberAt("runs"));
    const double pa = at(older, name).numberAt("share"), pb = at(newer, name).numberAt("share");
    // The pooled share's spread, as two proportions are compared.
    const double p = (pa * na + pb * nb) / (na + nb);
    return line(name, pa, pb, std::sqrt(p * (1 - p) * (1 / na + 1 / nb)));
}

} // namespace

std::string compare(const Json& older, const Json& newer) {
    std::string out;
    for (const Json& skill : at(newer, "skills").items) {
        const double level = skill.numberAt("skill");
        // A skill that is only in the older report gets no lines, since the loop follows the newer
        // one.
        const Json* before = skillIn(older, level);
        char head[80];
        std::snprintf(head, sizeof head, "skill %.0f (means per run; shares of runs):\n", level);
        out += head;
        if (!before) {
            out += "  not in the earlier report\n";
            continue;
        }
        const Json &a = at(*before, "overall"), &b = at(skill, "overall");
        for (const char* m : {"distance", "minutes", "souls", "soulsPerMinute", "petActivations", "clearScreenUsed",
                              "invincibilityUsed", "doubleSoulsUsed"})
            out += meanLine(m, a, b);
        for (const char* s : {"endedByObstacle", "cutAtLimit", "revived"})
            out += shareLine(s, a, b);
    }
    return out;
}

} // namespace report
