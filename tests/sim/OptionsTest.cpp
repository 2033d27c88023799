// The command line both programs share: what it reads, and the README that lists it as its help prints it.
#include "app/Options.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The first fenced block after the heading, or empty.
std::string blockAfter(const std::string& text, const std::string& heading) {
    // The heading is matched as plain text anywhere, and only a fence directly followed by a
    // newline counts. The + 4 steps over the three backticks and that newline, so the result
    // starts at the block's first line and keeps the newline of its last.
    const std::size_t at = text.find(heading);
    if (at == std::string::npos) return {};
    const std::size_t open = text.find("```\n", at);
    if (open == std::string::npos) return {};
    const std::size_t close = text.find("```\n", open + 4);
    return close == std::string::npos ? std::string() : text.substr(open + 4, close - open - 4);
}

/// The help without the indent every line of it starts with.
std::string unindented(const std::string& help) {
    std::istringstream lines(help);
    std::string out;
    // getline drops each newline and the loop puts one back, so the result ends in a newline just
    // as the README block does. A line without the indent is kept whole.
    for (std::string line; std::getline(lines, line);)
        out += line.substr(line.starts_with("  ") ? 2 : 0) + "\n";
    return out;
}

TEST(OptionsHelp, TheReadmeListsTheOptionsAsTheHelpPrintsThem) {
    std::ifstream readme(DUSKVALE_README);
    ASSERT_TRUE(readme) << DUSKVALE_README;
    // The extra brackets round the first iterator keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(readme)), std::istreambuf_iterator<char>());
    EXPECT_EQ(blockAfter(text, "## The headless runner"), unindented(app::optionsHelp()));
}

TEST(Options, ReadsTheSharedOptionsAndRefusesBadValues) {
    app::Options options;
    std::vector<std::string> rest;
    // A result without a value means success; a refusal carries one.
    ASSERT_FALSE(app::parseOptions({"--data-dir", "d", "--seed", "7", "--day", "31", "--start-scene", "2", "--window",
                                    "--script", "-", "--max-seconds", "1.5", "--tutorial-done"},
                                   options, rest));
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.day, 31);
    EXPECT_EQ(options.startScene, 2);
    EXPECT_EQ(options.scriptPath, "-");
    EXPECT_DOUBLE_EQ(options.maxSeconds, 1.5);
    EXPECT_TRUE(options.tutorialDone);
    EXPECT_EQ(rest, std::vector<std::string>{"--window"}) << "what it does not know goes on to the program";

    // 0 and 32 lie just outside the days, and 3 just past the scene 2 accepted above. The last
    // case lacks its value.
    const std::vector<std::string> refused[] = {{"--seed", "x"},        {"--day", "0"},          {"--day", "32"},
                                                {"--start-scene", "3"}, {"--max-seconds", "-1"}, {"--data-dir"}};
    for (const auto& args : refused) {
        app::Options fresh;
        EXPECT_TRUE(app::parseOptions(args, fresh, rest).has_value()) << args.front();
    }
}

} // namespace
