#pragma once

// A second instance, for what two programs share: a child process that does some work and ends with it.

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace zenthra {

/// The child ends at once when `work` returns, with 0 when it returned true.
inline pid_t InChildProcess(const std::function<bool()>& work)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work() ? 0 : 1);
    return child;
}

/// Waits for the child.
inline bool EndsWell(pid_t child)
{
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace zenthra
