// duskvale-save: looks into and writes save files, for testing and for support.
//   duskvale-save dump [--bits] FILE   the record as name=value lines
//   duskvale-save write FILE           a record from name=value lines on standard input
//   duskvale-save check FILE           exit status 0 when FILE holds a record, 1 and the reason if not
#include "SaveText.h"
#include "progress/FileBytes.h"
#include "progress/SaveStream.h"
#include "progress/SaveSystem.h"

#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int exitOk = 0;
constexpr int exitFailed = 1;
constexpr int exitUsage = 2;

int usage() {
    std::cerr << "usage: duskvale-save dump [--bits] FILE\n"
                 "       duskvale-save write FILE < FIELDS\n"
                 "       duskvale-save check FILE\n";
    return exitUsage;
}

int fail(const std::string& path, const std::string& reason) {
    std::cerr << "duskvale-save: " << path << ": " << reason << '\n';
    return exitFailed;
}

/// Reads the record in path; on failure says why on standard error and returns false.
bool readRecord(const std::string& path, PlayerData& record) {
    std::vector<uint8_t> bytes;
    if (const FileReadError error = readFileBytes(path, SaveSystem::maxFileBytes, bytes);
        error != FileReadError::none) {
        fail(path, describeFileReadError(error));
        return false;
    }
    if (const StreamError error = parseStream(bytes, record); error != StreamError::none) {
        fail(path, describeStreamError(error));
        return false;
    }
    return true;
}

int dump(const std::string& path, FloatForm form) {
    PlayerData record;
    if (!readRecord(path, record)) return exitFailed;
    std::cout << formatSavedFields(record, form);
    return exitOk;
}

int check(const std::string& path) {
    PlayerData record;
    if (!readRecord(path, record)) return exitFailed;
    std::cout << path << ": ok\n";
    return exitOk;
}

int write(const std::string& path) {
    const std::string text(std::istreambuf_iterator<char>(std::cin), {});
    PlayerData record;
    std::string error;
    if (!parseSavedFields(text, record, error)) return fail("<stdin>", error);
    if (const FileWriteError result = SaveSystem::writeTo(path, record); result != FileWriteError::none)
        return fail(path, describeFileWriteError(result));
    return exitOk;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "dump") return dump(std::string(args[1]), FloatForm::shortest);
    if (args.size() == 3 && args[0] == "dump" && args[1] == "--bits")
        return dump(std::string(args[2]), FloatForm::bits);
    if (args.size() == 2 && args[0] == "write") return write(std::string(args[1]));
    if (args.size() == 2 && args[0] == "check") return check(std::string(args[1]));
    return usage();
}
