// What Linkora adds to the time of an exchange, how fast a stream it holds, and what it costs at rest.

#include "benchmarks/figure.h"
#include "benchmarks/memory.h"
#include "common/text/text.h"
#include "interfaces/comm_port.h"
#include "interfaces/motor_event.h"
#include "platform/com_ports.h"
#include "platform/file_descriptor.h"
#include "platform/message_queue.h"
#include "platform/server.h"
#include "simulator/rig.h"
#include "tests/support/sandbox.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>

namespace zenthra {
namespace {

using namespace std::chrono_literals;

constexpr int kFullBaudRate = 921600;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

std::shared_ptr<ICommPort> OpenPort(const std::string& setting)
{
    std::shared_ptr<ICommPort> port;
    ThrowIfFailed(CreateInstance(CLSID_CommPort, port));
    port->put_m_ZTLCheck(0);
    ThrowIfFailed(port->OpenCommPort(setting));
    return port;
}

/// A pseudo-terminal, as COM1, that answers every line at once with a position.
class CInstantResponder {
public:
    CInstantResponder()
    {
        termios mode{};
        tcgetattr(m_device.Get(), &mode);
        cfmakeraw(&mode);
        tcsetattr(m_device.Get(), TCSANOW, &mode);
        if (!AssignComPort(1, ptsname(m_master.Get())))
            throw std::runtime_error("The port cannot be published.");
        m_thread = std::jthread([this](const std::stop_token& stop) { Respond(stop); });
    }
    ~CInstantResponder() { RemoveComPort(1); }

    /// The least that an exchange can do: write, pause, read.
    void ExchangeBare() const
    {
        constexpr std::string_view kQuery = "?96.1\r\n";
        std::array<char, 64> reply{};
        const bool written = write(m_device.Get(), kQuery.data(), kQuery.size()) > 0;
        std::this_thread::sleep_for(1ms);
        if (!written || read(m_device.Get(), reply.data(), reply.size()) <= 0)
            throw std::runtime_error("The responder does not answer.");
    }

private:
    static int OpenDevice(int master)
    {
        return unlockpt(master) == 0 ? open(ptsname(master), O_RDWR | O_NOCTTY) : -1;
    }

    void Respond(const std::stop_token& stop) const
    {
        constexpr std::string_view kReply = "Px.1=1500\r\n";
        std::array<char, 64> line{};
        for (pollfd readable{m_master.Get(), POLLIN, 0}; !stop.stop_requested();) {
            if (poll(&readable, 1, 500) > 0 && read(m_master.Get(), line.data(), line.size()) > 0 &&
                write(m_master.Get(), kReply.data(), kReply.size()) < 0)
                return;
        }
    }

