// The autopilot's options as the headless runner reads them.
#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::vector<std::string> args;
    bool valid;
};

TEST(BotOptions, ReadsTheAutopilotsOptionsAndRefusesBadValues) {
    // The rows sit on the edges of the ranges: pet 7 is accepted and 8 refused, 0 buffs accepted
    // and -1 refused. The last row leaves out the value.
    const Case cases[] = {
        {{"--bot", "--runs", "3", "--revive", "no", "--json", "--pet", "7", "--buffs", "0"}, true},
        {{"--runs", "0"}, false},
        {{"--revive", "maybe"}, false},
        {{"--pet", "8"}, false},
        {{"--buffs", "-1"}, false},
        {{"--runs"}, false},
    };
    for (const Case& c : cases) {
        app::Options options;
        std::vector<std::string> rest;
        // The parser returns an empty optional on success, so holding a value means the arguments
        // were refused.
        EXPECT_EQ(!app::parseOptions(c.args, options, rest).has_value(), c.valid) << c.args.front();
        EXPECT_TRUE(rest.empty()) << c.args.front();
    }
    app::Options options;
    std::vector<std::string> rest;
    // Parses the accepted row again into fresh options to check the values themselves.
    ASSERT_FALSE(app::parseOptions(cases[0].args, options, rest));
    EXPECT_TRUE(options.bot.enabled && options.bot.json);
    EXPECT_EQ(options.bot.runs, 3);
    EXPECT_FALSE(options.bot.revive);
    EXPECT_EQ(options.bot.pet, 7);
    EXPECT_EQ(options.bot.buffs, 0);
}

} // namespace
