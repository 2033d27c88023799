#include "platform/DataLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

DataLock::DataLock(const std::string& directory) {
    const std::string path = directory + "/" + FileName;
    // Never truncated nor written: the lock is the kernel's, the file only its name.
    descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        reason_ = path + ": " + std::strerror(errno);
        return;
    }
    // flock, not fcntl: an fcntl lock would go the moment any descriptor of the file closes in this
    // process, and it is not held apart between two locks of one process.
    int result = 0;
    do
        result = ::flock(descriptor_, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        outcome_ = Outcome::Held;
        return;
    }
    const int error = errno;
    ::close(descriptor_);
    descriptor_ = -1;
    if (error == EWOULDBLOCK) {
        outcome_ = Outcome::InUse;
        return;
    }
    reason_ = path + ": " + std::strerror(error);
}

DataLock::~DataLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

} // namespace engine
