/*
 * Carries writes down to the current transport, and what the transport reports up to the receive
 * buffer, the activity record and the client's window. m_writeMutex is held for a whole write,
 * while m_mutex guards the transport pointer and the settings. Where both are held, m_writeMutex
 * is taken first.
 */
#include "comm_server/transport/port_link.h"

#include "platform/periodic_timer.h"

namespace zenthra {
namespace {

/// The motors need it to take in one command before the next.
constexpr std::chrono::milliseconds kPauseAfterPiece{1};

} // namespace

void CPortLink::Open(std::unique_ptr<ITransport> transport)
{
    // Set before Start(), because bytes may arrive from then on and OnReceived() goes by it.
    m_serial = transport->IsSerial();
    m_received.SetSerial(m_serial);
    transport->Start(*this);
    const std::lock_guard lock(m_mutex);
    // A stop source stays stopped once requested, so each connection needs a new one.
    m_closing = {};
    m_transport = std::move(transport);
}

// The transport is taken out first, so that later pieces find none. The stop request then ends a
// wait for RTS, and m_writeMutex holds Stop() back until the running writer has left. m_mutex must
// be free by then, as that writer still needs it in Transport() and Closing().
void CPortLink::Close()
{
    std::shared_ptr<ITransport> transport;
    {
        const std::lock_guard lock(m_mutex);
        transport = std::move(m_transport);
    }
    m_closing.request_stop();
    const std::lock_guard noWriter(m_writeMutex);
    if (transport)
        transport->Stop();
}

bool CPortLink::IsOpen() const
{
    // Not through Transport(): a copy could outlive Close(), and keep the port from being opened again.
    const std::lock_guard lock(m_mutex);
    return m_transport != nullptr;
}

std::stop_token CPortLink::Closing() const
{
    const std::lock_guard lock(m_mutex);
    return m_closing.get_token();
}

std::shared_ptr<ITransport> CPortLink::Transport() const
{
    const std::lock_guard lock(m_mutex);
    return m_transport;
}

bool CPortLink::WriteLine(CText line)
{
    const std::lock_guard lock(m_writeMutex);
    return WritePieces(std::move(line));
}

void CPortLink::WriteLines(CText text)
{
    const std::lock_guard lock(m_writeMutex);
    while (!text.IsEmpty() && IsOpen())
        WritePieces(text.SplitAt("\r\n") + "\r\n");
}

void CPortLink::WriteBytes(std::string_view bytes)
{
    const std::lock_guard lock(m_writeMutex);
    WritePiece(bytes);
}

// Needs m_writeMutex. "PR100,,BG\r\n" goes out as "PR100," and "BG\r\n": the comma stays with its
// piece, and empty pieces are skipped.
bool CPortLink::WritePieces(CText line)
{
    const std::shared_ptr<ITransport> transport = Transport();
    if (!transport)
        return false;
    // Read once, so that an RTS raised here is also dropped below if the setting changes
    // meanwhile.
    const auto delay = Rs485Delay();
    if (delay) {
        transport->SetLine(ModemLine::RTS, true);
        SleepUntil(Clock::now() + *delay, Closing());
    }
    // WritePiece() stands before the &&, so a lost piece does not keep the following ones from
    // being tried.
    bool complete = true;
    while (!line.IsEmpty()) {
        const CText piece = line.SplitAt(',');
        if (!piece.IsEmpty())
            complete = WritePiece(line.IsEmpty() ? piece : piece + ',') && complete;
    }
    // A successful serial Write() drains the port before it returns, so RTS does not fall on bytes
    // still going out.
    if (delay)
        transport->SetLine(ModemLine::RTS, false);
    return complete;
}

bool CPortLink::WritePiece(std::string_view piece)
{
    const std::shared_ptr<ITransport> transport = Transport();
    if (!transport)
        return false;
    const bool written = transport->Write(piece);
    if (!written && transport->IsSerial())
        m_log.Write("CommPort Write Error !\r\n");
    std::this_thread::sleep_for(kPauseAfterPiece);
    return written;
}

// Holds off other writes for the whole exchange. Without a connection the result is 0, not an
// empty optional.
std::optional<std::int32_t> CPortLink::GpioRequest(GpioCommand command, std::int32_t value)
{
    const std::lock_guard lock(m_writeMutex);
    const std::shared_ptr<ITransport> transport = Transport();
    return transport ? transport->GpioExchange(command, value, Closing()) : 0;
}

// The text is stored even during a private exchange, but the client then gets no event for it.
void CPortLink::InjectText(std::string_view text)
{
    m_received.InjectText(text);
    OnLineEvents(evRXCHAR);
}

void CPortLink::SetRs485Delay(std::optional<std::chrono::milliseconds> delay)
{
    const std::lock_guard lock(m_mutex);
    m_rs485Delay = delay;
}

std::optional<std::chrono::milliseconds> CPortLink::Rs485Delay() const
{
    const std::lock_guard lock(m_mutex);
    return m_rs485Delay;
}

void CPortLink::SetLine(ModemLine line, bool on)
{
    const std::lock_guard lock(m_mutex);
    m_lines[static_cast<std::size_t>(line)] = on;
    if (m_transport)
        m_transport->SetLine(line, on);
}

std::int32_t CPortLink::ModemStatus() const
{
    const std::lock_guard lock(m_mutex);
    return m_transport ? m_transport->ModemStatus() : 0;
}

bool CPortLink::HasCtsFlowControl() const
{
    const std::lock_guard lock(m_mutex);
    return m_transport && m_transport->HasCtsFlowControl();
}

void CPortLink::OnReceived(std::string_view bytes)
{
    if (bytes.empty())
        return;
    if (m_serial)
        m_activity.NoteSerialBytes(Clock::now());
    const Audience audience = m_received.Store(bytes);
    // Through Announce(), evRXFLAG also arms the silence watchdog; a reply kept from the client
    // does not.
    const bool lineEnd = m_serial && bytes.find('\r') != std::string_view::npos;
    if (audience == Audience::Client)
        Announce(lineEnd ? evRXCHAR | evRXFLAG : evRXCHAR);
}

void CPortLink::OnReadFailed()
{
    m_log.Write("CommPort Read Error !\r\n");
}

void CPortLink::OnLineEvents(std::int32_t mask)
{
    // Errors reach the client even while an exchange is private.
    if ((mask & evERR) != 0 || !m_received.IsPrivate())
        Announce(mask);
}

// Drops evTXEMPTY when the mask just before had it too: of two writes in a row the second does not
// report it, but it is reported again after an evRXCHAR between them. A lone evRING is remembered
// but not posted.
void CPortLink::Announce(std::int32_t mask)
{
    const std::int32_t repeated = m_previousEvents.exchange(mask) & evTXEMPTY;
    m_activity.NoteLineEvents(mask);
    if (mask != evRING)
        m_window.PostLineEvents(mask & ~repeated);
}

void CPortLink::OnConnectionLost()
{
    // The first 0 tells a lost connection from a device server restart, which fires the same event
    // with 1.
    m_window.Post([this] { m_window.FireMotorEvent(MotorEvent::EthernetLost, 0, 0); });
    m_window.PostLineEvents(evERR);
}

void CPortLink::OnDeviceServerRestart()
{
    m_window.Post([this] { m_window.FireMotorEvent(MotorEvent::EthernetLost, 1, 0); });
}

void CPortLink::OnRestartWatchOff(std::uint16_t port, std::string_view reason)
{
    m_log.Write(FormatText("CommPort Restart Watch Off (UDP port %d: %s) !\r\n", port, std::string(reason)));
}

} // namespace zenthra
