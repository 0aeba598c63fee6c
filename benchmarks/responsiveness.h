#pragma once

// How hard the GUI thread works, and how long it keeps the user waiting.

#include "platform/message_queue.h"

#include <QTimer>

#include <ctime>

namespace zenthra {

using Milliseconds = std::chrono::duration<double, std::milli>;

inline Milliseconds ThreadTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// Runs the event loop, and returns the longest time for which it took no event.
inline Milliseconds LongestStall(Clock::duration length)
{
    Milliseconds longest{};
    Clock::time_point last = Clock::now();
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const Clock::time_point before = std::exchange(last, Clock::now());
        longest = std::max<Milliseconds>(longest, last - before);
    });
    heartbeat.start(std::chrono::milliseconds(5));
    PumpFor(length);
    return longest;
}

} // namespace zenthra
