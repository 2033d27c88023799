/*
 * Wraps the POSIX file calls behind the FileOps interface and folds their errno values into a few
 * FileError cases that can be shown as text. Handles are plain descriptors, which the caller must
 * close. Written bytes are sure to be on disk only after sync, and a rename only after
 * syncDirectory on its folder, so a durable replacement needs the calls in that order.
 */
#include "platform/FileOps.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

const char* describeFileError(FileError error) {
    switch (error) {
    case FileError::none:
        return "no error";
    case FileError::exists:
        return "a file is in the way";
    case FileError::noSpace:
        return "the disk is full";
    case FileError::readOnly:
        return "the data folder is read-only";
    case FileError::missing:
        return "the data folder is missing";
    case FileError::other:
        break;
    }
    return "the file cannot be written";
}

namespace {

// Several causes share a case: an exhausted quota counts as a full disk, missing permission as
// read-only, and a path that runs through a non-directory as missing.
FileError fromErrno(int error) {
    switch (error) {
    case 0:
        return FileError::none;
    case EEXIST:
        return FileError::exists;
    case ENOSPC:
    case EDQUOT:
        return FileError::noSpace;
    case EROFS:
    case EACCES:
    case EPERM:
        return FileError::readOnly;
    case ENOENT:
    case ENOTDIR:
        return FileError::missing;
    default:
        return FileError::other;
    }
}

// Must come straight after the failing call, before another one can overwrite errno.
FileError lastError() { return fromErrno(errno); }

class PosixFileOps final : public FileOps {
public:
    FileError createNew(const std::string& path, Handle& handle) override {
        // O_EXCL refuses any name that is taken, a dangling link included, so a planted link is never
        // followed and two writers never share a file.
        handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        return handle < 0 ? lastError() : FileError::none;
    }

    // The system may take fewer bytes than offered: if 4 of 10 go out, the loop offers the other
    // 6. After an error, part of the data may already be in the file.
    FileError write(Handle handle, std::span<const uint8_t> bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = ::write(handle, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            // A write of zero bytes sets no errno and would loop forever if retried.
            if (written <= 0) return written < 0 ? lastError() : FileError::other;
            bytes = bytes.subspan(std::size_t(written));
        }
        return FileError::none;
    }

    FileError sync(Handle handle) override { return ::fsync(handle) == 0 ? FileError::none : lastError(); }

    FileError close(Handle handle) override { return ::close(handle) == 0 ? FileError::none : lastError(); }

    // Replaces an existing target in one step, so other processes see either the old file or the
    // new one.
    FileError rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? FileError::none : lastError();
    }

    void remove(const std::string& path) override { ::unlink(path.c_str()); }

    FileError syncDirectory(const std::string& path) override {
        const int directory = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (directory < 0) return lastError();
        // Some file systems cannot sync a directory and say so; their renames are as safe as they get.
        const bool synced = ::fsync(directory) == 0 || errno == EINVAL || errno == EROFS;
        // Read before the close below, which may change errno.
        const FileError error = synced ? FileError::none : lastError();
        ::close(directory);
        return error;
    }

    // Says no only when the name is surely free. A dangling link counts as present, and so does a
    // path that cannot be examined, for example for lack of permission.
    bool exists(const std::string& path) override {
        struct stat status;
        return ::lstat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
    }

    // A folder that cannot be opened gives the same empty result as an empty one. Links are left
    // out, even those to regular files, because lstat does not follow them.
    std::vector<std::string> plainFilesIn(const std::string& directory) override {
        std::vector<std::string> names;
        DIR* listing = ::opendir(directory.c_str());
        if (!listing) return names;
        while (const dirent* entry = ::readdir(listing)) {
            struct stat status;
            const std::string name = entry->d_name;
            if (::lstat((directory + "/" + name).c_str(), &status) == 0 && S_ISREG(status.st_mode))
                names.push_back(name);
        }
        ::closedir(listing);
        return names;
    }

    long processId() override { return long(::getpid()); }

    // Signal 0 delivers nothing and just tests for the process; EPERM means that it exists but
    // belongs to someone else.
    bool processRunning(long id) override { return ::kill(pid_t(id), 0) == 0 || errno == EPERM; }
};

} // namespace

FileOps& systemFileOps() {
    // Never destroyed: a save writer may still use it while the program's statics are torn down.
    static PosixFileOps* const ops = new PosixFileOps;
    return *ops;
}

} // namespace engine
