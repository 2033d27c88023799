/*
 * Builds the daily panel's sentences from the kinds table, so the numbers shown are the ones the
 * rules use. Both texts check the kind before indexing and format their counts through
 * GroupedNumber.
 */
#include "daily/ChallengeTexts.h"

#include <cmath>

namespace daily {

std::string GroupedNumber(long long value) {
    const std::string digits = std::to_string(value);
    const size_t first = value < 0 ? 1 : 0;
    std::string grouped = digits.substr(0, first);
    for (size_t i = first; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: 750000 gets one at i = 3,
        // giving 750,000. Starting at first keeps a minus sign from being followed by a comma.
        if (i > first && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

std::string ChallengeText(int kind) {
    if (!isKind(kind)) return {};
    const std::string_view pattern = kChallengeTexts[size_t(kind)];
    // Every pattern needs its '#': without one, mark + 1 wraps to 0 and the whole pattern is
    // appended twice.
    const size_t mark = pattern.find('#');
    const std::string target = GroupedNumber(std::llround(kKinds[size_t(kind)].target));
    std::string text(pattern.substr(0, mark));
    text += target;
    text += pattern.substr(mark + 1);
    return text;
}

std::string RewardText(int kind) {
    if (!isKind(kind)) return {};
    const Reward& reward = kKinds[size_t(kind)].reward;
    std::string text = "Reward: ";
    bool first = true;
    auto add = [&](int32_t count, const char* one, const char* many) {
        if (count <= 0) return;
        if (!first) text += " and ";
        first = false;
        text += GroupedNumber(count);
        text += ' ';
        text += count == 1 ? one : many;
    };
    add(reward.souls, "soul", "souls");
    add(reward.clearScreenBuffs, "clear-screen buff", "clear-screen buffs");
    add(reward.invincibilityBuffs, "invincibility buff", "invincibility buffs");
    return text;
}

} // namespace daily
