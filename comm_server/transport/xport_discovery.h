#pragma once

// Finding XPort device servers on the local networks. These functions block for seconds.

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace zenthra {

struct XPortAddress {
    std::string ip;
    std::string mac;
};

/// kMacAddressNotFound when the host does not answer.
std::string LookUpMac(const std::string& ip);

using MacLookup = std::function<std::string(const std::string& ip)>;

/// Those that answer a broadcast, each once, in the order of their first answers. The search ends when the
/// network has been silent for a while, or after some seconds however much it hears.
std::vector<XPortAddress> DiscoverXPorts(const std::stop_token& stop, const MacLookup& lookUp = LookUpMac);

} // namespace zenthra
