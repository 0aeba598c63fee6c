#include "comm_server/transport/transport.h"
#include "comm_server/transport/write_all.h"
#include "interfaces/comm_port.h"
#include "platform/com_ports.h"

#include <asio/error.hpp>
#include <asio/io_context.hpp>
#include <asio/serial_port.hpp>
#include <asio/steady_timer.hpp>

#include <array>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <thread>

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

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

/// The device behind a COM port, or -1. A link to a file, a pipe or another device is no port: what it gave
/// would be taken for motor replies, and the lines for the motor would go into it.
int OpenDevice(int number)
{
    const auto device = FindComPort(number);
    const int descriptor = device ? open(device->c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (descriptor >= 0 && !isatty(descriptor)) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

class CSerialTransport final : public ITransport {
public:
    explicit CSerialTransport(const CLinkSetting& setting)
        : m_setting(setting), m_number(setting.SerialPort().value_or(0))
    {
    }
    ~CSerialTransport() override { Stop(); }

    bool Open() { return Adopt(OpenDevice(m_number)); }

    bool IsSerial() const override { return true; }

    void Start(ITransportListener& listener) override
    {
        m_listener = &listener;
        Listen();
        m_thread = std::jthread([this] { m_io.run(); });
    }

    void Stop() override
    {
        m_io.stop();
        m_thread = {};
    }

    bool Write(std::string_view bytes) override
    {
        bool written = false;
        {
            const std::shared_lock lock(m_mutex);
            written = m_descriptor >= 0 && WriteAll(m_descriptor, bytes, [&](std::string_view rest) {
                          return write(m_descriptor, rest.data(), rest.size());
                      });
            // Pauses, time-outs and the turning of an RS-485 line all count from the last byte on the wire.
            if (written)
                tcdrain(m_descriptor);
        }
        m_listener->OnLineEvents(written ? evTXEMPTY : evERR);
        return written;
    }

    void SetLine(ModemLine line, bool on) override
    {
        const std::lock_guard lock(m_mutex);
        m_lines[static_cast<std::size_t>(line)] = on;
        ApplyLine(line);
    }

    std::int32_t ModemStatus() const override
    {
        const std::shared_lock lock(m_mutex);
        int pins = 0;
        if (ioctl(m_descriptor, TIOCMGET, &pins) != 0)
            return 0;
        std::int32_t status = 0;
        for (const ModemInput& input : kModemInputs)
            status |= (pins & input.pin) != 0 ? input.statusBit : 0;
        return status;
    }

    bool HasCtsFlowControl() const override
    {
        const std::shared_lock lock(m_mutex);
        termios mode{};
        return tcgetattr(m_descriptor, &mode) == 0 && (mode.c_cflag & CRTSCTS) != 0;
    }

private:
    /// Takes over a descriptor of the device, and sets the line up. False when we cannot have the port.
    bool Adopt(int descriptor)
    {
        if (descriptor < 0)
            return false;
        std::error_code error;
        m_port.assign(descriptor, error);
        if (error) {
            close(descriptor);
            return false;
        }
        // Two programs on one line would take each other's replies.
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            m_port.close(error);
            return false;
        }
        MakeRaw(descriptor);
        ApplyOptions();
        tcflush(descriptor, TCIOFLUSH);
        const std::lock_guard lock(m_mutex);
        m_descriptor = descriptor;
        for (const ModemLine line : {ModemLine::RTS, ModemLine::DTR})
            ApplyLine(line);
        return true;
    }

    /// Under the lock.
    void ApplyLine(ModemLine line) const
    {
        const std::optional<bool> on = m_lines[static_cast<std::size_t>(line)];
        const int pin = line == ModemLine::RTS ? TIOCM_RTS : TIOCM_DTR;
        if (on)
            ioctl(m_descriptor, *on ? TIOCMBIS : TIOCMBIC, &pin);
    }

    /// Bytes as they are, one stop bit and no flow control.
    static void MakeRaw(int descriptor)
    {
        termios mode{};
        if (tcgetattr(descriptor, &mode) != 0)
            return;
        cfmakeraw(&mode);
        mode.c_iflag &= ~(IXOFF | IXANY);
        mode.c_cflag = (mode.c_cflag | CLOCAL | CREAD) & ~(CSTOPB | CRTSCTS);
        tcsetattr(descriptor, TCSANOW, &mode);
    }

    /// An option that the port cannot take leaves it as it was.
    void ApplyOptions()
    {
        using Port = asio::serial_port;
        std::error_code ignored;
        if (const int baud = m_setting.Value("BAUD").ToInt(); baud > 0)
            m_port.set_option(Port::baud_rate(baud), ignored);
        if (const int bits = m_setting.Value("DATA").ToInt(); bits >= 5 && bits <= 8)
            m_port.set_option(Port::character_size(bits), ignored);
        if (const char parity = m_setting.Value("PARITY")[0]; parity == 'E' || parity == 'O')
            m_port.set_option(Port::parity(parity == 'E' ? Port::parity::even : Port::parity::odd), ignored);
    }

    void Listen()
    {
        Receive();
        if (ioctl(m_descriptor, TIOCGICOUNT, &m_counts) == 0)
            WatchLine();
    }

    void Receive()
    {
        m_port.async_read_some(asio::buffer(m_chunk), [this](std::error_code error, std::size_t count) {
            if (error) {
                if (error != asio::error::operation_aborted)
                    LoseDevice();
                return;
            }
            m_lost = false;
            m_listener->OnReceived({m_chunk.data(), count});
            Receive();
        });
    }

    /// A read fails when the device has gone, most likely. It may come back under its number before the
    /// watch over the port list looks again, and that watch may be off: so it is looked for until it is
    /// there or the link is closed, and meanwhile nothing is written.
    void LoseDevice()
    {
        if (!std::exchange(m_lost, true))
            m_listener->OnReadFailed();
        {
            const std::lock_guard lock(m_mutex);
            m_descriptor = -1;
        }
        std::error_code ignored;
        m_watch.cancel();
        m_port.close(ignored);
        LookForDevice();
    }

    void LookForDevice()
    {
        m_retry.expires_after(kLineWatchPeriod);
        m_retry.async_wait([this](std::error_code error) {
            if (error)
                return;
            if (Adopt(OpenDevice(m_number)))
                Listen();
            else
                LookForDevice();
        });
    }

    void WatchLine()
    {
        m_watch.expires_after(kLineWatchPeriod);
        m_watch.async_wait([this](std::error_code error) {
            const serial_icounter_struct before = m_counts;
            if (error || ioctl(m_descriptor, TIOCGICOUNT, &m_counts) != 0)
                return;
            std::int32_t mask = 0;
            for (const CountedEvent& counted : kCountedEvents)
                mask |= m_counts.*counted.counter != before.*counted.counter ? counted.event : 0;
            if (mask != 0)
                m_listener->OnLineEvents(mask);
            WatchLine();
        });
    }

    const CLinkSetting m_setting;
    const int m_number;
    asio::io_context m_io;
    asio::serial_port m_port{m_io};
    asio::steady_timer m_watch{m_io};
    asio::steady_timer m_retry{m_io};
    ITransportListener* m_listener = nullptr;
    std::array<char, 4096> m_chunk{};
    serial_icounter_struct m_counts{};
    /// Set on the receiving thread only, while no device is heard.
    bool m_lost = false;

    /// Guards the descriptor, which the receiving thread changes, and the lines, which it sets up again.
    /// Writing shares it, so that a slow write holds up no reading of the modem lines.
    mutable std::shared_mutex m_mutex;
    int m_descriptor = -1;
    std::array<std::optional<bool>, 2> m_lines;
    std::jthread m_thread;
};

} // namespace

std::unique_ptr<ITransport> OpenSerialPort(const CLinkSetting& setting)
{
    auto transport = std::make_unique<CSerialTransport>(setting);
    if (!transport->Open())
        return nullptr;
    return transport;
}

} // namespace zenthra
