#pragma once
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace engine::test {

/// One frame of the headless runner, in real seconds.
inline constexpr double Frame = 1.0 / 60.0;

/// Names a parameterised test after its case's name field.
struct CaseName {
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
        return tested.param.name;
    }
};

/// Calls sdk.update once per frame for the given real seconds.
template <typename Sdk> void runFor(Sdk& sdk, double seconds) {
    for (int frame = 0; frame < int(seconds * 60.0 + 0.5); ++frame)
        sdk.update(Frame);
}

/// A fresh data directory, removed with everything in it when the test ends.
class TempDataDir {
public:
    TempDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "duskvale-sdk-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace engine::test
