#pragma once
#include "platform/Log.h"
#include "platform/Storage.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

/// A throw-away persistent data directory, current from its making until it goes, so that a benchmark
/// never touches a player's save and leaves nothing behind.
class BenchDirectory {
public:
    BenchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "duskvale-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        engine::Storage::setPersistentDataPath(path_);
    }
    ~BenchDirectory() {
        engine::Log::clear();
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchDirectory(const BenchDirectory&) = delete;
    BenchDirectory& operator=(const BenchDirectory&) = delete;

private:
    std::string path_;
};
