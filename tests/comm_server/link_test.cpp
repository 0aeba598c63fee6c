#include "comm_server/transport/xport_discovery.h"
#include "interfaces/arvello.h"
#include "interfaces/persist_stream.h"
#include "platform/com_ports.h"
#include "platform/file_descriptor.h"
#include "tests/comm_server/comm_port_fixture.h"
#include "tests/support/network_namespace.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>

namespace zenthra {
namespace {

using SerialLink = CCommPortFixture;

TEST_F(SerialLink, OpensOnceAndForOneClientWithTheOptionsGiven)
{
    m_rig.emplace();
    EXPECT_TRUE(
        FailsWith(m_port->OpenCommPort("Com-1 baud=9600"), ztCanNotOpenCommPort, "Can Not Open Comm"));
    ASSERT_TRUE(IsOk(m_port->OpenCommPort("Com1,baud=57600,stop=2,m_RTS=1,m_DTR=0")));
    EXPECT_TRUE(
        FailsWith(m_port->OpenCommPort("Com1"), ztErrorOpenCommPortErr, "CommPort is Already Open !"));
    EXPECT_EQ(Get(&ICommPort::get_m_RTS), 1);
    EXPECT_EQ(Get(&ICommPort::get_m_DTR), 0);
    EXPECT_EQ(Get(&ICommPort::get_m_CTS), 0);

    const CFileDescriptor device(open(FindComPort(1)->c_str(), O_RDWR | O_NOCTTY));
    termios mode{};
    ASSERT_EQ(tcgetattr(device.Get(), &mode), 0);
    EXPECT_EQ(cfgetospeed(&mode), B57600);
    EXPECT_EQ(mode.c_cflag & CSTOPB, 0);

    std::shared_ptr<ICommPort> other;
    ASSERT_TRUE(IsOk(CreateInstance("Linkora.CommPort", other)));
    EXPECT_TRUE(other->OpenCommPort("Com1").Failed());
    m_port->CloseCommPort();
    EXPECT_TRUE(IsOk(other->OpenCommPort("Com1")));
}

/// A port's link may be edited by hand, or left behind by a device that went away.
TEST_F(SerialLink, OpensOnlyATerminal)
{
    const std::filesystem::path file = ScratchFolder() / "not-a-port";
    constexpr std::string_view kContents = "ID1 ZTM v2.08.1 Ready\r\nK37.1=3\r\n";
    ASSERT_TRUE(ReplaceFile(file, kContents));
    const std::filesystem::path fifo = ScratchFolder() / "a-fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& path : {file, fifo, std::filesystem::path("/dev/zero")}) {
        ASSERT_TRUE(AssignComPort(7, path));
        EXPECT_TRUE(FailsWith(m_port->OpenCommPort("COM7"), ztCanNotOpenCommPort, "Can Not Open Comm"))
            << path;
        m_port->CloseCommPort();
    }
    EXPECT_EQ(ReadFile(file), kContents);
    RemoveComPort(7);
}

TEST_F(SerialLink, FindsThePortOfAMotorByItsIdentifier)
{
    sim::CRig first;
    sim::CRig second;
    m_rig.emplace();
    m_rig->SetValue("K1", 33);
    std::int32_t count = 0;
    std::string names;
    m_port->GetCommPortList(count, names);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(names, "COM1 COM2 COM3 ");

    EXPECT_TRUE(FailsWith(m_port->OpenCommPort("Com9 ServerID=34 baud=38400"), ztCanNotOpenCommPort,
                          "Can Not Open Comm connected to a motor with the given ID"));
    ASSERT_TRUE(IsOk(m_port->OpenCommPort("Com2 ServerID=33 baud=38400")));
    EXPECT_THAT(LinesSent(), ElementsAre("K1.1", "K1.1", "K37.1"));
}

TEST_F(SerialLink, FollowsItsOwnPortOutAndIn)
{
    std::optional<sim::CRig> neighbour(std::in_place);
    Open({.baud = 0, .comPort = 10});
    m_rig->Inject({.kind = FaultKind::Unplug, .at = "?96", .span = sim::FaultSpan::Once});
    EXPECT_EQ(Block("?96.1").value, kTimedOut);
    ASSERT_TRUE(Reports({MotorEvent::PortChange, 0, 10}));
    EXPECT_TRUE(CText(Log()).Contains("CommPort Read Error !\r\n"));
    EXPECT_EQ(Block("?96.1").error, Reply::kUntouched);

    neighbour.reset();
    m_rig->PlugIn();
    ASSERT_TRUE(Reports({MotorEvent::PortChange, 1, 10}));
    EXPECT_EQ(Block("?96.1").error, 0);
    EXPECT_THAT(m_heard.motorEvents, Not(testing::Contains(Event{MotorEvent::PortChange, 0, 1})));
}

TEST_F(SerialLink, APortThatGoesAndComesBackIsHeardAgainWhetherOrNotTheWatchSawIt)
{
    Open();
    std::int32_t position = 70;
    const auto heard = [&] {
        m_rig->SetPosition(++position);
        return Eventually([&] { return Block("?96.1").value == position; });
    };
    m_rig->Unplug();
    m_rig->PlugIn();
    EXPECT_TRUE(heard());

    // After this report the link keeps out of the comings and goings of ports, and must find its device by
    // itself.
    const auto reported = [&](MotorEventConstant event) {
        return std::ranges::any_of(m_heard.motorEvents, [&](const Event& each) { return each[0] == event; });
    };
    m_rig->Emit("MD1=0\r\n");
    ASSERT_TRUE(Eventually([&] { return reported(MotorEvent::MD); }));
    m_heard = {};
    m_rig->Unplug();
    m_rig->PlugIn();
    EXPECT_TRUE(heard());
    EXPECT_FALSE(reported(MotorEvent::PortChange));
}

TEST_F(SerialLink, WhileItsDeviceIsGoneNothingIsASuccessAndItClosesAtOnce)
{
    Open();
    // After this report the link keeps out of the comings and goings of ports.
    m_rig->Emit("MD1=0\r\n");
    ASSERT_TRUE(Reports({MotorEvent::MD, 1, 1}));
    m_rig->Unplug();
    EXPECT_TRUE(Eventually([&] { return CText(Log()).Contains("CommPort Read Error !\r\n"); }));
    for (const char* line : {"?96.1", "?71.1"})
        EXPECT_EQ(Block(line).error, vbTimeout) << line;
    EXPECT_TRUE(Signals(evERR));

    m_port->CloseCommPort();
    m_rig->PlugIn();
    ASSERT_TRUE(IsOk(m_port->OpenCommPort(m_rig->SerialSetting())));
    m_rig->SetPosition(5);
    EXPECT_EQ(Block("?96.1").value, 5);
}

TEST_F(SerialLink, ClosesWithAnyRatioAndReopensForALine)
{
    Open();
    for (const std::int16_t ratio : {32767, -32767, 0}) {
        m_port->put_m_BackForeRatio(ratio);
        m_port->SendbgZTL("?96.1", "*", 0, 0);
        for (int line = 0; line < 1000; ++line)
            m_port->MotorStop(1, 0);
        m_port->CloseCommPort();
        EXPECT_EQ(Get(&ICommPort::get_m_QueForeCount) + Get(&ICommPort::get_m_QueBackCount), 0);
        EXPECT_TRUE(Eventually([&] { return !m_rig->HasClient(); }));
        m_port->SendCommPort(FormatText("P1.1=%d\r\n", ratio));
        EXPECT_TRUE(Sent(FormatText("P1.1=%d", ratio).Str()));
    }
    m_port->CloseCommPort();
    m_port->SendbgZTL("?97.1", "*", 0, 5);
    EXPECT_TRUE(Sent("?97.1"));
}

using EthernetLink = CCommPortFixture;

TEST_F(EthernetLink, APeerThatHangsUpIsReportedAtTheNextWrite)
{
    Open({.baud = 0, .serial = false, .deviceServer = sim::DeviceServerSetup{}});
    m_rig->Inject({.kind = FaultKind::CloseConnection, .at = "?96", .span = sim::FaultSpan::Once});
    EXPECT_EQ(Block("?96.1").value, kTimedOut);
    EXPECT_TRUE(Eventually([&] { return Block("^.1", "").error == vbTimeout; }));
    EXPECT_TRUE(Reports({MotorEvent::EthernetLost, 0, 0}));
    EXPECT_TRUE(Signals(evERR));

    m_port->CloseCommPort();
    const std::string setting = m_rig->TcpSetting();
    ASSERT_TRUE(IsOk(m_port->OpenCommPort(setting)));
    EXPECT_EQ(Block("?96.1").error, 0);
    m_port->CloseCommPort();
    m_rig.reset();
    EXPECT_TRUE(
        FailsWith(m_port->OpenCommPort("IP=127.0.0.1 PORT=1"), ztCanNotOpenCommPort, "Can Not Open Comm"));
}

TEST_F(EthernetLink, SetsAndReadsThePinsOfTheDeviceServer)
{
    EXPECT_EQ(Get(&ICommPort::get_m_States), 0);
    Open({.baud = 0, .serial = false, .deviceServer = sim::DeviceServerSetup{}});
    EXPECT_TRUE(IsOk(m_port->put_m_Direction(7)));
    EXPECT_TRUE(IsOk(m_port->put_m_ActiveLevel(2)));
    EXPECT_TRUE(IsOk(m_port->put_m_States(13)));
    EXPECT_THAT(m_rig->Pins(), testing::FieldsAre(7, 2, 5));
    EXPECT_EQ(Get(&ICommPort::get_m_Direction), 7);
    EXPECT_EQ(Get(&ICommPort::get_m_ActiveLevel), 2);
    EXPECT_EQ(Get(&ICommPort::get_m_States), 5);
    EXPECT_EQ(Block("?96.1").error, 0);

    m_rig->CloseConnection();
    EXPECT_TRUE(Eventually([&] { return m_port->put_m_States(1).Failed(); }));
}

/// The server and its threads live on one host of a private network, and the device server on the other.
class OnANetwork : public CCommPortFixture {
protected:
    static constexpr char kMac[] = "02:1A:2B:3C:4D:0E";

