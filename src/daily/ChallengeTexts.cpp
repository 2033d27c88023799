#include "daily/ChallengeTexts.h"

#include <cmath>
#include <vector>

namespace daily {

std::string GroupedNumber(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return value < 0 ? "-" + digits : digits;
}

std::string ChallengeText(int kind) {
    if (!isKind(kind)) return {};
    const std::string_view pattern = kChallengeTexts[size_t(kind)];
    const size_t mark = pattern.find('#');
    const std::string target = GroupedNumber(std::llround(kKinds[size_t(kind)].target));
    return std::string(pattern.substr(0, mark)) + target + std::string(pattern.substr(mark + 1));
}

std::string RewardText(int kind) {
    if (!isKind(kind)) return {};
    const Reward& reward = kKinds[size_t(kind)].reward;
    std::vector<std::string> parts;
    auto add = [&parts](int32_t count, const char* one, const char* many) {
        if (count > 0) parts.push_back(GroupedNumber(count) + " " + (count == 1 ? one : many));
    };
    add(reward.souls, "soul", "souls");
    add(reward.clearScreenBuffs, "clear-screen buff", "clear-screen buffs");
    add(reward.invincibilityBuffs, "invincibility buff", "invincibility buffs");
    std::string text = "Reward: ";
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : " and ") + parts[i];
    return text;
}

} // namespace daily
