#include "platform/files.h"
#include "platform/folders.h"
#include "setup_tool/shell/frame/connection.h"
#include "setup_tool/shell/link/motor_identity.h"
#include "tests/setup_tool/support/ombrix_test.h"
#include "tests/support/network_namespace.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

namespace zenthra {
namespace {

using sim::MotorKind;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

void AppendStreamingOff(Lines& lines)
{
    for (int motor = 15; motor >= 1; --motor)
        lines.push_back("K66." + std::to_string(motor) + "=0");
}

QString PaneText(const char* name)
{
    return Find<QLabel>(name).text();
}

bool IsInMenu(const QAction& action)
{
    return std::ranges::any_of(action.associatedObjects(),
                               [](QObject* object) { return qobject_cast<QMenu*>(object); });
}

struct ConnectCase {
    const char* name;
    MotorKind kind;
    bool tcp;
    bool echo;
    const char* pane;
};

class ConnectingTo : public COmbrixTest, public testing::WithParamInterface<ConnectCase> {};

TEST_P(ConnectingTo, SendsItsLinesAndShapesTheFrame)
{
    const ConnectCase& given = GetParam();
    const bool vendor = given.kind == MotorKind::Maker;
    sim::RigSetup setup{.motor = {.kind = given.kind, .echo = given.echo}};
    if (given.tcp)
        setup.deviceServer.emplace();
    ConnectTo(setup);

    Lines expected = {"K37.1", "%100.1", vendor ? "K14.1" : "K23.1"};
    AppendStreamingOff(expected);
    if (vendor) { // Its terminal is made again, in English.
        expected.emplace_back("?99.1");
        AppendStreamingOff(expected);
    }
    EXPECT_TRUE(Eventually([&] { return Rig().Lines().size() >= expected.size(); }));
    EXPECT_EQ(Rig().Lines(), expected);

    EXPECT_EQ(PaneText("motorPane"), given.pane);
    EXPECT_EQ(PaneText("portPane"),
              given.tcp ? QString("IP=IP=127.0.0.1 PORT=%1").arg(Rig().TcpPort()) : "COM1 is opened.");
    EXPECT_EQ(Frame().menuBar()->actions().size(), vendor ? 10 : 8);
    EXPECT_EQ(Action(Command::ToolResetMotor).isVisible(), vendor);
    EXPECT_EQ(Action(Command::ToolDesignTest).isVisible(), !vendor);
    EXPECT_EQ(IsInMenu(Action(Command::Parvex)), vendor);
    EXPECT_TRUE(Action(Command::ToolClosePort).isEnabled());
    EXPECT_FALSE(Action(Command::ToolCom1).isEnabled());
    EXPECT_EQ(Frame().focusWidget(), &Find("commandLine"));
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

const ConnectCase kConnectCases[] = {
    {"MakerBySerial", MotorKind::Maker, false, true, "FirmVer=2.08, MotorRespMode = Echo On"},
    {"MakerByTcp", MotorKind::Maker, true, false, "FirmVer=2.08, MotorRespMode = Echo Off"},
    {"FamilyBySerial", MotorKind::Family, false, false, "FirmVer=2.20, MotorRespMode = Echo Off"},
    {"FamilyByTcp", MotorKind::Family, true, true, "FirmVer=2.20, MotorRespMode = Echo On"},
    {"ThirdBySerial", MotorKind::ThirdGeneration, false, true, "FirmVer=3.00, MotorRespMode = Echo On"},
    {"ThirdByTcp", MotorKind::ThirdGeneration, true, true, "FirmVer=3.00, MotorRespMode = Echo On"},
};

INSTANTIATE_TEST_SUITE_P(Motors, ConnectingTo, testing::ValuesIn(kConnectCases),
                         [](const auto& test) { return test.param.name; });

using Connecting = COmbrixTest;

TEST_F(Connecting, WithoutAMotorWaitsForItsPowerOn)
{
    m_rig.emplace();
    Rig().PowerOff();
    Launch();
    WhenDialog([](QDialog& dialog) {
        EXPECT_THAT(Find("port").toolTip().toStdString(), testing::StartsWith("COM1: /dev/"));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    Settle();
    EXPECT_FALSE(Link().IsOpen());
    EXPECT_FALSE(Find("commandLine").isEnabled());

    Rig().PowerOn();
    ASSERT_TRUE(Eventually([&] { return Frame().menuBar()->actions().size() == 10; }));
    EXPECT_EQ(PaneText("motorPane"), "FirmVer=2.08, MotorRespMode = Echo On");
    EXPECT_TRUE(Find("commandLine").isEnabled());
    EXPECT_TRUE(Frame().m_pCurrentView->ResponseText().StartsWith("ID1"));
    EXPECT_TRUE(Frame().isVisible());
}

TEST_F(Connecting, ToAMissingPortSaysSoAndExitEndsTheProgram)
{
    Launch();
    WhenDialog([&](QDialog& dialog) {
        Type("port", "");
        Click("open");
        Type("port", "COM1");
        Click("open");
        EXPECT_THAT(m_prompter.TakeTexts(),
                    ElementsAre("Please input an integer", "Please enter an integer."));
        Type("port", "9");
        Click("open");
        EXPECT_THAT(m_prompter.TakeTexts(),
                    ElementsAre("Can Not Open Comm !", "Can not create the communication COM object."));
        EXPECT_TRUE(dialog.isVisible());
        Click("exit");
    });
    EXPECT_TRUE(Eventually([&] { return !Frame().isVisible(); }));
    EXPECT_EQ(kCommPortSetting.Read(), 9);
}

TEST_F(Connecting, WithoutTheServerTheProgramDoesNotStart)
{
    qputenv("ZENTHRA_SERVERS", ScratchFolder().c_str());
    COmbrixApp app(m_tools);
    EXPECT_FALSE(app.InitInstance());
    qunsetenv("ZENTHRA_SERVERS");
    EXPECT_THAT(m_prompter.TakeTexts(),
                ElementsAre("CommManager is not installed on this machine!\r\nPlease reinstall Ombrix!"));
}

TEST_F(Connecting, AnUnpluggedPortRefusesLinesAloud)
{
    ConnectTo(MotorKind::Family);
    Rig().Unplug();
    EXPECT_TRUE(Eventually([&] {
        Link().SendLine("?96.1");
        return !m_prompter.Messages().empty();
    }));
    EXPECT_EQ(m_prompter.TakeTexts().at(0), "Open Comm Port and then Click on the Button Please");
}

TEST_F(Connecting, ALostDeviceServerClosesThePort)
{
    ConnectTo({.motor = {.kind = MotorKind::Family}, .deviceServer = sim::DeviceServerSetup{}});
    Rig().CloseConnection();
    // It shows when a line cannot be sent.
    ASSERT_TRUE(Eventually([&] {
        if (Link().IsOpen() && Link().m_pComm->Getm_QueForeCount() == 0)
            Link().SendLine("].1");
        return !m_prompter.Messages().empty();
    }));
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("Ethernet Connection Broken!!"));
    EXPECT_FALSE(Link().IsOpen());
}

TEST_F(Connecting, ClosingReleasesAnyPortAndIsLogged)
{
    IntSetting{"Settings", "LogFile"}.Write(1);
    ConnectTo(MotorKind::Family);
    Link().SetPortNumber(0);
    Trigger(Command::ToolClosePort);
    EXPECT_TRUE(Eventually([&] { return !Rig().HasClient(); }));
    EXPECT_EQ(PaneText("portPane"), "");

    Trigger(Command::OpenCom1);
    EXPECT_TRUE(Link().IsOpen());
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    const std::string stamp = "[0-9]{4}(-[1-9][0-9]?){2} [0-9:]+: ";
    const std::string opened = stamp + "Open serial port COM1\r\n";
    EXPECT_THAT(ReadFile(DataPath("Ombx.log")).value_or(""),
                testing::MatchesRegex(opened + stamp + "Close comm. port.\r\n" + opened));
}

/// A closed port stays closed when its adapter is pulled out and put back, and opens again when asked.
TEST_F(Connecting, APortThatTheUserClosedStaysClosedWhenItComesBack)
{
    using namespace std::chrono_literals;
    ConnectTo(MotorKind::Family);
    Trigger(Command::ToolClosePort);
    ASSERT_TRUE(Eventually([&] { return !Rig().HasClient(); }));
    Rig().ClearLines();
    Rig().Unplug();
    PumpFor(500ms);
    Rig().PlugIn();
    PumpFor(1s);
    EXPECT_FALSE(Rig().HasClient());
    EXPECT_THAT(Rig().Lines(), IsEmpty());

    Trigger(Command::OpenCom1);
    EXPECT_TRUE(Link().IsOpen());
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

/// An open that failed while the adapter was out leaves the port to the user's next open when it comes back.
TEST_F(Connecting, APortThatCouldNotBeOpenedIsFreeForTheNextOpenWhenItComesBack)
{
    using namespace std::chrono_literals;
    ConnectTo(MotorKind::Family);
    Rig().Unplug();
    PumpFor(500ms);
    Trigger(Command::ToolClosePort);
    Trigger(Command::OpenCom1);
    EXPECT_FALSE(Link().IsOpen());
    m_prompter.TakeTexts();
    Rig().PlugIn();
    PumpFor(1s);

    Trigger(Command::OpenCom1);
    EXPECT_TRUE(Link().IsOpen());
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
}

TEST_F(Connecting, ACancelledChoiceOfTcpLeavesTheSerialLinkAsItWas)
{
    ConnectTo(MotorKind::Family);
    WhenDialog([](QDialog& dialog) {
        Click("tcp");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    Trigger(Command::CommSettings);

    // The chart opens the link afresh.
    Trigger(Command::MotionChart);
    EXPECT_THAT(m_prompter.TakeTexts(), IsEmpty());
    EXPECT_TRUE(Link().IsOpen());
    EXPECT_EQ(Link().m_strSetting, "Com1 baud=38400 data=8 stop=1 parity=n");
}

TEST_F(Connecting, AnUnansweredEchoQueryAfterAPowerOnShowsNoGuessedMode)
{
    ConnectTo({.motor = {.kind = MotorKind::Family, .echo = false}});
    ASSERT_EQ(PaneText("motorPane"), "FirmVer=2.20, MotorRespMode = Echo Off");
    Rig().Inject({.kind = sim::FaultKind::Unanswered, .at = "K23"});
    const QPointer<QWidget> before = Frame().m_pCurrentView;
    Rig().PowerCycle();
    ASSERT_TRUE(Eventually([&] { return !before && Frame().m_pCurrentView; }));
    EXPECT_EQ(PaneText("motorPane"), "2.20, Echo Off") << "what the port's opening read";
}

TEST_F(Connecting, EarlyFirmwareIsAskedForItsTimers)
{
    ConnectTo({.motor = {.kind = MotorKind::Family, .identifies = false}});
    EXPECT_TRUE(Rig().Received("?94.1"));

    Rig().Inject({.kind = sim::FaultKind::Answer, .at = "?94", .text = "T8.1=0\r\n"});
    Frame().IdentifyMotor();
    EXPECT_EQ(Frame().m_strFirmwareVersion, "Unknown");
    Rig().ClearFaults();
    Rig().Inject({.kind = sim::FaultKind::Unanswered, .at = "?94"});
    Frame().IdentifyMotor();
    EXPECT_EQ(PaneText("motorPane"), "1.07, Echo On");
}

TEST_F(Connecting, ACutIdentificationGivesNoVersionOfItsOwn)
{
    ConnectTo(MotorKind::Family);
    // "2." would be on the maker's list.
    Rig().Inject({.kind = sim::FaultKind::CutShort, .at = "%100", .keep = 11});
    Frame().IdentifyMotor();
    EXPECT_FALSE(Frame().IsVendorMotor());
    EXPECT_EQ(Frame().m_strFirmwareVersion, "Unknown") << "as the early-firmware query has it";
}

class Scanning : public COmbrixTest {
protected:
    static constexpr char kMac[] = "02:00:00:00:00:07";
    CTestNetwork m_network{kMac};
};

TEST_F(Scanning, OffersTcpOnceADeviceServerHasAnswered)
{
    if (!m_network.IsAvailable())
        GTEST_SKIP() << "Network namespaces are not allowed here.";
    Launch();
    WhenDialog([](QDialog&) { EXPECT_FALSE(Find("tcp").isVisible()); });
    Settle();
    Trigger(Command::ScanEthernet);
    EXPECT_EQ(kEthernetCardSetting.Read(), "N");

    m_network.OnPeer([&] {
        m_rig.emplace(
            sim::RigSetup{.serial = false,
                          .deviceServer = {{.address = CTestNetwork::kPeerAddress, .discoverable = true}}});
    });
    Trigger(Command::ScanEthernet);
    EXPECT_THAT(m_prompter.TakeTexts(), ElementsAre("", std::string(kMac) + "\r\n"));

    WhenDialog([&](QDialog&) {
        Click("tcp");
        Type("address", "02-00-00-00-00-07");
        Type("port", QString::number(Rig().TcpPort()));
        Click("open");
    });
    Trigger(Command::CommSettings);
    EXPECT_EQ(PaneText("motorPane"), "FirmVer=2.08, MotorRespMode = Echo On");
}

TEST(MotorIdentity, VersionsClassesAndEcho)
{
    EXPECT_EQ(VersionInIdentification("HV=1\r\nSV=2.08_A\r\n"), "2.08");
    EXPECT_EQ(VersionInIdentification("SV\r\nHK=1"), "");
    EXPECT_EQ(VersionInIdentification("sv=2"), std::nullopt);
    EXPECT_EQ(VersionInIdentification("Servo,SV=2."), std::nullopt) << "cut before its line ends";
    EXPECT_EQ(VersionInPowerOnText("ID1 v2.08.3 x.y"), "2.08");
    EXPECT_EQ(VersionInPowerOnText("ID1 v206 x.y"), "");
    EXPECT_EQ(VersionInPowerOnText("ID1 ZTM v2.08.1\r\n"), "2.08");
    EXPECT_EQ(VersionInPowerOnText("ID1 ZTM v2.20"), "") << "cut, and not 2 of the maker's 206";

    EXPECT_TRUE(IsOfVendorLine("by velKora", "2.20", "2.08 206"));
    EXPECT_TRUE(IsOfVendorLine("", "2.0", "2.08 206"));
    EXPECT_FALSE(IsOfVendorLine("", "2.20", "2.08 206"));
    EXPECT_FALSE(IsOfVendorLine("", "", "2.08 206"));

    EXPECT_FALSE(IsEchoOn("K14.1=1\r\n", true));
    EXPECT_TRUE(IsEchoOn("K23.1=7\r\n", false));
    EXPECT_FALSE(IsEchoOn("K23.1=9\r\n", false));
}

TEST(DeviceServerSetting, NamesTheKindOfAddress)
{
    EXPECT_EQ(DeviceServerSetting(" 10.0.0.7 ", 10001), "IP=10.0.0.7 PORT=10001");
    EXPECT_EQ(DeviceServerSetting("00-20-4A-01-02-03", 1), "MAC=00:20:4A:01:02:03 PORT=1");
    EXPECT_EQ(DeviceServerSetting("IP=10.0.0.7", 1), "IP=10.0.0.7 PORT=1");
    EXPECT_EQ(DeviceServerSetting("MAC=00:20", 1), "MAC=00:20 PORT=1");
}

} // namespace
} // namespace zenthra
