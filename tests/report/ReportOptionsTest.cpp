// The report's options as the headless runner reads them.
#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

// Returns the reason for a refusal, or nothing when the arguments were accepted; what the parser
// does not know is put in rest.
std::optional<std::string> parsed(const std::vector<std::string>& args, app::Options& options,
                                  std::vector<std::string>& rest) {
    return app::parseOptions(args, options, rest);
}

TEST(ReportOptions, RefusesMalformedSkillsAndShards) {
    // Each pair breaks one rule: skills lie from 1 to 10 with no empty entry in the list, a shard
    // is k/n in numbers with k from 1 to n, and there is at least one job.
    const std::vector<std::vector<std::string>> bad = {
        {"--skill", "0"},   {"--skill", "11"}, {"--skill", "1,,3"}, {"--skill", "2,"}, {"--shard", "0/3"},
        {"--shard", "4/3"}, {"--shard", "3"},  {"--shard", "a/b"},  {"--jobs", "0"},
    };
    for (const auto& args : bad) {
        // Fresh for every case, so that nothing set by one refused line reaches the next.
        app::Options options;
        std::vector<std::string> rest;
        EXPECT_TRUE(parsed(args, options, rest).has_value()) << args[0] << " " << args[1];
    }
}

TEST(ReportOptions, ReadsSkillsShardAndEveryDirectoryToMerge) {
    app::Options options;
    std::vector<std::string> rest;
    // The merge list has no fixed length: it takes a, b and c and stops at the next word that
    // starts an option.
    ASSERT_FALSE(parsed({"--skill", "1,4,10", "--shard", "2/5", "--merge", "a", "b", "c", "--report", "out", "--x"},
                        options, rest));
    EXPECT_EQ(options.bot.skills, (std::vector<int>{1, 4, 10}));
    EXPECT_EQ(options.report.shard, 2);
    EXPECT_EQ(options.report.shards, 5);
    EXPECT_EQ(options.report.merge, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(options.report.dir, "out");
    // An unknown option is still left for the program to refuse.
    EXPECT_EQ(rest, (std::vector<std::string>{"--x"}));
}

} // namespace
