#include "platform/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace zenthra {
namespace {

constexpr auto kRetryInterval = std::chrono::milliseconds(10);
constexpr mode_t kLockFileMode = 0600;

} // namespace

CFileLock::CFileLock(const std::filesystem::path& path, std::chrono::milliseconds most)
{
    std::filesystem::path lockPath = path;
    lockPath += ".lock";
    const int descriptor = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
    if (descriptor < 0)
        return;
    // A lock that is held by a process that hangs must not hang this one too.
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            ::close(descriptor);
            return;
        }
        std::this_thread::sleep_for(kRetryInterval);
    }
    m_descriptor = descriptor;
}

CFileLock::~CFileLock()
{
    // Closing releases the lock.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace zenthra
