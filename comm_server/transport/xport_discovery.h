#pragma once

// Finding XPort device servers on the local networks. These functions block for seconds.

#include <stop_token>
#include <string>
#include <vector>

namespace zenthra {

struct XPortAddress {
    std::string ip;
    std::string mac;
};

/// Those that answer a broadcast, in the order of their answers.
std::vector<XPortAddress> DiscoverXPorts(const std::stop_token& stop);

/// kMacAddressNotFound when the host does not answer.
std::string LookUpMac(const std::string& ip);

} // namespace zenthra
