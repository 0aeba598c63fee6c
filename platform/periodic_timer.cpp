/*
 * Runs a callback on a thread that sleeps from deadline to deadline, in a wait that a stop request
 * cuts short.
 */
#include "platform/periodic_timer.h"

#include <condition_variable>
#include <mutex>

namespace zenthra {

void CPeriodicTimer::Start(std::chrono::steady_clock::duration period, std::function<void()> callback)
{
    // Otherwise the new thread would start before the assignment ended the old one, and both could
    // call back at once.
    Stop();
    m_thread = std::jthread([period, callback = std::move(callback)](const std::stop_token& stop) {
        for (auto due = std::chrono::steady_clock::now() + period; SleepUntil(due, stop);) {
            callback();
            // Ticks that a stall has swallowed are not made up for in a burst.
            const auto missed = (std::chrono::steady_clock::now() - due) / period;
            // With a period of 10 ms and 34 ms gone since the deadline, it moves on by 30 ms: one
            // call follows at once, and later ones keep to the grid.
            due += period * std::max<decltype(+missed)>(missed, 1);
        }
    });
}

bool SleepUntil(std::chrono::steady_clock::time_point deadline, const std::stop_token& stop)
{
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    never.wait_until(lock, stop, deadline, [] { return false; });
    return !stop.stop_requested();
}

} // namespace zenthra
