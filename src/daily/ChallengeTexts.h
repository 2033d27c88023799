#pragma once
#include "daily/ChallengeKinds.h"

#include <array>
#include <string>
#include <string_view>

namespace daily {

/// What each kind asks of the player, by kind number, with '#' where its target goes: the target is
/// written once, in the kinds table, and filled in here.
inline constexpr std::array<std::string_view, kKindCount> kChallengeTexts{{
    "Use your pet's ability # times in one run",
    "Use your pet's ability # times",
    "Travel # in one run",
    "Travel # in total",
    "Gather # souls in one run; every buff you use counts as one",
    "Gather # souls in total",
    "Collect # special souls",
    "Collect # special souls in one run; every buff you use counts as one",
    "Harvest # plant on the farm",
    "Harvest # plants on the farm",
    "Use # buff",
    "Use # buffs",
    "Plant # special souls on the farm",
}};

/// The challenge's text with its target, as the hub's panel shows it ("Travel 200,000 in one run");
/// empty for a number that names no kind.
std::string ChallengeText(int kind);

/// What the challenge pays, as the panel shows it ("Reward: 200 souls and 1 invincibility buff");
/// empty for a number that names no kind.
std::string RewardText(int kind);

/// A whole number with its thousands set apart by commas ("750,000").
std::string GroupedNumber(long long value);

} // namespace daily
