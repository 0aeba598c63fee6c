#pragma once

#include "comm_server/event_window.h"
#include "comm_server/transport/line_activity.h"
#include "comm_server/transport/receive_buffer.h"
#include "comm_server/transport/traffic_log.h"
#include "comm_server/transport/transport.h"

#include <array>
#include <atomic>
#include <mutex>

namespace zenthra {

/// The link to the motors, whichever transport carries it. The client's thread opens and closes it; any
/// thread may call the rest. Writes block, and those of different threads do not mix.
class CPortLink final : private ITransportListener {
public:
    CPortLink(CEventWindow& window, CTrafficLog& log) : m_window(window), m_log(log), m_received(log) {}

    void Open(std::unique_ptr<ITransport> transport);
    /// Cuts short whatever is being written or awaited.
    void Close();
    bool IsOpen() const;
    /// Is requested when the present connection closes.
    std::stop_token Closing() const;

    /// In pieces cut after each comma, with a pause after each. False when a piece was lost.
    bool WriteLine(CText line);
    /// Line by line, each ended with CR LF.
    void WriteLines(CText text);
    void WriteBytes(std::string_view bytes);
    std::optional<std::int32_t> GpioRequest(GpioCommand command, std::int32_t value);

    /// Hands the client a text as if it had been received.
    void InjectText(std::string_view text);

    /// With a delay, RTS is raised that long before each line and dropped after it, to turn an RS-485 line.
    void SetRs485Delay(std::optional<std::chrono::milliseconds> delay);
    void SetLine(ModemLine line, bool on);
    /// As last set, whether or not there is such a line.
    bool IsLineOn(ModemLine line) const { return m_lines[static_cast<std::size_t>(line)]; }
    std::int32_t ModemStatus() const;
    bool HasCtsFlowControl() const;

    CReceiveBuffer& Received() { return m_received; }
    CLineActivity& Activity() { return m_activity; }

private:
    void OnReceived(std::string_view bytes) override;
    void OnReadFailed() override;
    void OnLineEvents(std::int32_t mask) override;
    void OnConnectionLost() override;
    void OnDeviceServerRestart() override;
    void OnRestartWatchOff(std::uint16_t port, std::string_view reason) override;

    std::shared_ptr<ITransport> Transport() const;
    std::optional<std::chrono::milliseconds> Rs485Delay() const;
    void Announce(std::int32_t mask);
    bool WritePieces(CText line);
    bool WritePiece(std::string_view piece);

    CEventWindow& m_window;
    CTrafficLog& m_log;
    CReceiveBuffer m_received;
    CLineActivity m_activity;
    std::array<std::atomic<bool>, 2> m_lines{};
    std::atomic<std::int32_t> m_previousEvents{0};
    std::atomic<bool> m_serial{true};

    std::mutex m_writeMutex;
    mutable std::mutex m_mutex;
    std::optional<std::chrono::milliseconds> m_rs485Delay;
    std::stop_source m_closing;
    std::shared_ptr<ITransport> m_transport;
};

} // namespace zenthra
