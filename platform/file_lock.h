#pragma once

#include <chrono>
#include <filesystem>

namespace zenthra {

/// An exclusive lock on a file that two instances of a program may change. Whoever reads such a file in order
/// to change it takes the lock first and holds it until the file is written, so that no other instance
/// changes what it read meanwhile. The lock lies on a file of its own beside the file, named as it with
/// ".lock", because a file that is replaced atomically is another file afterwards. Any thread; it waits, but
/// not for ever.
class CFileLock {
public:
    static constexpr std::chrono::milliseconds kLongestWait{5000};

    explicit CFileLock(const std::filesystem::path& path, std::chrono::milliseconds most = kLongestWait);
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;
    ~CFileLock();

    /// False when the lock could not be had in time: the file is then not to be changed.
    bool IsLocked() const { return m_descriptor >= 0; }
    explicit operator bool() const { return IsLocked(); }

private:
    int m_descriptor = -1;
};

} // namespace zenthra
