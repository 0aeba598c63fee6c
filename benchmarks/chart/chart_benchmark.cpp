// The motion chart while 16 motors stream into it as fast as 921600 baud carries it.

#include "benchmarks/figure.h"
#include "benchmarks/memory.h"
#include "benchmarks/offscreen.h"
#include "benchmarks/responsiveness.h"
#include "interfaces/motor_event.h"
#include "setup_tool/shell/guards.h"
#include "tests/setup_tool/shell/chart/chart_fixture.h"

namespace zenthra {
namespace {

using namespace std::chrono_literals;

constexpr int kBaud = 921600;
constexpr double kBitsPerByte = 10;
constexpr std::int16_t kMotors = 16;
constexpr auto kWarmUp = 5s;
constexpr auto kMeasured = 60s;
constexpr Milliseconds kLongestStall = 50ms;

/// Passes the samples on to the view and looks for them in the chart. The motors count, so the n-th point
/// must hold n on every line.
class CChartAuditor final : public QObject, public IEventTarget {
public:
    CChartAuditor(CFormView& view, const CDig& chart) : m_view(view), m_chart(chart) {}

    void OnMotorEvent(std::int32_t motorEvent, const CMotorEventRecord& record) override
    {
        m_view.OnMotorEvent(motorEvent, record);
        if (motorEvent != MotorEvent::Sample)
            return;
        m_bytes += FormatText("%d.%d\r\n", record.m_nValue, record.m_nMotorID).GetLength();
        if (record.m_nMotorID == kMotors)
            CheckNewestPoint();
    }

    double m_charted = 0;
    double m_bytes = 0;

private:
    void CheckNewestPoint()
    {
        // A full screen starts again with its last tenth.
        if (++m_filled == m_screen)
            m_filled = m_screen / 10;
        for (std::int16_t line = 0; line < kMotors; ++line) {
            if (m_chart.Getm_nPointValue(line, static_cast<std::int16_t>(m_filled - 1)) == m_count)
                ++m_charted;
        }
        m_count = (m_count + 1) % sim::kCountWrap;
    }

    CFormView& m_view;
    const CDig& m_chart;
    const int m_screen = m_chart.Getm_nXEnd() - m_chart.Getm_nXStart();
    int m_filled = 0;
    int m_count = 0;
};

class CFullRateChart final : public CChartFixture {
public:
    void TestBody() override
    {
        StartChart({.motors = kMotors, .baud = kBaud});
        DrawAllMotors();
        {
            CChartAuditor auditor(*Frame().m_pCurrentView, Chart());
            const CEventTargetGuard target(&auditor);
            Measure(auditor);
        }
        TearDown();
    }

private:
    /// So slowly that no sample comes, and with room in the chart for the counts.
    void DrawAllMotors()
    {
        Click("streaming");
        Type("sampling", "30000");
        for (int motor = 1; motor <= kMotors; ++motor)
            ChooseData("x", motor, "2:RealPos");
        Chart().Setm_nYStart(0);
        Chart().Setm_nYEnd(sim::kCountWrap);
    }

    /// In one write, so that the motors start and stop together.
    void SetStreams(int code)
    {
        CText line;
        for (int motor = 1; motor <= kMotors; ++motor)
            line += FormatText("K67.%d=0\r\nK66.%d=%d\r\n", motor, motor, code);
        Link().SendLine(line);
    }

    double SamplesSent()
    {
        double sent = 0;
        for (int motor = 1; motor <= kMotors; ++motor)
            sent += static_cast<double>(Rig().State(motor).samplesSent);
        return sent;
    }

    void Measure(const CChartAuditor& auditor)
    {
        SetStreams(sim::kStreamCount);
        PumpFor(kWarmUp);

        const double memoryBefore = ResidentMegabytes();
        const double bytesBefore = auditor.m_bytes;
        const Milliseconds timeBefore = ThreadTime();
        const Milliseconds stall = LongestStall(kMeasured);
        const Milliseconds busy = ThreadTime() - timeBefore;
        const double rate = (auditor.m_bytes - bytesBefore) / kMeasured.count();
        const double memory = ResidentMegabytes();
        SetStreams(0);
        PumpFor(1s);

        Report({"Chart: samples in their place, against samples sent", auditor.m_charted, SamplesSent(),
                "samples", Bound::AtLeast, 1});
        Report({"Chart: bytes taken, against the line's rate", rate, kBaud / kBitsPerByte, "bytes/s",
                Bound::AtLeast, 0.95});
        Report({"Chart: longest stall, against the limit", stall.count(), kLongestStall.count(), "ms",
                Bound::AtMost, 1});
        Report({"Chart: work of the GUI thread, against the time passed", busy.count(),
                Milliseconds(kMeasured).count(), "ms", Bound::AtMost, 0.5});
        Report({"Chart: memory at the end, against after warming up", memory, memoryBefore, "MB",
                Bound::AtMost, 1.02});
    }
};

} // namespace
} // namespace zenthra

int main(int argc, char** argv)
{
    zenthra::RunOffscreen<zenthra::CFullRateChart>(argc, argv);
}
