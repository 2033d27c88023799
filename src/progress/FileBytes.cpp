/*
 * Reads a whole file into memory under a size cap, copying it in chunks of 4096 bytes and handing
 * back an empty vector with the reason when a step fails.
 */
#include "progress/FileBytes.h"

#include <cerrno>
#include <cstdio>

const char* describeFileReadError(FileReadError error) {
    switch (error) {
    case FileReadError::none:
        return "read";
    case FileReadError::missing:
        return "no such file";
    case FileReadError::open:
        return "cannot open the file";
    case FileReadError::read:
        return "cannot read the file";
    case FileReadError::tooLarge:
        return "the file is too large";
    }
    return "unknown error";
}

namespace {

FileReadError readAll(std::FILE* file, std::size_t maxBytes, std::vector<uint8_t>& out) {
    uint8_t chunk[4096];
    for (;;) {
        const std::size_t count = std::fread(chunk, 1, sizeof chunk, file);
        // out starts empty and never grows past maxBytes, so the subtraction cannot wrap. With
        // maxBytes 5000, a full first chunk leaves 904, and a second chunk of 905 is refused.
        if (count > maxBytes - out.size()) return FileReadError::tooLarge;
        out.insert(out.end(), chunk, chunk + count);
        // A short count means end or error, and only ferror tells which; a file of exactly 4096
        // bytes takes a second read of 0.
        if (count < sizeof chunk) return std::ferror(file) ? FileReadError::read : FileReadError::none;
    }
}

} // namespace

FileReadError readFileBytes(const std::string& path, std::size_t maxBytes, std::vector<uint8_t>& out) {
    out.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return errno == ENOENT || errno == ENOTDIR ? FileReadError::missing : FileReadError::open;
    std::setvbuf(file, nullptr, _IONBF, 0);
    const FileReadError error = readAll(file, maxBytes, out);
    std::fclose(file);
    if (error != FileReadError::none) out.clear();
    return error;
}
