#pragma once

// Arvello: the hardware address of a host on the local network. A plain library; link against it.

namespace zenthra {

inline constexpr char kMacAddressNotFound[] = "Mac Addr not found";

/// Exported for the sake of existing clients; it has nothing in it.
class CArvello {
public:
    CArvello();
};

} // namespace zenthra

/// Writes the address of the host with this dotted IPv4 address, as in "00:1A:2B:3C:4D:5E", or else
/// kMacAddressNotFound, to `out`, which must hold 19 bytes. It waits for 3 s at most. Any thread may call it.
extern "C" void _SendARP(const char* ip, char* out);
