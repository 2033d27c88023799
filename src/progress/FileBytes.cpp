/*
 * Reads a regular file in chunks of up to 4096 bytes into the caller's vector, under a size limit.
 * readFileBytes empties the vector, turns the outcome of opening into a FileReadError, and only
 * then lets readAll append chunks until a read yields zero bytes.
 */
#include "progress/FileBytes.h"

#include "platform/RegularFile.h"

#include <array>

const char* describeFileReadError(FileReadError error) {
    switch (error) {
    case FileReadError::none:
        return "read";
    case FileReadError::missing:
        return "no such file";
    case FileReadError::notRegular:
        return "not a regular file";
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

FileReadError openError(engine::RegularFile::Opened opened) {
    switch (opened) {
    case engine::RegularFile::Opened::yes:
        return FileReadError::none;
    case engine::RegularFile::Opened::missing:
        return FileReadError::missing;
    case engine::RegularFile::Opened::notRegular:
        return FileReadError::notRegular;
    case engine::RegularFile::Opened::failed:
        break;
    }
    return FileReadError::open;
}

FileReadError readAll(engine::RegularFile& file, std::size_t maxBytes, std::vector<uint8_t>& out) {
    std::array<uint8_t, 4096> chunk;
    for (;;) {
        const std::optional<std::size_t> count = file.read(chunk);
        if (!count) return FileReadError::read;
        if (*count == 0) return FileReadError::none;
        // out never grows past maxBytes, so the subtraction cannot wrap. With maxBytes 5000, a
        // first chunk of 4096 leaves room for 904: a second chunk of 904 is taken, one of 905 is
        // refused.
        if (*count > maxBytes - out.size()) return FileReadError::tooLarge;
        out.insert(out.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(*count));
    }
}

} // namespace

FileReadError readFileBytes(const std::string& path, std::size_t maxBytes, std::vector<uint8_t>& out) {
    out.clear();
    engine::RegularFile file(path);
    if (const FileReadError error = openError(file.opened()); error != FileReadError::none) return error;
    const FileReadError error = readAll(file, maxBytes, out);
    // A failure after the first chunks would otherwise hand the caller the beginning of a file.
    if (error != FileReadError::none) out.clear();
    return error;
}
