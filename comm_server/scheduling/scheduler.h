#pragma once

#include "comm_server/scheduling/comm_context.h"
#include "comm_server/scheduling/turn_plan.h"
#include "platform/periodic_timer.h"

namespace zenthra {

/// Serves the queues on a thread of its own, one turn for each tick of a timer, and has the received text
/// turned into events. The client's thread starts and stops it; any thread may call the rest.
class CScheduler {
public:
    explicit CScheduler(const CCommContext& context) : m_context(context) {}

    /// `listener` sees every event of the motors, on the scheduler's thread.
    void Start(std::function<void(const MotorEvents&)> listener);
    /// The link and the window must have been closed.
    void Stop();

    std::chrono::milliseconds TimerInterval() const { return m_timerInterval; }
    /// Restarts the timer. An interval below 1 ms is not taken.
    void SetTimerInterval(std::chrono::milliseconds interval);
    CTurnPlan& Turns() { return m_turns; }

    bool IsRunningBackgroundTask() const { return m_runningBackgroundTask; }
    /// Whether the scheduler is waiting for the calling thread.
    bool IsHeldByCaller() const { return m_context.window.IsHolding(m_threadId); }
    /// Waits for the foreground lines that have been queued so far, unless they cannot go out meanwhile.
    void WaitForQueuedLines() const;

private:
    void TickCallback();
    void SchedulerThread(const std::stop_token& stop);
    void Run();
    void ScanReceivedText();
    void ServeForeground();
    void ServeEachOnce(CCommandQueue& queue);
    void ServePeriodic(CCommandQueue& queue, const CCommandRecord& task);
    std::optional<Outcome> Perform(const CCommandRecord& task, Audience audience);
    void Report(const CCommandRecord& task, const Outcome& outcome);
    void CallBack(const CCommandRecord& task, Audience audience);

    const CCommContext m_context;
    std::function<void(const MotorEvents&)> m_listener;
    CTurnPlan m_turns;
    std::atomic<std::chrono::milliseconds> m_timerInterval{std::chrono::milliseconds(10)};
    std::atomic<bool> m_runningBackgroundTask{false};

    std::mutex m_mutex;
    std::condition_variable_any m_ticked;
    bool m_tickPending = false;

    std::thread::id m_threadId;
    std::jthread m_thread;
    CPeriodicTimer m_timer;
};

} // namespace zenthra
