// Sending an ARP request takes privileges. Sending a datagram takes none, and makes the kernel ask; the
// answer is then in its neighbour table.

#include "interfaces/arvello.h"

#include "platform/file_descriptor.h"

#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <net/if_arp.h>
#include <optional>
#include <string>
#include <sys/ioctl.h>
#include <thread>
#include <vector>

namespace zenthra {
namespace {

constexpr std::chrono::milliseconds kPatience{2500};
constexpr std::chrono::milliseconds kLookAgain{5};
constexpr std::uint16_t kDiscardPort = 9;

using MacAddress = std::array<unsigned char, 6>;

struct Interface {
    std::string name;
    in_addr_t address;
};

in_addr_t AddressOf(const sockaddr* address)
{
    return reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr;
}

MacAddress ToMacAddress(const sockaddr& hardware)
{
    MacAddress address{};
    std::memcpy(address.data(), hardware.sa_data, address.size());
    return address;
}

/// The interfaces on whose network the host would lie. ARP does not cross routers.
std::vector<Interface> InterfacesToward(in_addr_t host)
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return {};
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);

    std::vector<Interface> interfaces;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const bool speaksArp = entry->ifa_addr && entry->ifa_netmask &&
                               entry->ifa_addr->sa_family == AF_INET &&
                               (entry->ifa_flags & (IFF_UP | IFF_LOOPBACK | IFF_NOARP)) == IFF_UP;
        if (speaksArp && ((AddressOf(entry->ifa_addr) ^ host) & AddressOf(entry->ifa_netmask)) == 0)
            interfaces.push_back({entry->ifa_name, AddressOf(entry->ifa_addr)});
    }
    return interfaces;
}

std::optional<MacAddress> LookUp(const CFileDescriptor& socket, const Interface& interface,
                                 const sockaddr_in& host)
{
    if (interface.address == host.sin_addr.s_addr) {
        ifreq own{};
        interface.name.copy(own.ifr_name, sizeof own.ifr_name - 1);
        if (ioctl(socket.Get(), SIOCGIFHWADDR, &own) != 0)
            return std::nullopt;
        return ToMacAddress(own.ifr_hwaddr);
    }
    arpreq neighbour{};
    std::memcpy(&neighbour.arp_pa, &host, sizeof host);
    interface.name.copy(neighbour.arp_dev, sizeof neighbour.arp_dev - 1);
    if (ioctl(socket.Get(), SIOCGARP, &neighbour) != 0 || (neighbour.arp_flags & ATF_COM) == 0)
        return std::nullopt;
    return ToMacAddress(neighbour.arp_ha);
}

std::optional<MacAddress> Resolve(in_addr_t address)
{
    const std::vector<Interface> interfaces = InterfacesToward(address);
    const CFileDescriptor socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    const sockaddr_in host{.sin_family = AF_INET, .sin_port = htons(kDiscardPort), .sin_addr = {address}};
    if (interfaces.empty() ||
        sendto(socket.Get(), "", 0, MSG_DONTROUTE, reinterpret_cast<const sockaddr*>(&host), sizeof host) < 0)
        return std::nullopt;

    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(kLookAgain)) {
        for (const Interface& interface : interfaces) {
            if (const auto found = LookUp(socket, interface, host))
                return found;
        }
    }
    return std::nullopt;
}

} // namespace

CArvello::CArvello() = default;

} // namespace zenthra

void _SendARP(const char* ip, char* out)
{
    constexpr std::size_t kRoom = sizeof zenthra::kMacAddressNotFound;
    if (const auto found = zenthra::Resolve(inet_addr(ip))) {
        const zenthra::MacAddress& mac = *found;
        std::snprintf(out, kRoom, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4],
                      mac[5]);
    } else {
        std::memcpy(out, zenthra::kMacAddressNotFound, kRoom);
    }
}
