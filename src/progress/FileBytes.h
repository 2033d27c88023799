#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Why a file could not be read.
enum class FileReadError : uint8_t {
    none,
    missing,
    notRegular,
    open,
    read,
    tooLarge,
};

/// A short English reason for error, for tools and logs.
const char* describeFileReadError(FileReadError error);

/// Replaces out with the whole content of the file at path. A file longer than maxBytes is refused
/// without reading it all, so a stray huge file cannot exhaust memory; anything but a regular file
/// (a directory, a named pipe, a device) is refused without waiting on it.
FileReadError readFileBytes(const std::string& path, std::size_t maxBytes, std::vector<uint8_t>& out);
