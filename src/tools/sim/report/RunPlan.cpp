/*
 * Turns a plan into a fixed list of seeded runs, deals that list out in slices, and carries a plan
 * with its played runs through a text file of one JSON object per line. The list depends on the
 * plan alone, so separate processes can each rebuild it and pick their own slice by position.
 * Writing goes through planLine and runLine, reading through planOf and runOf, and the keys of
 * each pair must stay in step.
 */
#include "tools/sim/report/RunPlan.h"

#include <filesystem>
#include <fstream>

namespace report {
namespace {

// The lengths of the loadout cycles. Changing one gives the same index another loadout, while the
// plan line stays the same.
constexpr int kPets = 7, kScythes = 7, kThemes = 4;

/// splitmix64's finaliser: neighbouring indices get unrelated seeds.
uint64_t mix(uint64_t z) {
    // The increment keeps an input of zero from staying zero. Every step can be undone modulo
    // 2^64, so different inputs never share a seed.
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The skill takes no part in the seed or loadout, so index 7 is the same run at every skill: pet 7
// % 7 + 1 = 1, scythe (7 + 1) % 7 + 1 = 2, theme 7 % 4 + 1 = 4.
PlannedRun plannedRun(const Plan& plan, int skill, int index) {
    // Pets and themes cycle with the index; the scythe steps on once a week of pets, so that every
    // pairing of pet and scythe comes up within 49 runs.
    return {skill,
            index,
            mix(plan.firstSeed + uint64_t(index)),
            index % kPets + 1,
            (index + index / kPets) % kScythes + 1,
            index % kThemes + 1};
}

Json intsJson(const std::vector<int>& values) {
    Json out = Json::array();
    for (const int v : values)
        out.push(v);
    return out;
}

int intAt(const Json& j, const char* key) { return int(j.numberAt(key)); }

// Reads only the text form that planLine and runLine write; a missing field or a plain number
// gives 0.
uint64_t seedAt(const Json& j, const char* key) {
    const Json* field = j.find(key);
    return field && field->type == Json::Type::String ? std::stoull(field->text) : 0;
}

} // namespace

std::vector<PlannedRun> plannedRuns(const Plan& plan) {
    std::vector<PlannedRun> runs;
    for (const int skill : plan.skills)
        for (int i = 0; i < plan.runs; ++i)
            runs.push_back(plannedRun(plan, skill, i));
    return runs;
}

// Both numbers must be at least 1. Of ten runs, slice 2 of 4 takes positions 1, 5 and 9; slices 1
// to 4 together hold each run exactly once, as merging requires.
std::vector<PlannedRun> sliceOf(const std::vector<PlannedRun>& runs, int shard, int shards) {
    std::vector<PlannedRun> slice;
    for (size_t i = size_t(shard - 1); i < runs.size(); i += size_t(shards))
        slice.push_back(runs[i]);
    return slice;
}

// A field added to Plan has to be written here and read in planOf, or slices that differ in it
// would compare as equal when merged.
std::string planLine(const Plan& plan) {
    Json p = Json::object();
    // Seeds as text: a double would lose the low bits of a 64-bit seed.
    p.add("firstSeed", std::to_string(plan.firstSeed))
        .add("runs", plan.runs)
        .add("skills", intsJson(plan.skills))
        .add("revive", plan.revive)
        .add("buffs", plan.buffs)
        .add("limitSeconds", plan.limitSeconds);
    return write(Json::object().add("plan", p));
}

std::optional<Plan> planOf(const Json& line) {
    const Json* p = line.find("plan");
    if (!p) return std::nullopt;
    Plan plan;
    plan.firstSeed = seedAt(*p, "firstSeed");
    plan.runs = intAt(*p, "runs");
    if (const Json* skills = p->find("skills"))
        for (const Json& s : skills->items)
            plan.skills.push_back(int(s.number));
    const Json* revive = p->find("revive");
    plan.revive = revive && revive->boolean;
    plan.buffs = intAt(*p, "buffs");
    plan.limitSeconds = intAt(*p, "limitSeconds");
    return plan;
}

std::string runLine(const PlayedRun& run) {
    const PlannedRun& p = run.planned;
    Json head = Json::object();
    head.add("skill", p.skill)
        .add("index", p.index)
        .add("seed", std::to_string(p.seed))
        .add("pet", p.pet)
        .add("scythe", p.scythe)
        .add("theme", p.theme)
        .add("cut", run.cut);
    // The record as the runner prints it for a run, so that one reader serves both.
    std::string line = write(head);
    // Drops the closing brace of the head so that the record, already JSON text, can go in as its
    // last field; the brace added below closes the line again.
    line.pop_back();
    return line + ",\"record\":" + sim::runJson(run.record) + "}";
}

std::optional<PlayedRun> runOf(const Json& line) {
    const Json* r = line.find("record");
    if (!r) return std::nullopt;
    PlayedRun run;
    run.planned = {intAt(line, "skill"), intAt(line, "index"),  seedAt(line, "seed"),
                   intAt(line, "pet"),   intAt(line, "scythe"), intAt(line, "theme")};
    const Json* cut = line.find("cut");
    run.cut = cut && cut->boolean;
    sim::RunRecord& rec = run.record;
    // Stands in for a missing group, and must outlive the references that the lambda below
    // returns.
    const Json none = Json::object();
    const auto part = [&](const char* key) -> const Json& {
        const Json* j = r->find(key);
        return j ? *j : none;
    };
    rec.number = run.planned.index + 1;
    rec.seconds = r->numberAt("seconds");
    rec.distance = float(r->numberAt("distance"));
    rec.score = intAt(*r, "score");
    rec.ordinarySouls = intAt(part("souls"), "ordinary");
    rec.armouredSouls = intAt(part("souls"), "armoured");
    rec.moneySouls = intAt(part("souls"), "money");
    rec.swindlerSouls = intAt(part("souls"), "swindler");
    rec.pickups = intAt(*r, "pickups");
    rec.obstaclesHit = intAt(part("hazardsHit"), "obstacles");
    rec.jestersHit = intAt(part("hazardsHit"), "jesters");
    rec.clocksHit = intAt(part("hazardsHit"), "clocks");
    rec.hazardsBroken = intAt(*r, "hazardsBroken");
    rec.petActivations = intAt(*r, "petActivations");
    rec.clearScreenUsed = intAt(part("buffsUsed"), "clearScreen");
    rec.invincibilityUsed = intAt(part("buffsUsed"), "invincibility");
    rec.doubleSoulsUsed = intAt(part("buffsUsed"), "doubleSouls");
    rec.revived = part("revived").boolean;
    rec.killedByObstacle = part("death").text == "obstacle";
    return run;
}

std::optional<std::string> readSlice(const std::string& dir, Slice& into) {
    const std::string path = (std::filesystem::path(dir) / kRunsFile).string();
    std::ifstream in(path);
    if (!in) return "cannot read " + path;
    std::string text;
    std::getline(in, text);
    const auto head = parse(text);
    const auto plan = head ? planOf(*head) : std::nullopt;
    if (!plan) return path + " does not begin with the plan of its runs";
    into.plan = *plan;
    into.runs.clear();
    for (int number = 2; std::getline(in, text); ++number) {
        const auto line = parse(text);
        const auto run = line ? runOf(*line) : std::nullopt;
        if (!run) return path + ":" + std::to_string(number) + ": not a run";
        into.runs.push_back(*run);
    }
    return std::nullopt;
}

bool writeSlice(const std::string& dir, const Plan& plan, const std::vector<PlayedRun>& runs) {
    std::error_code error;
    // A failure here is not checked by itself: the file then cannot be opened, and the flush at
    // the end reports it.
    std::filesystem::create_directories(dir, error);
    std::ofstream out(std::filesystem::path(dir) / kRunsFile);
    out << planLine(plan) << "\n";
    for (const PlayedRun& run : runs)
        out << runLine(run) << "\n";
    return bool(out.flush());
}

} // namespace report