    void SetUp() override
    {
        if (!m_network.IsAvailable())
            GTEST_SKIP() << "Network namespaces are not allowed here.";
        CreatePort();
        m_network.OnPeer([this] {
            const sim::DeviceServerSetup server{.address = CTestNetwork::kPeerAddress, .discoverable = true};
            m_rig.emplace(sim::RigSetup{.baud = 0, .serial = false, .deviceServer = server});
        });
    }

    CTestNetwork m_network{kMac};
};

TEST_F(OnANetwork, SearchListsTheDeviceServers)
{
    EXPECT_EQ(Get(&ICommPort::SearchXPort), kMac + std::string("\r\n"));
}

TEST_F(OnANetwork, OpensByHardwareAddressAndNoticesARestart)
{
    ASSERT_TRUE(IsOk(m_port->OpenCommPort(FormatText("MAC=%s PORT=%d", kMac, m_rig->TcpPort()))));
    EXPECT_EQ(Block("?96.1").error, 0);
    m_network.OnPeer([this] { m_rig->RestartDeviceServer(CTestNetwork::kLocalAddress); });
    EXPECT_TRUE(Reports({MotorEvent::EthernetLost, 1, 0}));
}

TEST_F(OnANetwork, WorksWithoutTheWatchWhenAnotherHasItsPort)
{
    ASSERT_TRUE(IsOk(m_port->OpenCommPort(m_rig->TcpSetting())));
    const sim::CRig nearby(
        {.baud = 0, .serial = false, .deviceServer = {{.address = CTestNetwork::kLocalAddress}}});
    const std::shared_ptr<ICommPort> watcher = m_port;
    CreatePort();
    ASSERT_TRUE(IsOk(m_port->OpenCommPort(nearby.TcpSetting())));
    EXPECT_EQ(Block("?96.1").error, 0);
    EXPECT_THAT(Log(), HasSubstr("CommPort Restart Watch Off (UDP port 68: Address already in use) !\r\n"));
}

TEST_F(OnANetwork, ConnectingToNobodyGivesUp)
{
    EXPECT_TRUE(FailsWith(m_port->OpenCommPort(FormatText("IP=%s PORT=10001", CTestNetwork::kUnusedAddress)),
                          ztCanNotOpenCommPort, "Can Not Open Comm"));
}

/// A host on the other side of the network that answers a search for device servers again and again.
class ChattyNetwork : public testing::Test {
protected:
    static constexpr char kMac[] = "02:1A:2B:3C:4D:0F";

