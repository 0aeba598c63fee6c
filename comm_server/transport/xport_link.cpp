#include "comm_server/transport/transport.h"
#include "comm_server/transport/write_all.h"
#include "comm_server/transport/xport_discovery.h"
#include "interfaces/arvello.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>

namespace zenthra {
namespace {

constexpr std::chrono::seconds kConnectTimeOut{3};
constexpr std::chrono::seconds kGpioTimeOut{3};

constexpr std::uint16_t kDhcpClientPort = 68;
constexpr std::size_t kDhcpOfferedAddress = 16;

constexpr char kGpioPins = 7;
constexpr std::size_t kGpioReplySize = 5;

/// The command, then a mask and a value of four bytes each.
std::string GpioRequest(GpioCommand command, std::int32_t value)
{
    const char mask = command >= GpioCommand::WriteDirections ? kGpioPins : 0;
    return {static_cast<char>(command), mask, 0, 0, 0, static_cast<char>(value & mask), 0, 0, 0};
}

/// Only the first decimal digit of the lowest byte counts, which is all there is to three pins.
std::int32_t GpioValue(std::string_view reply)
{
    return CText(std::int32_t{static_cast<signed char>(reply[1])}).Left(1).ToLong();
}

/// A program that the client starts must not keep the connection or the port.
template <class Socket>
void KeepFromChildren(Socket& socket)
{
    fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
}

class CXPortLink final : public ITransport {
public:
    ~CXPortLink() override { Stop(); }

    bool Connect(const asio::ip::address_v4& address, std::uint16_t port, const std::stop_token& stop)
    {
        m_address = address;
        m_socket.async_connect({address, port}, [this](std::error_code error) { m_connected = !error; });
        {
            const std::stop_callback interrupt(stop, [this] { m_io.stop(); });
            m_io.run_for(kConnectTimeOut);
        }
        m_io.restart();
        m_descriptor = m_socket.native_handle();
        KeepFromChildren(m_socket);
        std::error_code ignored;
        m_socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        return m_connected;
    }

    bool IsSerial() const override { return false; }

    void Start(ITransportListener& listener) override
    {
        m_listener = &listener;
        Receive();
        // The port is privileged and often taken; the link then works without the watch.
        std::error_code error;
        if (!m_dhcp.open(asio::ip::udp::v4(), error) &&
            !m_dhcp.bind({asio::ip::udp::v4(), kDhcpClientPort}, error))
            WatchRestart();
        else
            m_listener->OnRestartWatchOff(kDhcpClientPort, error.message());
        KeepFromChildren(m_dhcp);
        m_thread = std::jthread([this] { m_io.run(); });
    }

    void Stop() override
    {
        m_io.stop();
        m_thread = {};
    }

    bool Write(std::string_view bytes) override
    {
        if (!m_connected)
            return false;
        m_connected = !m_closedByPeer && WriteAll(m_descriptor, bytes, [&](std::string_view rest) {
            return send(m_descriptor, rest.data(), rest.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        });
        if (!m_connected)
            m_listener->OnConnectionLost();
        return m_connected;
    }

    std::optional<std::int32_t> GpioExchange(GpioCommand command, std::int32_t value,
                                             const std::stop_token& stop) override
    {
        std::unique_lock lock(m_gpioMutex);
        m_gpioCommand = command;
        m_gpioReply.clear();
        const bool answered =
            Write(GpioRequest(command, value)) &&
            m_gpioAnswered.wait_for(lock, stop, kGpioTimeOut, [this] { return !m_gpioCommand; });
        m_gpioCommand.reset();
        return answered ? std::optional(GpioValue(m_gpioReply)) : std::nullopt;
    }

private:
    void Receive()
    {
        m_socket.async_read_some(asio::buffer(m_chunk), [this](std::error_code error, std::size_t count) {
            if (error) {
                m_closedByPeer = true;
                return;
            }
            m_listener->OnReceived(WithoutGpioReply({m_chunk.data(), count}));
            Receive();
        });
    }

    /// The reply may come in the midst of the motors' text, which never holds its first byte.
    std::string WithoutGpioReply(std::string_view bytes)
    {
        const std::lock_guard lock(m_gpioMutex);
        std::string text;
        for (const char byte : bytes) {
            if (!m_gpioCommand || (m_gpioReply.empty() && byte != static_cast<char>(*m_gpioCommand))) {
                text += byte;
            } else if (m_gpioReply += byte; m_gpioReply.size() == kGpioReplySize) {
                m_gpioCommand.reset();
                m_gpioAnswered.notify_all();
            }
        }
        return text;
    }

    /// A device server that restarts asks for its address anew, and is offered the one that it had.
    void WatchRestart()
    {
        m_dhcp.async_receive(asio::buffer(m_datagram), [this](std::error_code error, std::size_t size) {
            if (error)
                return;
            const auto own = m_address.to_bytes();
            if (size >= kDhcpOfferedAddress + own.size() &&
                std::equal(own.begin(), own.end(), m_datagram.begin() + kDhcpOfferedAddress))
                m_listener->OnDeviceServerRestart();
            else
                WatchRestart();
        });
    }

    asio::io_context m_io;
    asio::ip::tcp::socket m_socket{m_io};
    asio::ip::udp::socket m_dhcp{m_io};
    asio::ip::address_v4 m_address;
    int m_descriptor = -1;
    ITransportListener* m_listener = nullptr;
    std::array<char, 4096> m_chunk{};
    std::array<std::uint8_t, 1024> m_datagram{};
    bool m_connected = false;
    std::atomic<bool> m_closedByPeer{false};

    std::mutex m_gpioMutex;
    std::condition_variable_any m_gpioAnswered;
    std::optional<GpioCommand> m_gpioCommand;
    std::string m_gpioReply;

    std::jthread m_thread;
};

/// Empty when no device server has the hardware address that the setting leads to.
std::string FindIpByMac(const CLinkSetting& setting, const std::stop_token& stop)
{
    const CText givenIp = setting.Value("IP");
    const std::string mac = givenIp.IsEmpty() ? setting.Value("MAC").Str() : LookUpMac(givenIp.Str());
    if (mac == kMacAddressNotFound)
        return {};
    const std::vector<XPortAddress> servers = DiscoverXPorts(stop);
    const auto server = std::ranges::find(servers, mac, &XPortAddress::mac);
    return server == servers.end() ? std::string() : server->ip;
}

} // namespace

std::unique_ptr<ITransport> ConnectToXPort(const CLinkSetting& setting, const std::stop_token& stop)
{
    const std::string ip = setting.Has("MAC") ? FindIpByMac(setting, stop) : setting.Value("IP").Str();
    const std::int32_t port = setting.Value("PORT").ToLong();
    std::error_code error;
    const asio::ip::address_v4 address = asio::ip::make_address_v4(ip, error);
    if (error || port < 1 || port > UINT16_MAX)
        return nullptr;
    auto link = std::make_unique<CXPortLink>();
    if (!link->Connect(address, static_cast<std::uint16_t>(port), stop))
        return nullptr;
    return link;
}

} // namespace zenthra
