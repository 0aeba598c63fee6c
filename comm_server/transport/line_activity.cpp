/*
 * Judges from a counter and two timestamps, all under one mutex, whether the line is busy. A
 * foreground write sets the counter to zero, more than 200 ms without traffic lets CheckWatchdogs
 * move it to 2, and from then on CountRun and ClaimBackgroundTurn let background work in.
 */
#include "comm_server/transport/line_activity.h"

#include "interfaces/comm_port.h"

#include <cstdlib>

namespace zenthra {
namespace {

constexpr std::chrono::seconds kSilentAfter{3};
constexpr std::chrono::milliseconds kIdleAfter{200};

} // namespace

void CLineActivity::NoteForegroundWrite(Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    m_idleCounter = kInUse;
    m_lastTraffic = now;
}

void CLineActivity::NoteSerialBytes(Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    m_lastReceived = now;
    m_lastTraffic = now;
}

void CLineActivity::NoteLineEvents(std::int32_t mask)
{
    const std::lock_guard lock(m_mutex);
    if ((mask & evRXFLAG) != 0)
        m_lineEndSeen = true;
    // Below zero, what comes is taken for the tail of a background reply.
    if ((mask & evRXCHAR) != 0 && m_idleCounter > kInUse)
        m_idleCounter = kInUse;
}

std::vector<MotorEventConstant> CLineActivity::CheckWatchdogs(Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    std::vector<MotorEventConstant> events;
    // The flag is cleared with the report, so the next one needs another line end first.
    if (m_lineEndSeen && now - m_lastReceived > kSilentAfter) {
        m_lineEndSeen = false;
        events.push_back(MotorEvent::LineSilent);
    }
    if (m_idleCounter == kInUse && now - m_lastTraffic > kIdleAfter) {
        m_idleCounter = 2;
        events.push_back(MotorEvent::LineIdle);
    }
    return events;
}

bool CLineActivity::ClaimBackgroundTurn()
{
    const std::lock_guard lock(m_mutex);
    if (m_idleCounter == kInUse)
        return false;
    m_idleCounter = -1;
    return true;
}

// From 2, the 98th run reaches 100, wraps to 1 and returns true; from 1 or -1 it takes 99. At 100,
// the starting value, nothing is counted.
bool CLineActivity::CountRun()
{
    const std::lock_guard lock(m_mutex);
    if (m_idleCounter == kInUse || m_idleCounter == kIdleRuns)
        return false;
    m_idleCounter += m_idleCounter > 0 ? 1 : -1;
    if (std::abs(m_idleCounter) == kIdleRuns)
        m_idleCounter = 1;
    return m_idleCounter == 1;
}

} // namespace zenthra
