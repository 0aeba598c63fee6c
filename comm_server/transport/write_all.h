#pragma once

#include <cerrno>
#include <string_view>

#include <poll.h>
#include <sys/types.h>

namespace zenthra {

/// Puts all bytes through `write`, a non-blocking system call on `descriptor`. False when it fails, or when
/// the other side takes nothing for a tenth of a second.
template <class Write>
bool WriteAll(int descriptor, std::string_view bytes, Write write)
{
    constexpr int kPatienceMs = 100;
    while (!bytes.empty()) {
        pollfd writable{descriptor, POLLOUT, 0};
        if (const ssize_t written = write(bytes); written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR && (errno != EAGAIN || poll(&writable, 1, kPatienceMs) == 0))
            return false;
    }
    return true;
}

} // namespace zenthra
