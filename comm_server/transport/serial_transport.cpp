#include "comm_server/transport/transport.h"
#include "comm_server/transport/write_all.h"
#include "interfaces/comm_port.h"
#include "platform/com_ports.h"

#include <asio/error.hpp>
#include <asio/io_context.hpp>
#include <asio/serial_port.hpp>
#include <asio/steady_timer.hpp>

#include <array>
#include <thread>

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>

namespace zenthra {
namespace {

constexpr std::chrono::milliseconds kLineWatchPeriod{100};

struct ModemInput {
    int pin;
    std::int32_t statusBit;
};

constexpr ModemInput kModemInputs[] = {
    {TIOCM_CTS, 0x10}, {TIOCM_DSR, 0x20}, {TIOCM_RI, 0x40}, {TIOCM_CD, 0x80}};

/// The driver counts what happens on the line, so that nothing between two looks is missed.
struct CountedEvent {
    int serial_icounter_struct::*counter;
    std::int32_t event;
};

constexpr CountedEvent kCountedEvents[] = {
    {&serial_icounter_struct::cts, evCTS},    {&serial_icounter_struct::dsr, evDSR},
    {&serial_icounter_struct::dcd, evRLSD},   {&serial_icounter_struct::rng, evRING},
    {&serial_icounter_struct::brk, evBREAK},  {&serial_icounter_struct::frame, evERR},
    {&serial_icounter_struct::parity, evERR}, {&serial_icounter_struct::overrun, evERR},
};

class CSerialTransport final : public ITransport {
public:
    /// Takes over the descriptor.
    explicit CSerialTransport(int descriptor) : m_descriptor(descriptor) {}
    ~CSerialTransport() override { Stop(); }

    bool Open(const CLinkSetting& setting)
    {
        std::error_code error;
        m_port.assign(m_descriptor, error);
        if (error)
            close(m_descriptor);
        // Two programs on one line would take each other's replies.
        if (error || flock(m_descriptor, LOCK_EX | LOCK_NB) != 0)
            return false;
        MakeRaw();
        ApplyOptions(setting);
        tcflush(m_descriptor, TCIOFLUSH);
        return true;
    }

    bool IsSerial() const override { return true; }

    void Start(ITransportListener& listener) override
    {
        m_listener = &listener;
        Receive();
        if (ioctl(m_descriptor, TIOCGICOUNT, &m_counts) == 0)
            WatchLine();
        m_thread = std::jthread([this] { m_io.run(); });
    }

    void Stop() override
    {
        m_io.stop();
        m_thread = {};
    }

    bool Write(std::string_view bytes) override
    {
        const bool written = WriteAll(m_descriptor, bytes, [&](std::string_view rest) {
            return write(m_descriptor, rest.data(), rest.size());
        });
        // Pauses, time-outs and the turning of an RS-485 line all count from the last byte on the wire.
        if (written)
            tcdrain(m_descriptor);
        m_listener->OnLineEvents(written ? evTXEMPTY : evERR);
        return written;
    }

    void SetLine(ModemLine line, bool on) override
    {
        const int pin = line == ModemLine::RTS ? TIOCM_RTS : TIOCM_DTR;
        ioctl(m_descriptor, on ? TIOCMBIS : TIOCMBIC, &pin);
    }

    std::int32_t ModemStatus() const override
    {
        int pins = 0;
        ioctl(m_descriptor, TIOCMGET, &pins);
        std::int32_t status = 0;
        for (const ModemInput& input : kModemInputs)
            status |= (pins & input.pin) != 0 ? input.statusBit : 0;
        return status;
    }

    bool HasCtsFlowControl() const override
    {
        termios mode{};
        return tcgetattr(m_descriptor, &mode) == 0 && (mode.c_cflag & CRTSCTS) != 0;
    }

private:
    /// Bytes as they are, one stop bit and no flow control.
    void MakeRaw() const
    {
        termios mode{};
        if (tcgetattr(m_descriptor, &mode) != 0)
            return;
        cfmakeraw(&mode);
        mode.c_iflag &= ~(IXOFF | IXANY);
        mode.c_cflag = (mode.c_cflag | CLOCAL | CREAD) & ~(CSTOPB | CRTSCTS);
        tcsetattr(m_descriptor, TCSANOW, &mode);
    }

    /// An option that the port cannot take leaves it as it was.
    void ApplyOptions(const CLinkSetting& setting)
    {
        using Port = asio::serial_port;
        std::error_code ignored;
        if (const int baud = setting.Value("BAUD").ToInt(); baud > 0)
            m_port.set_option(Port::baud_rate(baud), ignored);
        if (const int bits = setting.Value("DATA").ToInt(); bits >= 5 && bits <= 8)
            m_port.set_option(Port::character_size(bits), ignored);
        if (const char parity = setting.Value("PARITY")[0]; parity == 'E' || parity == 'O')
            m_port.set_option(Port::parity(parity == 'E' ? Port::parity::even : Port::parity::odd), ignored);
    }

    void Receive()
    {
        m_port.async_read_some(asio::buffer(m_chunk), [this](std::error_code error, std::size_t count) {
            // The device is gone, most likely; the watch over the port list tells the client.
            if (error) {
                if (error != asio::error::operation_aborted)
                    m_listener->OnReadFailed();
                return;
            }
            m_listener->OnReceived({m_chunk.data(), count});
            Receive();
        });
    }

    void WatchLine()
    {
        m_watch.expires_after(kLineWatchPeriod);
        m_watch.async_wait([this](std::error_code) {
            const serial_icounter_struct before = m_counts;
            if (ioctl(m_descriptor, TIOCGICOUNT, &m_counts) != 0)
                return;
            std::int32_t mask = 0;
            for (const CountedEvent& counted : kCountedEvents)
                mask |= m_counts.*counted.counter != before.*counted.counter ? counted.event : 0;
            if (mask != 0)
                m_listener->OnLineEvents(mask);
            WatchLine();
        });
    }

    const int m_descriptor;
    asio::io_context m_io;
    asio::serial_port m_port{m_io};
    asio::steady_timer m_watch{m_io};
    ITransportListener* m_listener = nullptr;
    std::array<char, 4096> m_chunk{};
    serial_icounter_struct m_counts{};
    std::jthread m_thread;
};

} // namespace

std::unique_ptr<ITransport> OpenSerialPort(const CLinkSetting& setting)
{
    const auto device = FindComPort(setting.SerialPort().value_or(0));
    const int descriptor = device ? open(device->c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (descriptor < 0)
        return nullptr;
    auto transport = std::make_unique<CSerialTransport>(descriptor);
    if (!transport->Open(setting))
        return nullptr;
    return transport;
}

} // namespace zenthra
