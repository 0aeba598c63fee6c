#pragma once

#include "platform/message_queue.h"

#include <atomic>

namespace zenthra {

/// Runs from its construction on. Any thread may use it.
class CStopwatch {
public:
    void Restart() { m_origin = Clock::now(); }

    double ElapsedSeconds() const
    {
        const Clock::time_point origin = m_origin;
        return std::chrono::duration<double>(Clock::now() - origin).count();
    }

private:
    std::atomic<Clock::time_point> m_origin{Clock::now()};
};

} // namespace zenthra
