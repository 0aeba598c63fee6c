#pragma once

#include "comm_server/protocol/framing.h"
#include "comm_server/transport/port_link.h"

namespace zenthra {

struct Request {
    CText line;
    CText wait;
    Audience audience = Audience::Client;
    /// In place of the time that the line usually gets.
    std::optional<std::chrono::milliseconds> timeOut;
};

struct Outcome {
    CReceiveBuffer::WaitEnd end = CReceiveBuffer::WaitEnd::TimedOut;
    /// kTimedOut after a time-out; nothing when the wait text has no value part.
    std::optional<std::int32_t> value = kTimedOut;
    std::int32_t motor = 1;
    /// What came meanwhile, when the audience was the caller.
    CText echo;

    EventConstant EndOf(EventConstant type) const
    {
        return end == CReceiveBuffer::WaitEnd::TimedOut ? vbTimeout : type;
    }
    /// The value if the motor gave it. A line that falls quiet after an answer that the wait text does not
    /// describe is a success without one.
    std::int32_t Reading() const
    {
        return end == CReceiveBuffer::WaitEnd::Found ? value.value_or(0) : kTimedOut;
    }
};

/// Writes a line and waits for its reply, one exchange at a time. Any thread may use it; the client's pumps
/// while it waits.
class CExchanger {
public:
    /// `reopen` is called on the client's thread when a line is to go out on a closed link.
    CExchanger(CPortLink& link, CEventWindow& window, const CMotorEventTable& events, Message reopen)
        : m_link(link), m_window(window), m_events(events), m_reopen(std::move(reopen))
    {
    }

    /// Nothing when the line is empty or the link stays closed. A blocking exchange never opens it.
    std::optional<Outcome> SendAndWait(const Request& request);
    /// Returns when the running exchange, if there is one, has ended.
    void WaitUntilFree();

    bool EnsureOpen();
    /// Tells the user what is wrong with a line, if lines are being checked.
    bool PassesCheck(const CText& line);

    /// The motor that was last addressed.
    std::int32_t CurrentMotor() const { return m_currentMotor; }

    /// Only 1 switches the line checker on.
    std::atomic<std::int32_t> m_ZTLCheck{1};
    std::atomic<bool> m_noLineFeed{false};

private:
    void AwaitReply(CAwaitedReply& awaited, Clock::duration timeOut, Outcome& outcome);

    CPortLink& m_link;
    CEventWindow& m_window;
    const CMotorEventTable& m_events;
    const Message m_reopen;
    /// Whoever holds it never waits for the client's thread.
    std::mutex m_busy;
    std::atomic<std::int32_t> m_currentMotor{1};
};

} // namespace zenthra
