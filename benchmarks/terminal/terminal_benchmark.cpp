// The terminal while a motor streams as fast as 921600 baud carries it.

#include "benchmarks/figure.h"
#include "benchmarks/memory.h"
#include "benchmarks/offscreen.h"
#include "benchmarks/responsiveness.h"
#include "tests/setup_tool/support/ombrix_test.h"

#include <QLabel>

namespace zenthra {
namespace {

using namespace std::chrono_literals;

constexpr int kBaud = 921600;
constexpr double kBitsPerByte = 10;
constexpr auto kWarmUp = 5s;
constexpr auto kMeasured = 20s;
/// What a user still takes for an immediate answer.
constexpr Milliseconds kImmediate = 100ms;

/// From the status bar: "Received 1000 bytes data."
double BytesTaken()
{
    return Find<QLabel>("receivedPane").text().section(' ', 1, 1).toDouble();
}

class CFullRateRun final : public COmbrixTest {
public:
    void TestBody() override
    {
        ConnectTo({.baud = kBaud});
        Type("commandLine", QString("K67.1=0,K66.1=%1\n").arg(sim::kStreamCount));
        PumpFor(kWarmUp);

        // The readings start after the warm-up, so connecting and the first five seconds of
        // streaming do not count.
        const double memoryBefore = ResidentMegabytes();
        const double bytesBefore = BytesTaken();
        const Milliseconds timeBefore = ThreadTime();
        // This call runs the event loop for the 20 seconds, so the starting values must be read
        // before it and the final ones after it. ThreadTime() counts processor time, so waiting
        // for events adds nothing to `busy`.
        const Milliseconds stall = LongestStall(kMeasured);
        const Milliseconds busy = ThreadTime() - timeBefore;

        // The line's rate is 921600 / 10 = 92160 bytes/s, and 0.95 of that is 87552.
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
    zenthra::RunOffscreen<zenthra::CFullRateRun>(argc, argv);
}
