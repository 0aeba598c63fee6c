// From the move of a slider to the repainted window, against one frame of a 60 Hz display.

#include "benchmarks/figure.h"
#include "benchmarks/offscreen.h"
#include "tests/setup_tool/design/design_test.h"

#include <algorithm>

namespace zenthra {
namespace {

constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr int kMoves = 101;

class CSliderBenchmark final : public CDesignTest {
public:
    void TestBody() override
    {
        ConnectLoaded();
        Frame().resize(1280, 900);

        Open(ViewKind::HinfDesign);
        const auto& graphs = Find<QComboBox>("graphType");
        for (int type = 0; type < graphs.count(); ++type) {
            Choose("graphType", type);
            Measure("slider to plot: " + graphs.currentText().toStdString(), "d1Slider");
        }
        Open(ViewKind::DesignDST);
        Measure("slider to plot: controller design view", "responseSlider");
        TearDown();
    }

private:
    void Measure(const std::string& name, const char* sliderName)
    {
        auto& slider = Find<QSlider>(sliderName);
        std::vector<double> times;
        for (int move = 0; move < kMoves; ++move) {
            PumpMessages();
            const Clock::time_point start = Clock::now();
            // Positions at which the design is stable.
            slider.setValue(45 + move % 5);
            Frame().repaint();
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        std::ranges::sort(times);
        Report({name.c_str(), times[times.size() / 2], kFrameMilliseconds, "ms", Bound::AtMost, 1});
    }
};

} // namespace
} // namespace zenthra

int main(int argc, char** argv)
{
    zenthra::RunOffscreen<zenthra::CSliderBenchmark>(argc, argv);
}
