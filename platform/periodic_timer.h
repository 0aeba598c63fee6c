#pragma once

#include <chrono>
#include <functional>
#include <stop_token>
#include <thread>

namespace zenthra {

/// Calls a function on a thread of its own, on absolute deadlines so that the rate does not drift.
/// One thread starts and stops it, and not from the callback.
class CPeriodicTimer {
public:
    /// Starts, or starts anew. The first call comes one period from now.
    void Start(std::chrono::steady_clock::duration period, std::function<void()> callback);

    /// Returns when no call is under way and none will come.
    void Stop() { m_thread = {}; }

private:
    std::jthread m_thread;
};

/// Sleeps until the deadline; false when `stop` was requested first.
bool SleepUntil(std::chrono::steady_clock::time_point deadline, const std::stop_token& stop);

} // namespace zenthra
