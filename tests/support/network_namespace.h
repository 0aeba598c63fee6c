#pragma once

#include "platform/file_descriptor.h"

#include <optional>
#include <string>

namespace zenthra {

/// Two hosts on a cable of their own, each in a network namespace, with no way to anywhere else. The thread
/// that makes it lives on the local host until it is destroyed, and so do the threads that it starts
/// meanwhile.
class CTestNetwork {
public:
    static constexpr char kLocalAddress[] = "192.0.2.1";
    static constexpr char kPeerAddress[] = "192.0.2.2";
    static constexpr char kUnusedAddress[] = "192.0.2.3";

    explicit CTestNetwork(const std::string& peerMac);
    CTestNetwork(const CTestNetwork&) = delete;
    CTestNetwork& operator=(const CTestNetwork&) = delete;
    ~CTestNetwork() { Enter(m_home); }

    /// False where this process may not make namespaces; the test should then skip itself.
    bool IsAvailable() const { return m_peer.has_value(); }

    /// Runs a function on the peer. The sockets and threads that it makes stay there.
    template <class Function>
    void OnPeer(Function function)
    {
        Enter(*m_peer);
        function();
        Enter(*m_local);
    }

private:
    static void Enter(const CFileDescriptor& host);

    CFileDescriptor m_home;
    std::optional<CFileDescriptor> m_peer;
    std::optional<CFileDescriptor> m_local;
};

} // namespace zenthra
