#include "comm_server/scheduling/exchanger.h"

#include "comm_server/protocol/ztl_checker.h"

namespace zenthra {

std::optional<Outcome> CExchanger::SendAndWait(const Request& request)
{
    if (request.line.IsEmpty() || !(request.audience == Audience::Caller ? m_link.IsOpen() : EnsureOpen()))
        return std::nullopt;
    const CText line = NormaliseLine(request.line);
    const CText framed = line + (m_noLineFeed ? "\r" : "\r\n");
    Outcome outcome;
    outcome.motor = CZTLChecker::MotorNumber(line).value_or(m_currentMotor);
    if (!PassesCheck(framed))
        return outcome;

    m_window.Await([&] {
        const std::lock_guard lock(m_busy);
        m_currentMotor = outcome.motor;
        CAwaitedReply awaited(line, request.wait, outcome.motor, m_events.ModelNumber());
        CReceiveBuffer& received = m_link.Received();
        received.BeginReply(request.audience);
        if (m_link.WriteLine(framed))
            AwaitReply(awaited, ReplyTimeOut(request.line, request.timeOut), outcome);
        outcome.echo = received.EndReply();
    });
    return outcome;
}

void CExchanger::AwaitReply(CAwaitedReply& awaited, Clock::duration timeOut, Outcome& outcome)
{
    using WaitEnd = CReceiveBuffer::WaitEnd;
    const auto await = [&](bool (CAwaitedReply::*find)(const CText&)) {
        return m_link.Received().AwaitReply(std::bind_front(find, &awaited), timeOut, m_link.Closing());
    };
    CReceiveBuffer::Waited waited{WaitEnd::Found, {}};
    if (!awaited.AwaitsNothing())
        waited = await(&CAwaitedReply::FindFirstPart);
    // A quiet line ends a listing of unknown length, but silence after the echo is no answer. Nor is a
    // status report or an announcement that came in place of the reply that a lone "*" awaits.
    if (waited.end == WaitEnd::LineQuiet &&
        (awaited.AwaitsTheLinesReply() || !awaited.IsAnswer(waited.reply)))
        waited.end = WaitEnd::TimedOut;
    if (waited.end == WaitEnd::Found && awaited.HasValue()) {
        waited = await(&CAwaitedReply::FindSecondPart);
        // The value has begun and not ended: what came of it would pass for a smaller number.
        if (waited.end == WaitEnd::LineQuiet)
            waited.end = WaitEnd::TimedOut;
    }

    outcome.end = waited.end;
    if (waited.end != WaitEnd::TimedOut)
        outcome.value = awaited.HasValue() ? std::optional(awaited.Value(waited.reply)) : std::nullopt;
}

void CExchanger::WaitUntilFree()
{
    const std::lock_guard lock(m_busy);
}

bool CExchanger::EnsureOpen()
{
    if (!m_link.IsOpen())
        m_window.Call(m_reopen);
    return m_link.IsOpen();
}

bool CExchanger::PassesCheck(const CText& line)
{
    if (m_ZTLCheck != 1)
        return true;
    const CZTLChecker::Complaints complaints = CZTLChecker::CheckLine(line);
    for (const CText& complaint : complaints)
        m_window.Tell(complaint, "Syntax Error");
    return complaints.empty();
}

} // namespace zenthra
