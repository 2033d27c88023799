#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Why a file operation failed, in the terms a player can be told.
enum class FileError : uint8_t {
    none,
    exists,   ///< something (a file, a link) is already there
    noSpace,  ///< the disk or the quota is full
    readOnly, ///< the place may not be written (permissions, a read-only disk)
    missing,  ///< the directory is gone, or a file stands where a directory should
    other,
};

/// A short English phrase for error, to follow "Progress cannot be saved: ".
const char* describeFileError(FileError error);

/// The file system's operations that a durable replacement of a file is made of. The game calls them
/// through this interface so that tests can stand in for the disk and see their order.
class FileOps {
public:
    using Handle = int;

    virtual ~FileOps() = default;
    /// Creates a file for writing only when nothing at all, not even a link, is at path.
    virtual FileError createNew(const std::string& path, Handle& handle) = 0;
    /// Writes all of bytes to the file.
    virtual FileError write(Handle handle, std::span<const uint8_t> bytes) = 0;
    /// Returns once what was written to the file is on the disk.
    virtual FileError sync(Handle handle) = 0;
    virtual FileError close(Handle handle) = 0;
    /// Puts from in the place of to in one step.
    virtual FileError rename(const std::string& from, const std::string& to) = 0;
    /// Removes the name path (a link itself, never its target); a failure is ignored.
    virtual void remove(const std::string& path) = 0;
    /// Returns once the entries of the directory (a rename into it) are on the disk.
    virtual FileError syncDirectory(const std::string& path) = 0;
    /// Whether something is at path; true when that cannot be told.
    virtual bool exists(const std::string& path) = 0;
    /// The names of the plain files (no links, no directories) in the directory.
    virtual std::vector<std::string> plainFilesIn(const std::string& directory) = 0;
    /// This process's id, which no other running process has.
    virtual long processId() = 0;
    /// Whether a process with that id is running (or may be: one of another user counts).
    virtual bool processRunning(long id) = 0;
};

/// The device's own file system.
FileOps& systemFileOps();

} // namespace engine
