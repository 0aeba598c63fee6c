#include "comm_server/transport/xport_discovery.h"

#include "interfaces/arvello.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <array>
#include <memory>

#include <ifaddrs.h>
#include <net/if.h>

namespace zenthra {
namespace {

using asio::ip::udp;

constexpr std::uint16_t kDiscoveryPort = 30718;
constexpr std::array<std::uint8_t, 18> kProbe{0, 0, 0, 0xE4};
constexpr std::chrono::seconds kSilenceThatEndsDiscovery{3};
/// A host that never stops sending must not keep the search going for ever.
constexpr int kMostAnswers = 1024;

std::uint32_t AddressBits(const sockaddr* address)
{
    return ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
}

std::vector<asio::ip::address_v4> BroadcastAddresses()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return {};
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);

    std::vector<asio::ip::address_v4> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const bool broadcasts =
            (entry->ifa_flags & (IFF_UP | IFF_BROADCAST | IFF_LOOPBACK)) == (IFF_UP | IFF_BROADCAST);
        if (broadcasts && entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET && entry->ifa_netmask &&
            AddressBits(entry->ifa_addr) != 0)
            addresses.emplace_back(AddressBits(entry->ifa_addr) | ~AddressBits(entry->ifa_netmask));
    }
    return addresses;
}

} // namespace

std::vector<XPortAddress> DiscoverXPorts(const std::stop_token& stop)
{
    std::array<char, 512> answer{};
    udp::endpoint sender;
    asio::io_context io;
    udp::socket socket(io);
    std::error_code error;
    if (socket.open(udp::v4(), error) || socket.bind({udp::v4(), 0}, error))
        return {};
    socket.set_option(udp::socket::broadcast(true), error);
    for (const asio::ip::address_v4& address : BroadcastAddresses())
        socket.send_to(asio::buffer(kProbe), {address, kDiscoveryPort}, 0, error);

    std::vector<XPortAddress> found;
    const auto keepRunning = asio::make_work_guard(io);
    const std::stop_callback interrupt(stop, [&] { io.stop(); });
    for (int answers = 0; answers < kMostAnswers; ++answers) {
        socket.async_receive_from(asio::buffer(answer), sender,
                                  [&](std::error_code failure, std::size_t size) {
                                      if (failure || size == 0)
                                          return;
                                      const std::string ip = sender.address().to_string();
                                      found.push_back({ip, LookUpMac(ip)});
                                  });
        if (io.run_one_for(kSilenceThatEndsDiscovery) == 0)
            break;
    }
    return found;
}

std::string LookUpMac(const std::string& ip)
{
    std::array<char, 100> text{};
    _SendARP(ip.c_str(), text.data());
    return text.data();
}

} // namespace zenthra
