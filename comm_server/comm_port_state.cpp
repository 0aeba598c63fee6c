// The members of CommPort for results, time, the scheduler's settings, motor events and scripts.

#include "comm_server/comm_core.h"
#include "comm_server/comm_port.h"

namespace zenthra {
namespace {

bool IsStatusWord(std::int32_t index)
{
    // Both status accessors use this check, and an index that fails it is tolerated there instead
    // of being returned as an error.
    return index >= 0 && index < kStatusWords;
}

} // namespace

// Results and time.

Result CommPort::get_m_Result(std::int32_t index, std::int32_t& value)
{
    // On a bad index the call returns before `value` is written, so the caller's variable keeps
    // what it had.
    if (!CResultSlots::Has(index))
        return IndexFailure();
    // Enqueue() zeroes this field when a task for the slot is queued, so a 0 may also mean that no
    // reply has come yet.
    value = m_core->results[index].result;
    return {};
}

Result CommPort::get_m_Timing(std::int32_t index, double& value)
{
    if (!CResultSlots::Has(index))
        return IndexFailure();
    value = m_core->results[index].timing;
    return {};
}

Result CommPort::SetMemoryLength(std::int32_t length)
{
    // Only the sign of `length` matters: 0 and 5000 alike clear the results and succeed, while -1
    // shows a message and leaves them as they were.
    if (length < 0) {
        Core()->window.Tell("Allocate Memory Error !");
        return Failure(ztAllocateMemoryError, "Allocate Memory Error !");
    }
    // Every member takes the same range of slots whatever the length, so that range is what there is.
    m_core->results.Clear();
    return {};
}

Result CommPort::TimerStart()
{
    m_core->clientStopwatch.Restart();
    return {};
}

Result CommPort::TimerStop(double& seconds)
{
    // The stopwatch is only read, so repeated calls give growing times, all counted from the last
    // TimerStart().
    seconds = m_core->clientStopwatch.ElapsedSeconds();
    return {};
}

// The scheduler.

Result CommPort::get_TimerInterval(std::int16_t& value)
{
    // The count is narrowed to 16 bits, so only intervals up to 32767 ms come back unchanged.
    value = static_cast<std::int16_t>(m_core->scheduler.TimerInterval().count());
    return {};
}

Result CommPort::put_TimerInterval(std::int16_t value)
{
    m_core->scheduler.SetTimerInterval(std::chrono::milliseconds(value));
    return {};
}

Result CommPort::get_m_BackForeRatio(std::int16_t& value)
{
    value = m_core->scheduler.Turns().Ratio();
    return {};
}

Result CommPort::put_m_BackForeRatio(std::int16_t value)
{
    m_core->scheduler.Turns().SetRatio(value);
    return {};
}

Result CommPort::get_m_TimeIntervalSBG(std::int32_t& value)
{
    value = m_core->scheduler.Turns().LowPriorityInterval();
    return {};
}

Result CommPort::put_m_TimeIntervalSBG(std::int32_t value)
{
    m_core->scheduler.Turns().SetLowPriorityInterval(value);
    return {};
}

Result CommPort::get_m_SchedulerStyle(std::int32_t& value)
{
    value = m_schedulerStyle;
    return {};
}

Result CommPort::put_m_SchedulerStyle(std::int32_t value)
{
    m_schedulerStyle = value;
    return {};
}

// Motor events.

Result CommPort::RegisterEvents(std::int32_t eventType, std::int32_t motor, double timeOutSeconds)
{
    // Fractions of a millisecond are cut off: 1.2345 s becomes 1234 ms. The deadline is a fixed
    // moment, counted from this call.
    const std::chrono::milliseconds timeOut(TruncateToInt(timeOutSeconds * 1000));
    if (!m_core->events.RegisterDeadline(eventType, motor, Clock::now() + timeOut))
        Core()->window.Tell("Wrong Event No. !");
    return {};
}

Result CommPort::DetectMotorCommunication(std::int32_t /*memoryAddress*/)
{
    // Accepted for the sake of existing clients.
    return {};
}

Result CommPort::get_m_MotorStatus(std::int32_t index, std::int32_t& value)
{
    // An index outside the status words reads as 0 and is no error, unlike an index outside the
    // result slots.
    value = IsStatusWord(index) ? m_core->window.StatusWords()[index] : 0;
    return {};
}

Result CommPort::put_m_MotorStatus(std::int32_t index, std::int32_t value)
{
    // DeliverMotorEvents() copies the words of incoming events into the same array, so a value set
    // here lasts until an event covers that word.
    if (IsStatusWord(index))
        m_core->window.StatusWords()[index] = value;
    return {};
}

// Scripts.

Result CommPort::RunScript(std::string_view bank)
{
    const std::string banks[] = {std::string(bank)};
    return RunMScript(banks, 1);
}

Result CommPort::RunMScript(std::span<const std::string> banks, std::int32_t dim)
{
    // Nothing is submitted in this case, not even the first banks, and the client gets kFalse.
    if (dim > kScriptBanks) {
        Core()->window.Tell("Too many banks to execute. Max = 16 !");
        return {kFalse};
    }
    // first() must not be asked for more than the span holds, so 3 with two banks submits both. A
    // negative `dim` becomes 0 before the cast, or -1 would turn into a huge size and submit every
    // bank.
    m_core->scripts.Control().Submit(banks.first(std::min<std::size_t>(std::max(dim, 0), banks.size())));
    return {};
}

Result CommPort::StopMScript(std::int32_t bank)
{
    m_core->scripts.Control().RequestStop(bank);
    return {};
}

Result CommPort::ScriptStepExecute()
{
    m_core->scripts.Control().ReleaseStep();
    return {};
}

Result CommPort::BlockExecute(std::int32_t flag)
{
    Core()->blocker.Block(flag != 0);
    return {};
}

std::function<void()> CommPort::BlockReleaseMessage()
{
    // The function may be run after the port is gone, so it holds the core weakly: it neither
    // keeps the core alive nor touches a dead one.
    return [weakCore = std::weak_ptr(m_core)] {
        if (const auto core = weakCore.lock())
            core->blocker.Release();
    };
}

Result CommPort::get_DisableBlock(std::int32_t& value)
{
    value = m_core->scripts.Control().RunningFlag();
    return {};
}

Result CommPort::put_DisableBlock(std::int32_t value)
{
    // The flag changes before the block is released, so whatever goes on after the release finds
    // it already at 0.
    m_core->scripts.Control().SetRunningFlag(value);
    if (value == 0)
        m_core->blocker.Release();
    return {};
}

Result CommPort::get_m_ScriptVar(std::int32_t index, std::int32_t& value)
{
    if (!CResultSlots::Has(index))
        return IndexFailure();
    // The variable shares its slot with a result and a timing, but Enqueue() resets only those
    // two, so it survives new tasks for the same slot.
    value = m_core->results[index].scriptVariable;
    return {};
}

Result CommPort::put_m_ScriptVar(std::int32_t index, std::int32_t value)
{
    if (!CResultSlots::Has(index))
        return IndexFailure();
    m_core->results[index].scriptVariable = value;
    return {};
}

Result CommPort::get_m_TranslatedZTLScript(std::int32_t index, std::string& value)
{
    // Banks count from 1 here, whereas result slots count from 0.
    if (index < 1 || index > kScriptBanks)
        return IndexFailure(0, kScriptBanks);
    value = m_core->scripts.Control().Translation(index).Str();
    return {};
}

} // namespace zenthra