    void SetUp() override
    {
        if (!m_network.IsAvailable())
            GTEST_SKIP() << "Network namespaces are not allowed here.";
    }

    /// Answers each search with the given number of datagrams, one every pause, until told to stop.
    void AnswerSearches(int answers, std::chrono::milliseconds pause)
    {
        m_network.OnPeer([&] {
            auto socket = std::make_shared<CFileDescriptor>(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
            const sockaddr_in own{.sin_family = AF_INET, .sin_port = htons(30718), .sin_addr = {INADDR_ANY}};
            ASSERT_EQ(bind(socket->Get(), reinterpret_cast<const sockaddr*>(&own), sizeof own), 0);
            m_answerer = std::jthread([this, socket, answers, pause](const std::stop_token& stop) {
                sockaddr_in searcher{};
                socklen_t size = sizeof searcher;
                std::array<char, 64> probe{};
                for (pollfd ready{.fd = socket->Get(), .events = POLLIN}; !stop.stop_requested();) {
                    if (poll(&ready, 1, 50) != 1)
                        continue;
                    recvfrom(socket->Get(), probe.data(), probe.size(), 0,
                             reinterpret_cast<sockaddr*>(&searcher), &size);
                    for (int answer = 0; answer < answers && !stop.stop_requested(); ++answer) {
                        sendto(socket->Get(), "answer", 6, 0, reinterpret_cast<const sockaddr*>(&searcher),
                               size);
                        ++m_answersSent;
                        std::this_thread::sleep_for(pause);
                    }
                }
            });
        });
    }

    /// Counts the lookups, and finds every host at the same address.
    std::string LookUp(const std::string& ip)
    {
        ++m_lookups;
        return ip == CTestNetwork::kPeerAddress ? kMac : kMacAddressNotFound;
    }

    CTestNetwork m_network{kMac};
    std::atomic<int> m_lookups{0};
    std::atomic<int> m_answersSent{0};
    std::jthread m_answerer;
};

TEST_F(ChattyNetwork, ListsAndLooksUpAHostOnceHoweverOftenItAnswers)
{
    AnswerSearches(300, std::chrono::milliseconds(0));
    const std::vector<XPortAddress> found =
        DiscoverXPorts({}, [this](const std::string& ip) { return LookUp(ip); });
    EXPECT_GT(m_answersSent, 1);
    EXPECT_EQ(m_lookups, 1);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].ip, CTestNetwork::kPeerAddress);
    EXPECT_EQ(found[0].mac, kMac);
}

