/*
 * Keeps the data directory and whether it was set in function-local statics, built on first use.
 */
#include "platform/Storage.h"

#include <filesystem>

namespace engine {
namespace {
std::string& dataPath() {
    static std::string path = ".";
    return path;
}

bool& dataPathSet() {
    static bool set = false;
    return set;
}
} // namespace

const std::string& Storage::persistentDataPath() { return dataPath(); }

bool Storage::isSet() { return dataPathSet(); }

void Storage::setPersistentDataPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::error_code ignored;
    // A failure is ignored and the path is kept all the same. Trailing slashes are gone by now:
    // "data//" became "data", while "/" stays.
    std::filesystem::create_directories(path, ignored);
    dataPath() = std::move(path);
    dataPathSet() = true;
}

} // namespace engine
