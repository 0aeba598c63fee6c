#include "comm_server/scheduling/scheduler.h"

namespace zenthra {

void CScheduler::Start(std::function<void(const MotorEvents&)> listener)
{
    m_listener = std::move(listener);
    m_thread = std::jthread([this](const std::stop_token& stop) { SchedulerThread(stop); });
    m_threadId = m_thread.get_id();
    SetTimerInterval(m_timerInterval);
}

void CScheduler::Stop()
{
    m_timer.Stop();
    m_thread = {};
}

void CScheduler::SetTimerInterval(std::chrono::milliseconds interval)
{
    if (interval.count() < 1 || !m_thread.joinable())
        return;
    m_timerInterval = interval;
    m_timer.Start(interval, [this] { TickCallback(); });
}

void CScheduler::WaitForQueuedLines() const
{
    const CCommandQueue& queue = m_context.queues.foreground;
    const Ticket last = queue.LastTicket();
    if (queue.IsServed(last) || IsHeldByCaller())
        return;
    m_context.window.Await([&] {
        // The ratio may change, or the link close, while we wait.
        constexpr std::chrono::milliseconds kPatience{100};
        bool served = false;
        while (!served && m_context.link.IsOpen() && m_turns.Ratio() > -CTurnPlan::kEveryTurn)
            served = queue.IsServed(last, kPatience);
    });
}

void CScheduler::TickCallback()
{
    m_turns.Tick(m_context.queues.foreground.Count() > 0, m_context.queues.background.Count() > 0);
    if (m_context.link.IsOpen()) {
        for (const MotorEventConstant event : m_context.link.Activity().CheckWatchdogs(Clock::now())) {
            if (!m_context.window.IsCongested())
                m_context.window.PostMotorEvents({CMotorEventMessage{event}});
        }
    }
    {
        const std::lock_guard lock(m_mutex);
        m_tickPending = true;
    }
    m_ticked.notify_one();
}

void CScheduler::SchedulerThread(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (m_ticked.wait(lock, stop, [this] { return m_tickPending; }) && !stop.stop_requested()) {
        m_tickPending = false;
        lock.unlock();
        Run();
        lock.lock();
    }
}

void CScheduler::Run()
{
    m_context.exchanger.WaitUntilFree();
    // Whatever the turn: a request left standing would swallow the lines of the other queue.
    m_context.queues.CarryOutDeletes();
    ScanReceivedText();

    CLineActivity& activity = m_context.link.Activity();
    if (m_turns.CurrentTurn() == Turn::Foreground)
        ServeForeground();
    else if (activity.ClaimBackgroundTurn() || !m_context.link.IsOpen())
        ServeEachOnce(m_context.queues.background);
    if (activity.CountRun() && m_turns.TakeLowPriorityTurn())
        ServeEachOnce(m_context.queues.lowPriority);
}

void CScheduler::ScanReceivedText()
{
    if (m_context.window.IsCongested())
        return;
    const std::string received = m_context.link.Received().TakeUnscanned();
    const Clock::time_point now = Clock::now();
    // While lines end in CR alone, what the motors say waits for the recogniser, as far as it fits.
    if (m_context.exchanger.m_noLineFeed) {
        m_context.events.Defer(received);
    } else {
        const MotorEvents events = m_context.events.Process(received, now);
        m_context.window.PostMotorEvents(events);
        m_listener(events);
    }
    for (const CBatchQueue::Ended& batch : m_context.queues.silent.Match(received, now))
        m_context.window.PostCompletion(batch.how, m_context.exchanger.CurrentMotor(), batch.id);
}

void CScheduler::ServeForeground()
{
    CCommandQueue& queue = m_context.queues.foreground;
    const std::optional<CCommandRecord> task = queue.PeekHead();
    if (!task || queue.IsDeleteRequested())
        return;
    m_context.link.Activity().NoteForegroundWrite(Clock::now());
    const std::optional<Outcome> outcome = Perform(*task, Audience::Client);
    queue.PopHead(task->ticket);
    if (outcome)
        Report(*task, *outcome);
    CallBack(*task, Audience::Client);
}

void CScheduler::ServeEachOnce(CCommandQueue& queue)
{
    for (std::int32_t left = queue.Count(); left > 0 && !m_context.window.IsCongested(); --left) {
        const std::optional<CCommandRecord> task = queue.PeekHead();
        if (!task || m_context.queues.background.IsDeleteRequested())
            return;
        ServePeriodic(queue, *task);
    }
}

void CScheduler::ServePeriodic(CCommandQueue& queue, const CCommandRecord& task)
{
    // A motor that has not been started yet is still in position.
    if (task.skipSend || !m_context.queues.foreground.IsServed(task.startedBy)) {
        queue.MoveHeadToTail(task.ticket);
        return;
    }
    m_runningBackgroundTask = true;
    const std::optional<Outcome> outcome = Perform(task, Audience::Nobody);
    m_runningBackgroundTask = false;
    if (task.type == vbExecute && outcome && outcome->value == kStatusInPosition)
        queue.PopHead(task.ticket);
    else
        queue.MoveHeadToTail(task.ticket);
    if (outcome)
        Report(task, *outcome);
    CallBack(task, Audience::Nobody);
}

std::optional<Outcome> CScheduler::Perform(const CCommandRecord& task, Audience audience)
{
    CResultSlots::Slot& slot = m_context.results[task.slot];
    const double started = m_context.stopwatch.ElapsedSeconds();
    slot.timing = started;
    std::optional<Outcome> outcome = m_context.exchanger.SendAndWait({task.line, task.wait, audience});
    if (outcome && outcome->value)
        slot.result = *outcome->value;
    if (m_context.link.IsOpen())
        m_context.log.Write(FormatText(task.type == vbForeGnd ? "time = %f\r\n" : "Time = %f\r\n", started));
    return outcome;
}

void CScheduler::Report(const CCommandRecord& task, const Outcome& outcome)
{
    const std::int32_t end = outcome.EndOf(task.type);
    if (task.type != vbExecute) {
        m_context.window.PostCompletion(end, outcome.motor, task.id);
        return;
    }
    m_context.window.Post([this, end, motor = outcome.motor, id = task.id] {
        constexpr std::int32_t kLoggedSlot = 2;
        m_context.window.Sinks().Fire(&_ICommPortEvents::OnExecuteZTL, end, motor, id);
        m_context.log.Write(
            FormatText("Send %d %d %d\r\n", end, id, m_context.results[kLoggedSlot].result.load()));
    });
}

void CScheduler::CallBack(const CCommandRecord& task, Audience audience)
{
    if (!task.callback)
        return;
    const auto next = std::make_shared<std::string>();
    const std::int32_t value = m_context.results[task.slot].result;
    const bool called = m_context.window.Call([this, callback = task.callback, value, next] {
        callback(value, *next);
        // Clients tell this event from the task's own by the callback's address.
        const auto address = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(callback));
        m_context.window.Sinks().Fire(&_ICommPortEvents::OnComm, address, m_context.exchanger.CurrentMotor(),
                                      value);
    });
    if (called && !m_context.queues.IsDeleteRequested())
        m_context.exchanger.SendAndWait({*next, *next, audience});
}

} // namespace zenthra
