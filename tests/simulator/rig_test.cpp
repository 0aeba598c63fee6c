/*
 * The tests work a CRig from outside, through the serial port or TCP socket that it offers, and
 * compare the bytes that come back with what the rig itself says about its lines, pins and motor
 * state. CRawClient does the reading and writing on a plain descriptor, without any of the suite's
 * own protocol code. Faults are injected before the lines that they are to strike. The last test
 * runs the simulator as a program of its own and judges it by its exit code.
 */
#include "platform/com_ports.h"
#include "platform/file_descriptor.h"
#include "platform/folders.h"
#include "simulator/rig.h"
#include "tests/support/testing.h"

#include <array>
#include <sstream>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>

namespace zenthra::sim {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

// The caller owns the descriptor that is returned, and hands it to a CRawClient here.
int ConnectTo(int port)
{
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return client;
}

int OpenPortOf(const CRig& rig)
{
    // O_NOCTTY keeps the port from becoming the controlling terminal of the test. value() throws
    // when the rig's port cannot be found.
    return ::open(FindComPort(rig.ComPort()).value().c_str(), O_RDWR | O_NOCTTY);
}

class CRawClient {
public:
    explicit CRawClient(int descriptor) : m_descriptor(descriptor) {}

    void Write(const std::string& bytes)
    {
        EXPECT_EQ(::write(m_descriptor.Get(), bytes.data(), bytes.size()), std::ssize(bytes));
    }

