#include "comm_server/transport/xport_discovery.h"

#include "interfaces/arvello.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>

namespace zenthra {
namespace {

using asio::ip::udp;

constexpr std::uint16_t kDiscoveryPort = 30718;
constexpr std::array<std::uint8_t, 18> kProbe{0, 0, 0, 0xE4};
constexpr std::chrono::seconds kSilenceThatEndsDiscovery{3};
/// A host that never falls silent for long must not keep the search going for ever.
constexpr std::chrono::seconds kLongestDiscovery{10};
constexpr int kMostAnswers = 1024;
/// Each lookup of a host that does not answer takes seconds, so they are made side by side.
constexpr std::size_t kMostLookupsAtOnce = 64;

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

/// Each host once, in the order of its first answer: a host that repeats itself is still one device server.
std::vector<std::string> Answerers(const std::stop_token& stop)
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

    std::vector<std::string> hosts;
    const auto keepRunning = asio::make_work_guard(io);
    const std::stop_callback interrupt(stop, [&] { io.stop(); });
    const auto end = std::chrono::steady_clock::now() + kLongestDiscovery;
    for (int answers = 0; answers < kMostAnswers; ++answers) {
        socket.async_receive_from(
            asio::buffer(answer), sender, [&](std::error_code failure, std::size_t size) {
                const std::string ip = sender.address().to_string();
                if (!failure && size != 0 && std::ranges::find(hosts, ip) == hosts.end())
                    hosts.push_back(ip);
            });
        const auto silence = std::chrono::steady_clock::now() + kSilenceThatEndsDiscovery;
        if (io.run_one_until(std::min(silence, end)) == 0)
            break;
    }
    return hosts;
}

} // namespace

std::vector<XPortAddress> DiscoverXPorts(const std::stop_token& stop, const MacLookup& lookUp)
{
    const std::vector<std::string> hosts = Answerers(stop);
    std::vector<std::optional<std::string>> macs(hosts.size());
    std::atomic<std::size_t> next{0};
    {
        std::vector<std::jthread> lookups(std::min(hosts.size(), kMostLookupsAtOnce));
        for (std::jthread& lookup : lookups) {
            lookup = std::jthread([&] {
                for (std::size_t host = next++; host < hosts.size() && !stop.stop_requested(); host = next++)
                    macs[host] = lookUp(hosts[host]);
            });
        }
    }
    // A search that was stopped lists only the hosts whose address it knows.
    std::vector<XPortAddress> found;
    for (std::size_t host = 0; host < hosts.size(); ++host) {
        if (macs[host])
            found.push_back({hosts[host], *macs[host]});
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
