#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

/// A file opened for reading, and only if it is a regular file. The open never waits: a named pipe
/// with no writer would otherwise hold the caller for ever, so it is refused at once, like a
/// directory or a device.
class RegularFile {
public:
    /// What opening found at the path.
    enum class Opened : uint8_t {
        yes,
        missing,
        notRegular,
        failed,
    };

    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    /// Whether the file is open for reading, or why not.
    Opened opened() const { return opened_; }

    /// Reads into buffer: the number of bytes read, 0 at the end of the file, nothing on an error.
    std::optional<std::size_t> read(std::span<uint8_t> buffer);

private:
    int descriptor_ = -1;
    Opened opened_ = Opened::failed;
};

} // namespace engine
