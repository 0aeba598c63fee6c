#include "setup_tool/shell/chart/acquisition.h"

#include "platform/message_queue.h"
#include "setup_tool/shell/guards.h"
#include "setup_tool/shell/link/comm_link.h"

#include <algorithm>

namespace zenthra {
namespace {

using namespace std::chrono_literals;

constexpr int kStreamingOffId = 100;

} // namespace

bool CAcquisition::Start(const SamplingPlan& plan, int motorCount)
{
    if (!Halt(motorCount))
        return false;

    // For the samples that are under way.
    const int call = m_latestCall;
    PumpFor(50ms);
    if (call != m_latestCall || !m_link.IsOpen())
        return false;

    if (plan.method == SamplingMethod::Polling)
        StartPolling(plan);
    else if (!plan.channels.empty())
        m_link.SendLine(plan.StreamingText());
    return true;
}

void CAcquisition::Stop(int motorCount)
{
    const CBusyGuard busy;
    Halt(motorCount);
}

void CAcquisition::Leave(int motorCount)
{
    const CBusyGuard busy;
    Halt(motorCount, true);
}

bool CAcquisition::Halt(int motorCount, bool linkedOnly)
{
    const int call = ++m_latestCall;
    CCommManager& comm = *m_link.m_pComm;
    m_polls.clear();
    // At the tick of slow polling, the rest could take seconds.
    comm.SetTimerInterval(kUsualTick);

    // The queue must really be empty: a new query would cancel the request and run beside the old ones.
    while (comm.Getm_QueBackCount() > 0) {
        comm.DeletebgZTL();
        PumpFor(1ms);
        if (call != m_latestCall)
            return false;
    }
    // The port may have been closed while this pumped, and the server answers a line for no link with a box.
    if (motorCount > 0 && (m_link.IsOpen() || !linkedOnly))
        comm.SendZTL(StreamingOffText(motorCount), "*", kScratchSlot, kStreamingOffId);

    // Until the line has gone out the motors stream on, and the server may turn an exchange away.
    const Clock::time_point deadline = Clock::now() + 2s;
    while (m_link.HasUnsentLines() && call == m_latestCall && Clock::now() < deadline)
        PumpFor(1ms);
    return call == m_latestCall;
}

void CAcquisition::StartPolling(const SamplingPlan& plan)
{
    m_pollingTick = plan.PollingTick().value();
    m_polls = plan.Polls();
    ResumePolling();
}

void CAcquisition::ResumePolling()
{
    if (m_polls.empty() || !m_link.IsOpen() || m_link.m_pComm->Getm_QueBackCount() > 0)
        return;
    m_link.m_pComm->SetTimerInterval(m_pollingTick);
    for (const SamplingPlan::Poll& poll : m_polls)
        m_link.m_pComm->SendbgZTL(poll.query, "*", poll.id, poll.id);
}

std::optional<std::int32_t> CAcquisition::PolledValue(int motor, int id) const
{
    // Ordinary lines complete under the identifier of the first query too.
    const auto poll = std::ranges::find(m_polls, id, &SamplingPlan::Poll::id);
    if (poll == m_polls.end() || poll->motor != motor)
        return std::nullopt;
    const std::int32_t value = m_link.m_pComm->Getm_Result(id);
    return value == kTimedOut ? std::nullopt : std::optional(value);
}

} // namespace zenthra