    /// Everything up to a text, or up to the end of the connection.
    std::string ReadThrough(const std::string& ending)
    {
        // Reading byte by byte leaves whatever follows the ending for the next call. The 30
        // seconds count anew for each byte. A timeout, a closed connection and a read error all
        // end the loop alike and return what has come so far, which is why a test can expect ""
        // from a port that is gone.
        std::string text;
        pollfd waiting{.fd = m_descriptor.Get(), .events = POLLIN};
        for (char byte = 0; !text.ends_with(ending) && ::poll(&waiting, 1, 30000) == 1 &&
                            ::read(m_descriptor.Get(), &byte, 1) == 1;)
            text += byte;
        return text;
    }

private:
    CFileDescriptor m_descriptor;
};

TEST(Rig, PassesOverPresentPortsAndComesBackAfterUnplugging)
{
    // Must stay alive, because it occupies the port number that the second rig has to pass over.
    const CRig first;
    CRig rig;
    EXPECT_EQ(rig.ComPort(), 2);
    EXPECT_FALSE(rig.HasClient());

    CRawClient before(OpenPortOf(rig));
    EXPECT_TRUE(rig.HasClient());
    rig.Inject({.kind = FaultKind::Unplug, .at = "^"});
    before.Write("^.1\r\n");
    EXPECT_EQ(before.ReadThrough("\n"), "");
    EXPECT_FALSE(FindComPort(2));

    rig.PlugIn();
    CRawClient after(OpenPortOf(rig));
    // Two writes but one line: the rig must wait for the carriage return, and Lines() then shows
    // "P=300,~" in one piece.
    after.Write("P=300,");
    after.Write("~\r");
    EXPECT_EQ(after.ReadThrough("=8\r\n"), "P=300,~\r\nUx.1=8\r\n");
    EXPECT_EQ(rig.State().position, 300);
    EXPECT_THAT(rig.Lines(), testing::ElementsAre("^.1", "P=300,~"));
}

TEST(Rig, FaultsStrikeTheLinesThatTheyName)
{
    const std::string sound = "K42.1=1\r\nK42.1=2\r\nK42.1=3\r\n";
    // Each of the three lines sets K42 and asks for it. A fault strikes every line that fits
    // unless its span says otherwise, and skip lets that many fitting lines pass first. FromThenOn
    // also silences the third line, which does not contain "K42=2". After a refused write the
    // question still gets the old value, hence 1 three times.
    const std::pair<Fault, std::string> cases[] = {
        {{.at = "k42=2"}, "K42.1=1\r\nK42.1=3\r\n"},
        {{.at = "K42", .skip = 1, .span = FaultSpan::Once}, "K42.1=1\r\nK42.1=3\r\n"},
        {{.at = "K42=2", .span = FaultSpan::FromThenOn}, "K42.1=1\r\n"},
        {{.kind = FaultKind::RefuseWrite, .skip = 1}, "K42.1=1\r\nK42.1=1\r\nK42.1=1\r\n"},
        {{.kind = FaultKind::CutShort, .keep = 3}, "K42K42K42"},
        {{.kind = FaultKind::Answer, .skip = 2, .text = "what"}, "K42.1=1\r\nK42.1=2\r\nwhat"},
        {{.kind = FaultKind::Restart, .at = "K42=1"}, "ID1 ZTM v2.08.1 Ready\r\nK42.1=2\r\nK42.1=3\r\n"},
        {{.kind = FaultKind::Late, .span = FaultSpan::Once, .delay = 20ms}, sound},
        {{.kind = FaultKind::ByteAtATime}, sound},
    };
    for (const auto& [fault, expected] : cases) {
        CRig rig({.motor = {.echo = false}, .baud = 0});
        CRawClient client(OpenPortOf(rig));
        rig.Inject(fault);
        client.Write("K42=1,K42\rK42=2,K42\rK42=3,K42\r");
        ASSERT_TRUE(Eventually([&] { return rig.Lines().size() == 3; }));
        // Some faults swallow the last answer, so no answer can serve as the end mark. The "$" is
        // sent only after all three lines have been taken.
        rig.Emit("$");
        EXPECT_EQ(client.ReadThrough("$"), expected + '$');
    }
}

TEST(Rig, SixteenStreamsShareTheLineWithoutLossAndNoFasterThanTheBaudRate)
{
    CRig rig({.motor = {.echo = false}, .motors = kMostMotors, .baud = 921600});
    CRawClient client(OpenPortOf(rig));
    const Clock::time_point start = Clock::now();
    for (int motor = 1; motor <= kMostMotors; ++motor)
        client.Write("K67." + std::to_string(motor) + "=0,K66=99\r");

    const std::string text = client.ReadThrough("\n300.16\r\n");
    // A byte takes ten bits on the line with its start and stop bit, so 921600 baud carry 92160
    // bytes a second. The clock starts before the first command is written, so the time measured
    // cannot be too short.
    EXPECT_GE(std::chrono::duration<double>(Clock::now() - start).count(), text.size() / 92160.0);
    std::array<int, kMostMotors + 1> counts{};
    std::istringstream samples(text);
    char dot = 0;
    // A sample such as "300.16" is value 300 of motor 16. Each motor counts up from 0, so a lost,
    // doubled or swapped sample breaks the comparison. Slot 0 of the array stays unused.
    for (int value = 0, motor = 0; samples >> value >> dot >> motor;)
        ASSERT_EQ(value, counts.at(motor)++);
    EXPECT_THAT(std::vector(counts.begin() + 1, counts.end()), testing::Each(testing::Gt(300)));
}

TEST(Rig, TheDeviceServerCarriesTheLineAndKeepsItsPinsApart)
{
    CRig rig({.serial = false, .deviceServer = DeviceServerSetup{}});
    CRawClient client(ConnectTo(rig.TcpPort()));
    // The pin command arrives in the middle of "?96.1" and must be taken out without splitting it,
    // although its byte 0x0D is also a carriage return. The literal is in pieces because "\0"
    // followed by "6" would be read as one octal escape, and the s suffix keeps the zero bytes.
    client.Write("?9"
                 "\x1B\7\0\0\0\x0D\0\0\0"
                 "6.1\r\n"s);
    EXPECT_EQ(client.ReadThrough("=0\r\n"), "\x1B\5\0\0\0?96.1\r\nPx.1=0\r\n"s);
    EXPECT_EQ(rig.Pins().states, 5U);

    rig.CloseConnection();
    EXPECT_EQ(client.ReadThrough("\n"), "");
    CRawClient next(ConnectTo(rig.TcpPort()));
    next.Write("K37\r");
    EXPECT_EQ(next.ReadThrough("=3\r\n"), "K37\r\nK37.1=3\r\n");
}

TEST(Rig, ARestartingDeviceServerAnnouncesItsAddress)
{
    const CFileDescriptor listener(::socket(AF_INET, SOCK_DGRAM, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    // Binding to port 0 lets the system choose a free one, and only this call tells which. It has
    // to come before the restart that sends the notice there.
    ASSERT_EQ(::getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &size), 0);

    CRig rig({.deviceServer = DeviceServerSetup{.address = "127.0.0.9"}});
    rig.RestartDeviceServer("127.0.0.1", ntohs(address.sin_port));
    std::string notice(20, ' ');
    ASSERT_TRUE(
        Eventually([&] { return ::recv(listener.Get(), notice.data(), 20, MSG_DONTWAIT | MSG_PEEK) > 0; }));
    EXPECT_EQ(notice.substr(16), "\x7F\0\0\x09"s);
}

TEST(SimulatorProgram, EndsWithItsCommandAndFreesThePort)
{
    // Returns the exit code of the simulator, which passes on that of its command.
    const auto run = [](const std::string& arguments) {
        const int status =
            std::system(("'" + (ProgramFolder() / "zenthra-sim").string() + "' " + arguments).c_str());
        return WEXITSTATUS(status);
    };
    // The inner command finds the port as a character device while it runs, and exits with the
    // number from its environment, so 7 proves both. The single quotes leave the variables to the
    // inner shell, since the outer one does not have the simulator's values.
    EXPECT_EQ(
        run("--com 7 -- sh -c 'test -c \"$XDG_CONFIG_HOME/Zenthra/ports/COM7\" && exit $ZENTHRA_SIM_COM'"),
        7);
    // is_symlink() looks at the link itself, so a link left behind with no target would be noticed
    // too.
    EXPECT_FALSE(std::filesystem::is_symlink(PortFolder() / "COM7"));
    EXPECT_EQ(run("--motors 17 -- true"), 1);
    EXPECT_EQ(run("-- /no/such/program"), 1);
}

} // namespace
} // namespace zenthra::sim
