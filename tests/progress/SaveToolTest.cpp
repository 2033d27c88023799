/*
 * Runs the save tool as a separate process and judges it by its exit status, its output and the
 * files it leaves. Each call to run passes the arguments through the shell, feeds the given text
 * as standard input and collects both outputs. The dump tests form a loop: a record is written,
 * dumped as name=value text, fed back to the write command and compared with the start. Status 0
 * means success, 1 a bad file or bad input, and 2 a wrong command line.
 */
#include "ProgressTestSupport.h"
#include "progress/SaveStream.h"
#include "progress/SaveSystem.h"

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

struct ToolRun {
    // Stays -1 when the tool did not exit by itself, for example when a signal ended it, so a
    // crash cannot match any of the expected statuses 0, 1 and 2.
    int status = -1;
    std::string out;
    std::string err;
};

class SaveToolTest : public ::testing::Test {
protected:
    TemporaryDataDirectory directory;
    const std::string file = directory.file("game.final1");

    // arguments goes into the command unquoted so that it can hold several words. Callers put
    // single quotes around paths themselves, which rules out paths that contain a single quote.
    ToolRun run(const std::string& arguments, const std::string& input = "") {
        const std::string in = directory.file("stdin.txt");
        const std::string out = directory.file("stdout.txt");
        const std::string err = directory.file("stderr.txt");
        // The file is written even for empty input, so a tool that reads standard input meets its
        // end at once and does not wait for a terminal.
        writeBytes(in, std::vector<uint8_t>(input.begin(), input.end()));
        const std::string command =
            "'" DUSKVALE_SAVE_TOOL "' " + arguments + " <'" + in + "' >'" + out + "' 2>'" + err + "'";
        // system returns a wait status, not the exit code, so it has to go through WIFEXITED and
        // WEXITSTATUS before use.
        const int raw = std::system(command.c_str());
        // The outputs are copied into strings here because the next call to run overwrites the
        // same three files.
        const std::vector<uint8_t> outBytes = readBytes(out);
        const std::vector<uint8_t> errBytes = readBytes(err);
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, std::string(outBytes.begin(), outBytes.end()),
                std::string(errBytes.begin(), errBytes.end())};
    }
};

TEST_F(SaveToolTest, BitsDumpWritesBackEveryValueExactly) {
    ASSERT_EQ(SaveSystem::writeTo(file, distinctRecord()), FileWriteError::none);
    const ToolRun dump = run("dump --bits '" + file + "'");
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_NE(dump.out.find("initialLogIn=0x4049000F\n"), std::string::npos);
    const std::string copy = directory.file("copy");
    const ToolRun write = run("write '" + copy + "'", dump.out);
    ASSERT_EQ(write.status, 0) << write.err;
    // Comparing whole files also covers floats that decimal text cannot carry, since --bits prints
    // a float as its bit pattern.
    EXPECT_EQ(readBytes(copy), readBytes(file));
}

TEST_F(SaveToolTest, ShortestDumpWritesBackEveryNumber) {
    PlayerData record = distinctRecord();
    // NaN payloads need --bits; the other values all come back from their shortest decimals.
    record.record = 0.1f;
    // 0x7F7FFFFF is the largest finite float, a hard case for a decimal that must read back to the
    // same bits.
    record.dailyChallengeProgress = std::bit_cast<float>(0x7F7FFFFFu);
    ASSERT_EQ(SaveSystem::writeTo(file, record), FileWriteError::none);
    const ToolRun dump = run("dump '" + file + "'");
    ASSERT_EQ(dump.status, 0) << dump.err;
    // The first four lines take 18 + 11 + 10 + 11 = 50 characters. They show an int, both bool
    // values and a float, in file order.
    EXPECT_EQ(dump.out.substr(0, 50), "coins=-2147483648\nmusic=true\nsfx=false\nrecord=0.1\n");
    // Negative zero equals zero in a comparison, so the sign has to show in the text to survive
    // the trip.
    EXPECT_NE(dump.out.find("grave1TotDis=-0\n"), std::string::npos);
    const std::string copy = directory.file("copy");
    ASSERT_EQ(run("write '" + copy + "'", dump.out).status, 0);
    const std::optional<PlayerData> back = readStream(readBytes(copy));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(savedBits(*back), savedBits(record));
}

TEST_F(SaveToolTest, WriteTakesCommentsAndLeavesUnnamedFieldsZero) {
    const ToolRun write =
        run("write '" + file + "'", "# a new player\n\n  coins = 35 \r\nmusic=true\nrecord=0x3F800000\n");
    ASSERT_EQ(write.status, 0) << write.err;
    PlayerData expected;
    expected.coins = 35;
    expected.music = true;
    expected.record = 1.0f;
    const std::optional<PlayerData> back = readStream(readBytes(file));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(savedBits(*back), savedBits(expected));
}

TEST_F(SaveToolTest, BadInputNamesTheLineAndWritesNothing) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"coins=1\nnosuch=2\n", "line 2: unknown field 'nosuch'"},
        {"coins=1\n\n# again\ncoins=2\n", "line 4: 'coins' was already given on line 1"},
        {"coins=12abc\n", "line 1: '12abc' is not a valid int value for 'coins'"},
        {"coins=2147483648\n", "line 1: '2147483648' is not a valid int"},
        {"music=yes\n", "line 1: 'yes' is not a valid bool value for 'music'"},
        {"record=0x3F80000\n", "line 1: '0x3F80000' is not a valid float"},
        {"record=1e39\n", "line 1: '1e39' is not a valid float"},
        {"record=\n", "line 1: '' is not a valid float"},
        {"signIn true\n", "line 1: expected name=value"},
    };
    for (const auto& [input, message] : cases) {
        const ToolRun write = run("write '" + file + "'", input);
        EXPECT_EQ(write.status, 1) << input;
        EXPECT_NE(write.err.find(message), std::string::npos) << input << " gave: " << write.err;
        // Some inputs begin with a valid line, so this shows that the whole text is checked before
        // a file is created.
        EXPECT_FALSE(std::filesystem::exists(file)) << input;
    }
}

TEST_F(SaveToolTest, CheckSaysWhyAFileHoldsNoRecord) {
    ASSERT_EQ(SaveSystem::writeTo(file, distinctRecord()), FileWriteError::none);
    EXPECT_EQ(run("check '" + file + "'").status, 0);

    StreamBuilder other = StreamBuilder::of(PlayerData{});
    other.className = "Settings";
    writeBytes(file, other.build());
    const ToolRun wrong = run("check '" + file + "'");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.err.find("not a PlayerData"), std::string::npos) << wrong.err;

    const ToolRun missing = run("dump '" + directory.file("none") + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no such file"), std::string::npos) << missing.err;
    // A failed dump must leave standard output empty, so that its output cannot be taken for a
    // record and fed to write.
    EXPECT_TRUE(missing.out.empty());
}

TEST_F(SaveToolTest, UsageErrorsExitWithTwo) {
    // Covers a missing command, a missing path, an unknown option, a surplus argument and an
    // unknown command.
    for (const std::string arguments : {"", "dump", "dump --hex x", "write", "check a b", "frob x"}) {
        const ToolRun bad = run(arguments);
        EXPECT_EQ(bad.status, 2) << arguments;
        EXPECT_NE(bad.err.find("usage:"), std::string::npos) << arguments;
    }
}

} // namespace
