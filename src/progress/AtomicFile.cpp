#include "progress/AtomicFile.h"

#include <atomic>
#include <charconv>
#include <string_view>

using engine::FileError;
using engine::FileOps;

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
    case FileWriteError::syncFolder:
        return "cannot flush the folder to the disk";
    case FileWriteError::keepAside:
        return "cannot move the file in the way aside";
    }
    return "unknown error";
}

std::string scratchPrefixFor(const std::string& path) { return path + ".tmp."; }

namespace {

/// Numbers the scratch files of this process, so that two writers in it never pick the same name.
std::atomic<unsigned> scratchCount{0};

/// Names that something else already holds are passed over; this many in a row is no accident.
constexpr int kNameAttempts = 16;

FileError createScratch(FileOps& ops, const std::string& path, std::string& scratch, FileOps::Handle& handle) {
    const std::string prefix = scratchPrefixFor(path) + std::to_string(ops.processId()) + ".";
    FileError error = FileError::exists;
    for (int attempt = 0; attempt < kNameAttempts && error == FileError::exists; ++attempt) {
        scratch = prefix + std::to_string(scratchCount.fetch_add(1, std::memory_order_relaxed));
        error = ops.createNew(scratch, handle);
    }
    return error;
}

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

/// The process id in a scratch file's name "<prefix><id>.<number>", or 0 when it is not one.
long scratchOwner(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return 0;
    name.remove_prefix(prefix.size());
    long id = 0;
    const auto [idEnd, idError] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (idError != std::errc{} || idEnd == name.data() || *idEnd != '.') return 0;
    const std::string_view number(idEnd + 1, std::size_t(name.data() + name.size() - idEnd - 1));
    unsigned n = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
    return error == std::errc{} && !number.empty() && end == number.data() + number.size() ? id : 0;
}

} // namespace

FileWriteResult replaceFileDurably(FileOps& ops, const std::string& path, std::span<const uint8_t> bytes) {
    std::string scratch;
    FileOps::Handle handle = -1;
    if (const FileError error = createScratch(ops, path, scratch, handle); error != FileError::none)
        return {FileWriteError::open, error};
    FileError error = ops.write(handle, bytes);
    // The data must be on the disk before the rename is: a rename that got there first would leave an
    // empty or short file after a power cut.
    if (error == FileError::none) error = ops.sync(handle);
    const FileError closed = ops.close(handle);
    if (error == FileError::none) error = closed;
    if (error != FileError::none) {
        ops.remove(scratch);
        return {FileWriteError::write, error};
    }
    if (const FileError moved = ops.rename(scratch, path); moved != FileError::none) {
        ops.remove(scratch);
        return {FileWriteError::rename, moved};
    }
    if (const FileError synced = ops.syncDirectory(directoryOf(path)); synced != FileError::none)
        return {FileWriteError::syncFolder, synced};
    return {};
}

FileWriteError replaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    return replaceFileDurably(engine::systemFileOps(), path, bytes).step;
}

void removeStaleScratchFiles(FileOps& ops, const std::string& path) {
    const std::string directory = directoryOf(path);
    const std::string prefix = scratchPrefixFor(path.substr(path.rfind('/') + 1));
    const long self = ops.processId();
    for (const std::string& name : ops.plainFilesIn(directory)) {
        const long owner = scratchOwner(name, prefix);
        if (owner > 0 && owner != self && !ops.processRunning(owner)) ops.remove(directory + "/" + name);
    }
}
