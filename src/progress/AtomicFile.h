#pragma once
#include "platform/FileOps.h"

#include <cstdint>
#include <span>
#include <string>

/// Why replacing a file failed; one value per step of the replacement.
enum class FileWriteError : uint8_t {
    none,
    open,
    write,
    rename,
    syncFolder,
    /// What was in the file's way could not be moved aside first (see SaveSystem::SaveGame).
    keepAside,
};

/// A short English reason for error, for tools and logs.
const char* describeFileWriteError(FileWriteError error);

/// How a replacement went: the step that failed and what the file system said.
struct FileWriteResult {
    FileWriteError step = FileWriteError::none;
    engine::FileError cause = engine::FileError::none;

    bool ok() const { return step == FileWriteError::none; }
};

/// The prefix of every scratch file beside path: "<path>.tmp.", followed by "<process id>.<number>".
std::string scratchPrefixFor(const std::string& path);

/// Replaces the content of path with bytes, durably: a new scratch file beside it, created under a name
/// no one else uses (never through a link put there), is written, flushed to the disk, closed and
/// renamed over path, and then the directory is flushed. Whenever the app or the power stops, path
/// holds the old or the new content in full. A scratch file that was not renamed is removed.
FileWriteResult replaceFileDurably(engine::FileOps& ops, const std::string& path, std::span<const uint8_t> bytes);

/// The same on the device's own file system.
FileWriteError replaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

/// Removes the scratch files beside path that processes no longer running left behind (killed between
/// creating and renaming one). Only plain files of the scratch pattern with a dead process's id go.
void removeStaleScratchFiles(engine::FileOps& ops, const std::string& path);
