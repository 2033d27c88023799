/*
 * Opens a path without waiting, keeps the descriptor only if it proves to be a regular file, and
 * reads from it until destruction closes it.
 */
#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

RegularFile::RegularFile(const std::string& path) {
    // O_NONBLOCK makes the open of a pipe return at once; on a regular file it changes nothing.
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor_ < 0) {
        opened_ = errno == ENOENT || errno == ENOTDIR ? Opened::missing : Opened::failed;
        return;
    }
    struct stat status {};
    // Asks the descriptor, not the path, so the answer holds for the file actually read even if
    // the path is replaced meanwhile.
    if (::fstat(descriptor_, &status) != 0) {
        opened_ = Opened::failed;
    } else if (!S_ISREG(status.st_mode)) {
        opened_ = Opened::notRegular;
    } else {
        opened_ = Opened::yes;
        return;
    }
    ::close(descriptor_);
    // Keeps the destructor from closing a number that may since belong to another file.
    descriptor_ = -1;
}

RegularFile::~RegularFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::size_t> RegularFile::read(std::span<uint8_t> buffer) {
    if (descriptor_ < 0) return std::nullopt;
    for (;;) {
        const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size());
        // May be less than the buffer holds; an empty buffer also gives 0.
        if (count >= 0) return std::size_t(count);
        if (errno != EINTR) return std::nullopt;
    }
}

} // namespace engine
