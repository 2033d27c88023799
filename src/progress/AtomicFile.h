#pragma once
#include <cstdint>
#include <span>
#include <string>

/// Why replacing a file failed; one value per step of the replacement.
enum class FileWriteError : uint8_t {
    none,
    open,
    write,
    rename,
    /// What was in the file's way could not be moved aside first (see SaveSystem::SaveGame).
    keepAside,
};

/// A short English reason for error, for tools and logs.
const char* describeFileWriteError(FileWriteError error);

/// The scratch file beside path that a replacement is written to first.
std::string temporaryPathFor(const std::string& path);

/// First step of a replacement: writes bytes to the scratch file beside path, complete and closed.
/// path itself is not touched. A scratch file that could not be written whole is removed.
FileWriteError writeTemporaryFile(const std::string& path, std::span<const uint8_t> bytes);

/// Second step: moves the scratch file over path. This rename is the commit point.
FileWriteError commitTemporaryFile(const std::string& path);

/// Replaces the content of path with bytes so that, whenever the app stops, path holds either the
/// old or the new content in full.
FileWriteError replaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes);
