#include "simulator/line/endpoints.h"

#include "platform/com_ports.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>

namespace zenthra::sim {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

template <class Stream>
std::size_t SendWithoutWaiting(Stream& stream, std::string_view bytes)
{
    std::error_code error;
    const std::size_t sent = stream.write_some(asio::buffer(bytes), error);
    return error && error != asio::error::would_block ? bytes.size() : sent;
}

class CPseudoTerminal final : public CSerialEndpoint {
public:
    CPseudoTerminal(asio::io_context& io, int firstNumber, CEventLoop::Receiver receiver)
        : m_master(io), m_retry(io), m_number(firstNumber), m_receiver(std::move(receiver))
    {
        PlugIn();
    }

    ~CPseudoTerminal() override { Disconnect(); }

    int Port() const override { return m_number; }

    bool HasClient() override
    {
        pollfd master{.fd = m_master.native_handle()};
        return m_master.is_open() && ::poll(&master, 1, 0) == 0;
    }

    std::size_t Send(std::string_view bytes) override
    {
        return HasClient() ? SendWithoutWaiting(m_master, bytes) : bytes.size();
    }

    void Disconnect() override
    {
        if (!m_master.is_open())
            return;
        RemoveComPort(m_number);
        std::error_code ignored;
        m_master.close(ignored);
        ++m_plugging;
    }

    void PlugIn() override
    {
        if (m_master.is_open())
            return;
        const std::filesystem::path device = Open();
        // A link that a killed simulator left behind may by now lead to this very device.
        while (FindComPort(m_number).value_or(device) != device)
            ++m_number;
        if (!AssignComPort(m_number, device))
            throw std::runtime_error("Cannot publish COM" + std::to_string(m_number));
        Read();
    }

private:
    std::filesystem::path Open()
    {
        m_master.assign(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
        const int master = m_master.native_handle();
        std::array<char, 64> name{};
        termios mode{};
        if (::unlockpt(master) != 0 || ::ptsname_r(master, name.data(), name.size()) != 0 ||
            ::tcgetattr(master, &mode) != 0)
            throw std::system_error(errno, std::generic_category(), "Cannot make a pseudo-terminal");
        ::cfmakeraw(&mode);
        ::tcsetattr(master, TCSANOW, &mode);
        m_master.non_blocking(true);
        // The master shows that nobody has the port only once somebody has had it.
        ::close(::open(name.data(), O_RDWR | O_NOCTTY | O_CLOEXEC));
        return name.data();
    }

    void Read()
    {
        m_master.async_read_some(asio::buffer(m_buffer),
                                 [this, plugging = m_plugging](std::error_code error, std::size_t count) {
                                     if (!error && plugging == m_plugging)
                                         m_receiver({m_buffer.data(), count});
                                     if (plugging == m_plugging)
                                         error ? AwaitClient() : Read();
                                 });
    }

    /// Nothing tells the master that the port has been opened, so it has to look.
    void AwaitClient()
    {
        m_retry.expires_after(std::chrono::milliseconds(4));
        m_retry.async_wait([this, plugging = m_plugging](std::error_code) {
            if (plugging == m_plugging)
                Read();
        });
    }

    asio::posix::stream_descriptor m_master;
    asio::steady_timer m_retry;
    int m_number;
    CEventLoop::Receiver m_receiver;
    std::array<char, 4096> m_buffer{};
    int m_plugging = 0; ///< Tells the handlers of an earlier plugging that they are out of date.
};

class CTcpDeviceServer final : public CDeviceServer {
public:
    CTcpDeviceServer(asio::io_context& io, const DeviceServerSetup& setup, CEventLoop::Receiver receiver)
        : m_acceptor(io, tcp::endpoint(asio::ip::make_address_v4(setup.address), setup.port)), m_client(io),
          m_datagrams(io, udp::v4()), m_receiver(std::move(receiver))
    {
        KeepFromChildren(m_acceptor);
        KeepFromChildren(m_datagrams);
        m_datagrams.set_option(asio::socket_base::broadcast(true));
        if (setup.discoverable) {
            m_datagrams.bind(udp::endpoint(udp::v4(), kDiscoveryPort));
            AwaitProbe();
        }
        Accept();
    }

    int Port() const override { return m_acceptor.local_endpoint().port(); }
    bool HasClient() override { return m_client.is_open(); }
    Gpio Pins() const override { return m_pins; }
    std::size_t Send(std::string_view bytes) override { return SendWithoutWaiting(m_client, bytes); }

    void Disconnect() override
    {
        std::error_code ignored;
        m_client.close(ignored);
        m_pinCommand.clear();
        ++m_connection;
    }

    void AnnounceRestart(const std::string& address, int port) override
    {
        // A DHCP reply, of which hosts read only the address that it hands out.
        constexpr std::size_t kYourAddress = 16;
        std::array<unsigned char, 300> message{2, 1, 6};
        std::ranges::copy(m_acceptor.local_endpoint().address().to_v4().to_bytes(), &message[kYourAddress]);
        m_datagrams.send_to(asio::buffer(message), udp::endpoint(asio::ip::make_address_v4(address), port));
    }

private:
    static constexpr int kDiscoveryPort = 30718;
    static constexpr char kReadPinCount = 16;
    static constexpr char kReadDirections = 17;  // then active levels, then states
    static constexpr char kWriteDirections = 25; // likewise
    static constexpr std::size_t kPinCommandSize = 9;

