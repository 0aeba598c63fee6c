/*
 * Sends lines to the motors by two routes. The queued calls check the result slot, reset it and
 * push a record for the scheduler, so they return before any reply has come. The immediate calls
 * run an exchange or write to the link while the caller waits, with window.Await() keeping the
 * client's thread responsive during writes. A pending delete request on the foreground queue makes
 * new lines for it vanish, while queueing background work withdraws the request on the background
 * queue.
 */
#include "comm_server/commands.h"

#include "comm_server/protocol/modbus.h"

namespace zenthra {
namespace {

constexpr std::chrono::milliseconds kListingRetryTimeOut{3000};

bool IsForegroundSlot(std::int32_t slot)
{
    return slot == kScratchSlot || CResultSlots::Has(slot);
}

/// A listing that ends in "END" is worth a second try when it has begun and not ended.
bool IsCutShort(const CText& echo, const CText& wait)
{
    // For a `wait` of "END.1*" the marker is "END.1": an echo without it was cut short, while an
    // empty echo means that no listing began and a retry is not worth its time.
    const CText marker = wait.EndsWith("*") ? wait.Left(wait.GetLength() - 1) : wait;
    return wait.Contains("END") && !echo.IsEmpty() && !echo.Contains(marker);
}

} // namespace

Result CCommands::SendZTL(const CText& line, const CText& wait, std::int32_t slot, std::int32_t id)
{
    // A closed link is reported to the user and not to the caller, who gets success either way.
    if (m_context.link.IsOpen())
        return QueueForeground({line, wait, slot, id});
    // Clients stop motor 1 as a precaution, whether or not there is a link.
    if (!line.Contains("].1"))
        m_context.window.Tell("Open Comm Port and then Click on the Button Please", "Ombrix");
    return {};
}

Result CCommands::QueueForeground(CCommandRecord task)
{
    // While the queue is being emptied a new line is dropped and still counts as success, so a
    // client that stops everything gets no errors from its remaining calls.
    if (m_context.queues.foreground.IsDeleteRequested())
        return {};
    if (!IsForegroundSlot(task.slot))
        return IndexFailure(kScratchSlot);
    Enqueue(m_context.queues.foreground, std::move(task));
    return {};
}

Result CCommands::QueuePeriodic(CCommandQueue& queue, CCommandRecord task)
{
    if (!CResultSlots::Has(task.slot))
        return IndexFailure();
    // This comes before the push, or the new task could fall to a delete request made for earlier
    // ones. A bad slot returns above and leaves that request standing.
    m_context.queues.background.RequestDelete(false);
    Enqueue(queue, std::move(task));
    return {};
}

void CCommands::Enqueue(CCommandQueue& queue, CCommandRecord task)
{
    // The slot is reset before the push, since once the record is queued its reply may be stored
    // at any moment and a later reset would wipe it. The scratch slot has no result to reset.
    if (CResultSlots::Has(task.slot)) {
        m_context.results[task.slot].result = 0;
        m_context.results[task.slot].timing = 0;
    }
    queue.Push(std::move(task));
}

Result CCommands::ExecuteZTL(const CText& line, std::int32_t slot, std::int32_t id)
{
    // The line goes out whatever the motor turns out to be: the number is needed only for the
    // status query that follows it.
    SendZTL(line, "", slot, id);

    // The motor stands between the first '.' and the next ',': from "X.2,5" comes "2", and the
    // query below becomes "?99.2".
    CText motor = line.Mid(line.Find('.') + 1).SplitAt(',');
    motor.Trim();
    if (!motor.IsNumber())
        return Failure(ztWrongMotorID, "Wrong Motor ID");
    if (!IsForegroundSlot(slot))
        return {};
    m_context.queues.background.RequestDelete(false);
    // The background task polls the status of the motor that the line set going. Its `startedBy`
    // is read after SendZTL() has run, since an earlier ticket could not refer to this line.
    m_context.queues.background.Push({.line = "?99." + motor,
                                      .wait = "*",
                                      .slot = slot,
                                      .id = id,
                                      .type = vbExecute,
                                      .skipSend = true,
                                      .startedBy = m_context.queues.foreground.LastTicket()});
    return {};
}

void CCommands::SendSilentZTL(std::span<const std::string> lines, std::span<const std::string> waits,
                              std::chrono::seconds timeOut, std::int32_t id)
{
    if (m_context.queues.foreground.IsDeleteRequested())
        return;
    // The batch goes first, so that no reply can come before it is awaited.
    m_context.stopwatch.Restart();
    m_context.queues.silent.Push({{waits.begin(), waits.end()}, Clock::now() + timeOut, id});

    CText joined;
    for (const std::string& line : lines)
        joined += line + '\r';
    // Lines are joined as "A\rB\r". A single empty line gives only "\r", which is not sent, so a
    // caller can await replies without sending anything.
    if (joined.GetLength() > 1)
        SendZTL(joined, "", kScratchSlot, 0);
}

// With `samples` at 3 the queue receives a sample for slot 0, the start, and samples for slots 1,
// 2 and 3. Only the last carries the client's `id`, so its completion marks the end of the series.
// With 0 samples, slots 0 and 1 are still filled. A closed link or a query out of range queues
// nothing.
void CCommands::RunAndSample(const CText& command, std::int32_t motor, std::int32_t samples,
                             MotorExecuteBankConstant query, std::int32_t id)
{
    if (!m_context.link.IsOpen() || query < vbPError || query > vbStatus)
        return;
    const CText sample = FormatText("?%d.%d", std::int32_t{query}, motor);
    const CText start = FormatText("%s.%d", command, motor);
    SendZTL(sample, "*", 0, 0);
    // The start awaits its own text as the reply and uses the scratch slot, so it overwrites none
    // of the samples.
    SendZTL(start, start, kScratchSlot, -1);
    for (std::int32_t slot = 1; slot < std::min(samples, kResultSlots); ++slot)
        SendZTL(sample, "*", slot, 0);
    SendZTL(sample, "*", std::max(samples, 1), id);
}

void CCommands::DeleteBackgroundTasks()
{
    if (m_context.link.IsOpen())
        m_context.log.Write("Deletebg");
    m_context.queues.background.RequestDelete();
}

void CCommands::DeleteTask(EventConstant queue, std::int32_t id)
{
    // vbExecute covers both queues because ExecuteZTL() puts its line into the foreground and its
    // status query into the background under one id.
    if (queue == vbForeGnd || queue == vbExecute)
        m_context.queues.foreground.RemoveById(id);
    if (queue == vbBackGnd || queue == vbExecute)
        m_context.queues.background.RemoveById(id);
    if (queue == vbSilent)
        m_context.queues.silent.RemoveById(id);
}

std::optional<Outcome> CCommands::SendZTLBlock(const CText& line, const CText& wait)
{
    // The caller gets nothing, rather than a wait, when tasks are being deleted, a background task
    // is running or the link is closed.
    if (m_context.queues.IsDeleteRequested() || m_scheduler.IsRunningBackgroundTask() ||
        !m_context.link.IsOpen())
        return std::nullopt;
    m_scheduler.WaitForQueuedLines();

    Request request{line, wait, Audience::Caller};
    std::optional<Outcome> outcome = ExchangeForCaller(request);
    if (!outcome || !IsCutShort(outcome->echo, wait))
        return outcome;
    const std::chrono::milliseconds tick = m_scheduler.TimerInterval();
    // The time-out is rounded down to whole timer ticks, but to no less than one: a tick of 16 ms
    // gives 187 * 16 = 2992 ms, and a tick of 5000 ms gives 5000.
    request.timeOut = std::max(kListingRetryTimeOut / tick * tick, tick);
    // If the second try cannot be run, the caller still gets the incomplete listing of the first.
    return ExchangeForCaller(request).value_or(*outcome);
}

std::optional<Outcome> CCommands::ExchangeForCaller(const Request& request)
{
    std::optional<Outcome> outcome = Exchange(request);
    if (outcome)
        m_context.window.PostBlockEnd();
    return outcome;
}

std::optional<Outcome> CCommands::Exchange(const Request& request)
{
    return m_context.queues.IsDeleteRequested() ? std::nullopt : m_context.exchanger.SendAndWait(request);
}

double CCommands::RoundTrip(std::int32_t motor)
{
    if (motor <= 0)
        return 0;
    const CStopwatch stopwatch;
    const std::optional<Outcome> outcome = Exchange({FormatText("?99.%d", motor), "*"});
    // Taken before the completion is posted, so that the posting is not measured. A failed
    // exchange still returns the time it took.
    const double seconds = stopwatch.ElapsedSeconds();
    if (outcome)
        m_context.window.PostCompletion(outcome->EndOf(vbDirect), outcome->motor, 0);
    return seconds;
}

Result CCommands::SendCommPort(const CText& text)
{
    m_context.exchanger.EnsureOpen();
    if (!m_context.exchanger.PassesCheck(text))
        return Failure(ztSendZTLError, text + " is not sent to CommPort");
    // `text` can be captured by reference because Await() does not return before the work has
    // ended.
    m_context.window.Await([&] { m_context.link.WriteLine(text); });
    return {};
}

void CCommands::SendFile(const CText& text)
{
    if (m_context.queues.IsDeleteRequested() || !m_context.exchanger.EnsureOpen())
        return;
    m_context.window.Await([&] { m_context.link.WriteLines(text); });
    m_context.log.Write(FormatText("time = %f\r\n", m_context.stopwatch.ElapsedSeconds()));
}

void CCommands::WriteBytes(std::string_view bytes)
{
    m_context.window.Await([&] { m_context.link.WriteBytes(bytes); });
}

void CCommands::WriteFrame(std::string_view hex)
{
    m_context.link.Activity().NoteForegroundWrite(Clock::now());
    // Cleared before the write: afterwards, it could discard the first bytes of the answer.
    m_context.link.Received().ClearCapture();
    WriteBytes(SealFrame(hex));
}

Result CCommands::Gpio(GpioCommand command, std::int32_t& value)
{
    std::optional<std::int32_t> answer;
    // `value` goes in as the request's argument and comes out as the answer, or as kTimedOut when
    // there is none.
    m_context.window.Await([&] { answer = m_context.link.GpioRequest(command, value); });
    value = answer.value_or(kTimedOut);
    return answer ? Result() : Failure(ztCommPortNotOpen, "CommPort Not Open!");
}

} // namespace zenthra
