/*
 * Builds two network namespaces joined by a veth pair and moves the calling thread between them.
 * The constructor keeps a descriptor of each namespace, which Enter() hands to setns(). An `ip`
 * command acts on whichever namespace the thread is in when it runs.
 */
#include "tests/support/network_namespace.h"

#include "common/text/text.h"

#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <stdexcept>

namespace zenthra {
namespace {

int OpenPresentNamespace()
{
    // unshare() and setns() move just the calling thread, so /proc/self could name another
    // namespace than this thread's.
    return ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
}

void RunIp(const CText& arguments)
{
    if (std::system(FormatText("PATH=$PATH:/usr/sbin:/sbin ip %s", arguments).CStr()) != 0)
        throw std::runtime_error("failed: ip " + arguments.Str());
}

void BringUp(const char* address)
{
    RunIp(FormatText("address add %s/24 broadcast + dev cable", address));
    RunIp("link set lo up");
    RunIp("link set cable up");
    RunIp("route add default dev cable");
}

} // namespace

CTestNetwork::CTestNetwork(const std::string& peerMac) : m_home(OpenPresentNamespace())
{
    if (::unshare(CLONE_NEWNET) != 0)
        return;
    m_peer.emplace(OpenPresentNamespace());
    if (::unshare(CLONE_NEWNET) != 0)
        throw std::runtime_error("no second network namespace");
    m_local.emplace(OpenPresentNamespace());

    // The path gives this process's pid because `ip` runs in a child, where O_CLOEXEC has closed
    // the descriptor.
    RunIp(FormatText("link add cable type veth peer name cable address %s netns /proc/%d/fd/%d", peerMac,
                     ::getpid(), m_peer->Get()));
    OnPeer([] { BringUp(kPeerAddress); });
    BringUp(kLocalAddress);
    // The kernel starts a cable's queues a moment after both of its ends are up.
    const char* const waitUntilUp = "link show cable | grep -q 'state UP' || sleep 1.5";
    RunIp(waitUntilUp);
    OnPeer([&] { RunIp(waitUntilUp); });
}

void CTestNetwork::Enter(const CFileDescriptor& host)
{
    ::setns(host.Get(), CLONE_NEWNET);
}

} // namespace zenthra