    template <class Socket>
    static void KeepFromChildren(Socket& socket)
    {
        ::fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
    }

    static bool StartsPinCommand(char byte)
    {
        return (byte >= kReadPinCount && byte < kReadDirections + 3) ||
               (byte >= kWriteDirections && byte < kWriteDirections + 3);
    }

    /// A new client takes the line from the one before.
    void Accept()
    {
        m_acceptor.async_accept([this](std::error_code error, tcp::socket client) {
            if (!error) {
                Disconnect();
                m_client = std::move(client);
                KeepFromChildren(m_client);
                m_client.set_option(tcp::no_delay(true), error);
                m_client.non_blocking(true, error);
                Read();
            }
            Accept();
        });
    }

    void Read()
    {
        m_client.async_read_some(asio::buffer(m_buffer),
                                 [this, connection = m_connection](std::error_code error, std::size_t count) {
                                     if (!error && connection == m_connection)
                                         m_receiver(WithoutPinCommands({m_buffer.data(), count}));
                                     if (connection == m_connection)
                                         error ? Disconnect() : Read();
                                 });
    }

    /// Carries out the commands that are meant for the device server itself.
    std::string WithoutPinCommands(std::string_view bytes)
    {
        std::string text;
        for (const char byte : bytes) {
            (m_pinCommand.empty() && !StartsPinCommand(byte) ? text : m_pinCommand) += byte;
            if (m_pinCommand.size() == kPinCommandSize)
                AnswerPinCommand(std::exchange(m_pinCommand, {}));
        }
        return text;
    }

    void AnswerPinCommand(const std::string& command)
    {
        constexpr std::uint32_t kPinCount = 3;
        std::uint32_t result = kPinCount;
        if (command[0] != kReadPinCount) {
            const bool writes = command[0] >= kWriteDirections;
            const std::array registers{&m_pins.directions, &m_pins.activeLevels, &m_pins.states};
            std::uint32_t& bits = *registers.at(command[0] - (writes ? kWriteDirections : kReadDirections));
            const std::uint32_t mask = writes ? command[1] & ((1U << kPinCount) - 1) : 0;
            result = bits = (bits & ~mask) | (command[5] & mask);
        }
        Send(std::string{command[0], static_cast<char>(result), 0, 0, 0});
    }

    void AwaitProbe()
    {
        m_datagrams.async_receive_from(asio::buffer(m_probe), m_prober,
                                       [this](std::error_code error, std::size_t count) {
                                           constexpr std::array<unsigned char, 30> kAnswer{0, 0, 0, 0xE5};
                                           if (!error && count == 18 && m_probe[3] == 0xE4)
                                               m_datagrams.send_to(asio::buffer(kAnswer), m_prober, 0, error);
                                           AwaitProbe();
                                       });
    }

    tcp::acceptor m_acceptor;
    tcp::socket m_client;
    udp::socket m_datagrams;
    CEventLoop::Receiver m_receiver;
    std::array<char, 4096> m_buffer{};
    int m_connection = 0; ///< Tells the handlers of an earlier connection that they are out of date.
    std::string m_pinCommand;
    Gpio m_pins;
    std::array<unsigned char, 64> m_probe{};
    udp::endpoint m_prober;
};

} // namespace

struct CEventLoop::Context {
    asio::io_context io;
    asio::steady_timer timer{io};
    std::thread thread;
};

CEventLoop::CEventLoop() : m_context(std::make_unique<Context>()) {}

CEventLoop::~CEventLoop() = default;

std::unique_ptr<CSerialEndpoint> CEventLoop::MakeSerialPort(int firstNumber, Receiver receiver)
{
    return std::make_unique<CPseudoTerminal>(m_context->io, firstNumber, std::move(receiver));
}

std::unique_ptr<CDeviceServer> CEventLoop::MakeDeviceServer(const DeviceServerSetup& setup, Receiver receiver)
{
    return std::make_unique<CTcpDeviceServer>(m_context->io, setup, std::move(receiver));
}

void CEventLoop::Start()
{
    m_context->thread = std::thread([&io = m_context->io] {
        const auto keepRunning = asio::make_work_guard(io);
        io.run();
    });
}

void CEventLoop::Stop()
{
    m_context->io.stop();
    m_context->thread.join();
}

void CEventLoop::Post(std::function<void()> task)
{
    asio::post(m_context->io, std::move(task));
}

void CEventLoop::CallAt(std::chrono::steady_clock::time_point time, std::function<void()> task)
{
    m_context->timer.expires_at(time);
    m_context->timer.async_wait([task = std::move(task)](std::error_code) { task(); });
}

} // namespace zenthra::sim
