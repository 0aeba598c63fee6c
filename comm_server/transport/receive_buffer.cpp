#include "comm_server/transport/receive_buffer.h"

#include "comm_server/protocol/modbus.h"

#include <algorithm>

namespace zenthra {
namespace {

constexpr std::size_t kLongestReply = 20000;
/// Enough for a stream at the highest baud rate to outlast the slowest exchange.
constexpr std::size_t kLongestUnscanned = 1 << 20;
constexpr int kSerialClientText = 10000;
constexpr int kEthernetClientText = 20000;
/// Only a script that prints for ever, to a client that never reads, gets this far.
constexpr int kLongestInjectedText = 1 << 20;
constexpr std::size_t kLongestCapture = 100;

/// A line is quiet after two empty periods; the period in which its last byte came is not one of them.
constexpr std::chrono::milliseconds kQuietPeriod{100};

std::string TextOf(std::string_view bytes, bool sevenBits)
{
    std::string text(bytes);
    std::erase_if(text, [&](char byte) { return byte == '\0' || (sevenBits && (byte & 0x80) != 0); });
    return text;
}

/// False when the reply had to start anew.
bool AppendToReply(CText& reply, std::string_view text)
{
    const bool fits = reply.Str().size() + text.size() < kLongestReply;
    if (!fits)
        reply = CText();
    reply += text;
    return fits;
}

/// False when text had to go. It goes in whole lines, or the halves of two samples would join to a third.
bool AppendToUnscanned(std::string& unscanned, std::string_view text)
{
    unscanned += text;
    if (unscanned.size() < kLongestUnscanned)
        return true;
    if (const std::size_t firstEnd = unscanned.find('\r'); firstEnd != std::string::npos)
        unscanned.erase(firstEnd, unscanned.rfind('\r') - firstEnd);
    if (unscanned.size() >= kLongestUnscanned)
        unscanned.clear();
    return false;
}

} // namespace

void CReceiveBuffer::SetSerial(bool serial)
{
    const std::lock_guard lock(m_mutex);
    m_serial = serial;
}

Audience CReceiveBuffer::Store(std::string_view bytes)
{
    const std::lock_guard lock(m_mutex);
    const std::string text = TextOf(bytes, m_serial);
    m_lastByte = Clock::now();
    if (m_serial)
        m_capture += bytes.substr(0, kLongestCapture - m_capture.size());

    const bool hidden = m_serial && m_exchange == Audience::Nobody;
    if (!hidden && m_clientText.GetLength() < (m_serial ? kSerialClientText : kEthernetClientText))
        m_clientText += text;

    bool overflowed = !AppendToUnscanned(m_unscanned, text);
    if (m_exchange) {
        overflowed |= !AppendToReply(m_reply, text);
        m_arrived.notify_all();
    }
    if (overflowed)
        m_log.Write("CommPort Buffer Overflow !\r\n");
    m_log.WriteReceived(text);
    return CurrentAudience();
}

void CReceiveBuffer::BeginReply(Audience audience)
{
    const std::lock_guard lock(m_mutex);
    m_exchange = audience;
    m_reply = CText();
    if (audience == Audience::Nobody || (audience == Audience::Caller && !m_keepClientText))
        m_clientText = CText();
}

CReceiveBuffer::Waited CReceiveBuffer::AwaitReply(const std::function<bool(const CText&)>& found,
                                                  Clock::duration timeOut, const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + timeOut;
    const auto quietAt = [&] {
        return m_serial ? std::max(start + 2 * kQuietPeriod, m_lastByte + 3 * kQuietPeriod) : deadline;
    };
    while (!m_arrived.wait_until(lock, stop, std::min(deadline, quietAt()), [&] { return found(m_reply); })) {
        if (stop.stop_requested() || Clock::now() >= deadline)
            return {WaitEnd::TimedOut, m_reply};
        if (Clock::now() >= quietAt())
            return {WaitEnd::LineQuiet, m_reply};
    }
    return {WaitEnd::Found, m_reply};
}

CText CReceiveBuffer::EndReply()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_exchange, std::nullopt) == Audience::Caller ? ReadClientText() : CText();
}

bool CReceiveBuffer::IsPrivate() const
{
    const std::lock_guard lock(m_mutex);
    return CurrentAudience() != Audience::Client;
}

std::string CReceiveBuffer::TakeUnscanned()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_unscanned, {});
}

CText CReceiveBuffer::TakeClientText()
{
    const std::lock_guard lock(m_mutex);
    // A handler that reads in the middle of a blocking exchange must not take half of its echo.
    return m_exchange == Audience::Caller ? CText() : ReadClientText();
}

void CReceiveBuffer::InjectText(std::string_view text)
{
    const std::lock_guard lock(m_mutex);
    if (m_clientText.GetLength() < kLongestInjectedText)
        m_clientText += text;
}

void CReceiveBuffer::KeepClientText(bool keep)
{
    const std::lock_guard lock(m_mutex);
    m_keepClientText = keep;
}

void CReceiveBuffer::ClearCapture()
{
    const std::lock_guard lock(m_mutex);
    m_capture.clear();
}

std::string CReceiveBuffer::TakeFrame()
{
    const std::lock_guard lock(m_mutex);
    const std::optional<std::string> frame = OpenFrame(m_capture);
    if (frame)
        m_capture.clear();
    return frame.value_or("");
}

} // namespace zenthra
