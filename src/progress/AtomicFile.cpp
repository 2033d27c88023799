#include "progress/AtomicFile.h"

#include <cstdio>

// There is deliberately no fsync. The hub rewrites the save file on every physics step, fifty times a
// second; syncing each time would cost milliseconds and wear the flash. The rename still commits: an app
// that is killed at any moment leaves the old or the new complete file. Only a power cut can lose the
// newest saves, and a file that comes back short from one is refused by the reader like any damaged file.

const char* describeFileWriteError(FileWriteError error) {
    switch (error) {
    case FileWriteError::none:
        return "written";
    case FileWriteError::open:
        return "cannot create the temporary file";
    case FileWriteError::write:
        return "cannot write the temporary file";
    case FileWriteError::rename:
        return "cannot move the temporary file over the file";
    case FileWriteError::keepAside:
        return "cannot move the file in the way aside";
    }
    return "unknown error";
}

std::string temporaryPathFor(const std::string& path) { return path + ".tmp"; }

FileWriteError writeTemporaryFile(const std::string& path, std::span<const uint8_t> bytes) {
    const std::string temporary = temporaryPathFor(path);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return FileWriteError::open;
    // Unbuffered: the whole stream goes out in one write, with no buffer to allocate.
    std::setvbuf(file, nullptr, _IONBF, 0);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return FileWriteError::none;
    std::remove(temporary.c_str());
    return FileWriteError::write;
}

FileWriteError commitTemporaryFile(const std::string& path) {
    if (std::rename(temporaryPathFor(path).c_str(), path.c_str()) == 0) return FileWriteError::none;
    return FileWriteError::rename;
}

FileWriteError replaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    if (const FileWriteError error = writeTemporaryFile(path, bytes); error != FileWriteError::none) return error;
    return commitTemporaryFile(path);
}
