#pragma once
#include <string>

namespace engine {

/// An advisory lock on a data directory: the file "duskvale.lock" in it, locked (flock) for as long as
/// this object lives. The kernel lets go when the process ends, however it ends, so a killed game never
/// leaves its directory locked, and a stale lock file means nothing.
class DataLock {
public:
    /// What came of the one try to take the lock.
    enum class Outcome {
        Held,       ///< this process holds the directory
        InUse,      ///< another process holds it
        Unavailable ///< the lock file cannot be made or locked (see reason())
    };

    /// The lock file's name in the directory.
    static constexpr const char* FileName = "duskvale.lock";

    /// Tries once, without waiting, to lock directory (which must exist).
    explicit DataLock(const std::string& directory);
    /// Lets go of the lock.
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

    /// What came of the try.
    Outcome outcome() const { return outcome_; }
    /// Why the lock is unavailable (the system's words); empty otherwise.
    const std::string& reason() const { return reason_; }

private:
    int descriptor_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
    std::string reason_;
};

} // namespace engine
