#pragma once

#include "interfaces/motor_event.h"
#include "platform/message_queue.h"

#include <mutex>
#include <vector>

namespace zenthra {

/// How busy the line has been of late: the two watchdogs, and the idle counter that keeps background tasks
/// off a line that is in use. Any thread may use it.
class CLineActivity {
public:
    /// A foreground line or a Modbus frame goes out.
    void NoteForegroundWrite(Clock::time_point now);
    void NoteSerialBytes(Clock::time_point now);
    /// The client is told of these CommPortEventConstant bits.
    void NoteLineEvents(std::int32_t mask);

    /// LineSilent and LineIdle, each once for a silence.
    std::vector<MotorEventConstant> CheckWatchdogs(Clock::time_point now);

    /// False while the line is in use.
    bool ClaimBackgroundTurn();
    /// Counts a run of the scheduler. True for every 99th of those that no other turn has come between.
    bool CountRun();

private:
    static constexpr int kInUse = 0;
    static constexpr int kIdleRuns = 100;

    std::mutex m_mutex;
    /// Counts up after traffic and down after a background turn. It starts past its limit, so that it does
    /// not come round before the line has been used.
    int m_idleCounter = kIdleRuns;
    bool m_lineEndSeen = false;
    Clock::time_point m_lastReceived;
    Clock::time_point m_lastTraffic;
};

} // namespace zenthra