TEST_F(ChattyNetwork, ASearchEndsWhileAHostGoesOnAnswering)
{
    // Quieter than the silence that ends a search, and long enough to outlast any sound bound on it.
    constexpr int kAnswers = 45;
    AnswerSearches(kAnswers, std::chrono::seconds(2));
    const std::vector<XPortAddress> found =
        DiscoverXPorts({}, [this](const std::string& ip) { return LookUp(ip); });
    EXPECT_LT(m_answersSent, kAnswers);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].mac, kMac);
}

using Object = CCommPortFixture;

TEST_F(Object, StoresItsProperties)
{
    const auto stream = [&] { return std::dynamic_pointer_cast<IPersistStreamInit>(m_port); };
    Variant arguments[] = {std::int16_t{25}};
    ASSERT_TRUE(IsOk(m_port->Invoke(17, InvokeKind::Put, arguments, nullptr)));
    m_port->put_m_BackForeRatio(-3);
    m_port->put_m_SchedulerStyle(6);
    m_port->put_m_DTR(5);
    EXPECT_TRUE(stream()->IsDirty());
    CArchiveWriter saved;
    ASSERT_TRUE(IsOk(stream()->Save(saved, true)));
    EXPECT_FALSE(stream()->IsDirty());
    CArchiveWriter expected;
    expected(0x300, 0, 0, std::int16_t{25}, -3, 0, 1, 6, 0, 1);
    EXPECT_EQ(saved.Bytes(), expected.Bytes());

    CreatePort();
    CArchiveReader cut(std::string_view(saved.Bytes()).substr(0, 20));
    EXPECT_TRUE(stream()->Load(cut).Failed());
    EXPECT_EQ(Get(&ICommPort::get_TimerInterval), 10);
    CArchiveReader whole(saved.Bytes());
    ASSERT_TRUE(IsOk(stream()->Load(whole)));
    CArchiveWriter again;
    ASSERT_TRUE(IsOk(stream()->Save(again, false)));
    EXPECT_EQ(again.Bytes(), saved.Bytes());
}

TEST_F(Object, WorksWithoutTheTranslator)
{
    const std::filesystem::path servers = ServerFolder();
    const std::filesystem::path library = LibraryFolder() / "libLinkora.so";
    setenv("ZENTHRA_SERVERS", ScratchFolder().c_str(), 1);
    ASSERT_TRUE(IsOk(RegisterServer(library)));
    m_port.reset();
    CreatePort();
    setenv("ZENTHRA_SERVERS", servers.c_str(), 1);
    EXPECT_THAT(m_user.TakeTexts(), ElementsAre("ZTLScript Object not Found"));

    Open();
    m_port->RunScript("Stop(1)");
    EXPECT_TRUE(Sent("STOP(1)"));
}

TEST_F(Object, BlockExecuteEndsOnEitherWord)
{
    const CMessageWindow window;
    m_port->BlockExecute(0);
    for (const Message& release :
         {m_port->BlockReleaseMessage(), Message([&] { m_port->put_DisableBlock(0); })}) {
        window.Post([&] {
            m_port->BlockExecute(1);
            window.Post(release);
        });
        m_port->BlockExecute(1);
        EXPECT_THAT(m_user.TakeTexts(), ElementsAre("You can not block twice at the same time !"));
    }
}

} // namespace
} // namespace zenthra
