// The first selection of a motor in the browser, against the time that its replies take on the wire.

#include "benchmarks/figure.h"
#include "platform/qt/event_loop.h"
#include "setup_tool/parameters/motor/exchange.h"
#include "tests/setup_tool/parameters/parameters_fixture.h"

#include <QApplication>
#include <QTreeWidget>

namespace zenthra {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The quickest of them counts, since a busy machine only ever adds time.
constexpr int kMotors = 8;
constexpr int kBaud = 38400;
constexpr int kBitsPerByte = 10;
/// The server pauses after every line that it writes.
constexpr double kPauseAfterLine = 1;
/// For gains that a motor does not have: the server's time-out, and then the link's wait for silence.
constexpr double kTimeOut = 200 + 100;

class CReadingBenchmark final : public CParametersTest {
public:
    CReadingBenchmark(const char* name, sim::MotorKind kind) : m_name(name), m_kind(kind) {}

    void TestBody() override
    {
        ConnectTo({.motor = {.kind = m_kind}, .motors = kMotors, .baud = kBaud});
        Frame().ShowMotorBrowser();
        TakeLines();

        double reading = TimeToSelect(1);
        const Texts lines = TakeLines();
        for (int motor = 2; motor <= kMotors; ++motor)
            reading = std::min(reading, TimeToSelect(motor));
        Report({FormatText("First selection of %s", m_name).CStr(), reading, LeastTimeFor(lines), "ms",
                Bound::AtMost, 1.1});

        TakeLines();
        TimeToSelect(1);
        Report({"    lines sent when it is selected again", static_cast<double>(TakeLines().size()),
                static_cast<double>(lines.size()), "lines", Bound::AtMost, 0});
        TearDown();
    }

private:
    double TimeToSelect(int motor)
    {
        auto& tree = Find<QTreeWidget>("tree");
        const Clock::time_point start = Clock::now();
        tree.setCurrentItem(tree.topLevelItem(motor - 1));
        PumpMessages();
        return Milliseconds(Clock::now() - start).count();
    }

    /// Asks again, only to count the bytes of the replies.
    double LeastTimeFor(const Texts& lines)
    {
        double time = 0;
        for (const std::string& line : lines) {
            const CText reply = Exchange(Link(), line, "what never comes*");
            time += kPauseAfterLine + 1000.0 * reply.GetLength() * kBitsPerByte / kBaud;
            if (reply == line + "\r\n")
                time += kTimeOut;
        }
        return time;
    }

    const char* m_name;
    sim::MotorKind m_kind;
};

} // namespace
} // namespace zenthra

int main(int argc, char** argv)
{
    using zenthra::sim::MotorKind;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const zenthra::CQtEventLoop eventLoop;
    for (const auto& [name, kind] :
         {std::pair("a maker's motor", MotorKind::Maker), std::pair("a family motor", MotorKind::Family),
          std::pair("a third-generation motor", MotorKind::ThirdGeneration)}) {
        const zenthra::CSandbox sandbox;
        zenthra::CReadingBenchmark(name, kind).TestBody();
    }
}
