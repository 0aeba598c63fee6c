// The terminal while a motor streams as fast as 921600 baud carries it.

#include "benchmarks/figure.h"
#include "platform/qt/event_loop.h"
#include "tests/setup_tool/support/ombrix_test.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <ctime>
#include <fstream>

#include <unistd.h>

namespace zenthra {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kBaud = 921600;
constexpr double kBitsPerByte = 10;
constexpr auto kWarmUp = 5s;
constexpr auto kMeasured = 20s;
/// What a user still takes for an immediate answer.
constexpr Milliseconds kImmediate = 100ms;

double ResidentMegabytes()
{
    double size = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// From the status bar: "Received 1000 bytes data."
double BytesTaken()
{
    return Find<QLabel>("receivedPane").text().section(' ', 1, 1).toDouble();
}

Milliseconds ThreadTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// Runs the event loop, and returns the longest time for which it took no event.
Milliseconds LongestStall(Clock::duration length)
{
    Milliseconds longest{};
    Clock::time_point last = Clock::now();
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const Clock::time_point before = std::exchange(last, Clock::now());
        longest = std::max<Milliseconds>(longest, last - before);
    });
    heartbeat.start(5ms);
    PumpFor(length);
    return longest;
}

class CFullRateRun final : public COmbrixTest {
public:
    void TestBody() override
    {
        ConnectTo({.baud = kBaud});
        Type("commandLine", QString("K67.1=0,K66.1=%1\n").arg(sim::kStreamCount));
        PumpFor(kWarmUp);

        const double memoryBefore = ResidentMegabytes();
        const double bytesBefore = BytesTaken();
        const Milliseconds timeBefore = ThreadTime();
        const Milliseconds stall = LongestStall(kMeasured);
        const Milliseconds busy = ThreadTime() - timeBefore;

        Report({"Terminal: bytes taken, against the line's rate",
                (BytesTaken() - bytesBefore) / kMeasured.count(), kBaud / kBitsPerByte, "bytes/s",
                Bound::AtLeast, 0.95});
        Report({"Terminal: longest stall, against an immediate answer", stall.count(), kImmediate.count(),
                "ms", Bound::AtMost, 1});
        Report({"Terminal: work of the GUI thread, against the time passed", busy.count(),
                Milliseconds(kMeasured).count(), "ms", Bound::AtMost, 0.5});
        Report({"Terminal: memory at the end, against after warming up", ResidentMegabytes(), memoryBefore,
                "MB", Bound::AtMost, 1.02});
        TearDown();
    }
};

} // namespace
} // namespace zenthra

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const zenthra::CQtEventLoop eventLoop;
    const zenthra::CSandbox sandbox;
    zenthra::CFullRateRun().TestBody();
}