    CFileDescriptor m_master{posix_openpt(O_RDWR | O_NOCTTY)};
    CFileDescriptor m_device{OpenDevice(m_master.Get())};
    std::jthread m_thread;
};

template <class Exchange>
void TimeExchanges(std::vector<double>& milliseconds, Exchange exchange)
{
    for (int count = 0; count < 300; ++count) {
        const Clock::time_point start = Clock::now();
        exchange();
        milliseconds.push_back(SecondsSince(start) * 1000);
    }
}

void MeasureBlockingExchange()
{
    const CInstantResponder responder;
    std::vector<double> bare;
    std::vector<double> blocking;
    // In turns, so that both meet the same load on the machine.
    for (int round = 0; round < 5; ++round) {
        TimeExchanges(bare, [&] { responder.ExchangeBare(); });
        const std::shared_ptr<ICommPort> port = OpenPort("COM1");
        TimeExchanges(blocking, [&] {
            std::int32_t error = 0;
            std::int32_t position = 0;
            std::string echo;
            port->SendZTLBlock("?96.1", "*", error, position, echo);
            if (position != 1500)
                throw std::runtime_error("An exchange has failed.");
        });
    }
    Report({"SendZTLBlock, median, against a bare exchange", Median(blocking), Median(bare), "ms",
            Bound::AtMost, 1.25});
}

void MeasureQueueRate()
{
    constexpr std::int32_t kLines = 300;
    constexpr double kPrescribedMs = 15;
    const CInstantResponder responder;
    const std::shared_ptr<ICommPort> port = OpenPort("COM1");
    port->put_m_BackForeRatio(2);
    for (std::int32_t slot = 0; slot <= kLines; ++slot)
        port->SendZTL("?96.1", "*", slot, 0);
    for (std::int32_t queued = 1; queued > 0; port->get_m_QueForeCount(queued))
        PumpFor(100ms);

    double first = 0;
    double last = 0;
    port->get_m_Timing(0, first);
    port->get_m_Timing(kLines, last);
    const double deviation = std::abs((last - first) * 1000 / kLines - kPrescribedMs);
    Report({"Queued lines, deviation from the prescribed spacing", deviation, kPrescribedMs, "ms",
            Bound::AtMost, 0.02});
}

void ReportProcessorTime(const char* name)
{
    const Clock::time_point start = Clock::now();
    const std::clock_t before = std::clock();
    PumpFor(5s);
    const double used = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    Report({name, used, SecondsSince(start), "s", Bound::AtMost, 0.01});
}

void MeasureRest()
{
    const CInstantResponder responder;
    const std::shared_ptr<ICommPort> port = OpenPort("COM1");
    ReportProcessorTime("Idle link, processor time against time passed");
    port->RunScript("Dwell(60000)");
    ReportProcessorTime("Dwell, processor time against time passed");
}

/// Counts the samples that follow on from the one before of the same motor.
struct CSampleCounter : _ICommPortEvents {
    void OnMotorEvent(std::int32_t event, std::int32_t motor, std::int32_t value) override
    {
        if (event == MotorEvent::Sample &&
            std::exchange(next.at(motor - 1), (value + 1) % sim::kCountWrap) == value)
            ++inOrder;
    }

    std::array<std::int32_t, kMaxMotors> next{};
    double inOrder = 0;
};

struct StreamResult {
    double sent = 0;
    double inOrder = 0;
    double perSecond = 0;
    double earlyMegabytes = 0;
    double lateMegabytes = 0;
};

StreamResult Stream(int baud, std::chrono::seconds duration)
{
    const sim::CRig rig({.motor = {.echo = false}, .motors = kMaxMotors, .baud = baud});
    CSampleCounter counter;
    const std::shared_ptr<ICommPort> port = OpenPort(rig.SerialSetting());
    port->Events().Advise(counter);
    const auto setStreams = [&](int stream) {
        for (int motor = 1; motor <= kMaxMotors; ++motor)
            port->SendCommPort(FormatText("K67.%d=0,K66.%d=%d\r\n", motor, motor, stream));
    };

    StreamResult result;
    const Clock::time_point start = Clock::now();
    setStreams(sim::kStreamCount);
    PumpFor(duration / 2);
    result.earlyMegabytes = ResidentMegabytes();
    PumpFor(duration / 2);
    result.lateMegabytes = ResidentMegabytes();
    setStreams(0);
    result.perSecond = counter.inOrder / SecondsSince(start);
    PumpFor(1s);
    for (int motor = 1; motor <= kMaxMotors; ++motor)
        result.sent += static_cast<double>(rig.State(motor).samplesSent);
    result.inOrder = counter.inOrder;
    return result;
}

void MeasureStreaming()
{
    const StreamResult full = Stream(kFullBaudRate, 60s);
    Report({"16 motors at 921600 baud, events in order against samples", full.inOrder, full.sent, "samples",
            Bound::AtLeast, 1});
    Report({"Memory after 60 s of that, against 30 s", full.lateMegabytes, full.earlyMegabytes, "MB",
            Bound::AtMost, 1.05});

    double highest = 0;
    for (int baud = 2 * kFullBaudRate; baud <= 256 * kFullBaudRate; baud *= 2) {
        const StreamResult faster = Stream(baud, 2s);
        if (faster.inOrder != faster.sent || faster.perSecond <= highest)
            break;
        highest = faster.perSecond;
    }
    Report({"Highest rate without loss, against that of 921600 baud", highest, full.perSecond, "samples/s",
            Bound::AtLeast, 1});
}

} // namespace
} // namespace zenthra

int main()
{
    const zenthra::CSandbox sandbox;
    zenthra::MeasureBlockingExchange();
    zenthra::MeasureQueueRate();
    zenthra::MeasureRest();
    zenthra::MeasureStreaming();
}
