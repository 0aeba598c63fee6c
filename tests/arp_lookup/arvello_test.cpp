#include "interfaces/arvello.h"

#include "tests/support/network_namespace.h"
#include "tests/support/testing.h"

#include <sys/syscall.h>
#include <thread>

namespace zenthra {
namespace {

std::string MacAddressOf(const char* ip)
{
    std::vector<char> out(sizeof kMacAddressNotFound, 'x');
    _SendARP(ip, out.data());
    return out.data();
}

TEST(Arvello, FindsAPeerWithoutPrivilegesAndGivesUpOnASilentOne)
{
    CTestNetwork network("00:1a:2b:3c:4d:0a");
    if (!network.IsAvailable())
        GTEST_SKIP() << "network namespaces cannot be made here";

    std::jthread([] {
        // The bare system call changes this thread alone.
        constexpr uid_t kNobody = 65534;
        ASSERT_EQ(syscall(SYS_setresuid, kNobody, kNobody, kNobody), 0);
        EXPECT_EQ(MacAddressOf(CTestNetwork::kPeerAddress), "00:1A:2B:3C:4D:0A");
    }).join();
    EXPECT_EQ(MacAddressOf(CTestNetwork::kUnusedAddress), "Mac Addr not found");
    network.OnPeer([] { EXPECT_EQ(MacAddressOf(CTestNetwork::kPeerAddress), "00:1A:2B:3C:4D:0A"); });
}

TEST(Arvello, WhatIsNoNeighbourIsNotFound)
{
    EXPECT_EQ(MacAddressOf("127.0.0.1"), "Mac Addr not found");
    EXPECT_EQ(MacAddressOf("no address"), "Mac Addr not found");
}

} // namespace
} // namespace zenthra
