#pragma once

// How the samples that a motor streams during a test become points of a chart.

#include "setup_tool/design/model/loop_responses.h"
#include "setup_tool/design/model/plot.h"

#include <functional>

namespace zenthra {

/// The points for the measured value that is next in line; none when that value does not count.
using SamplePlotter = std::function<PlotSamples(std::size_t index, std::int32_t value)>;

/// Draws the positions above `threshold`, each beside the simulated one if there is a simulation.
SamplePlotter StepPlotter(Curve simulated, std::int32_t threshold);

// A frequency test streams one amplitude for each hertz. These draw its ratio to the commanded amplitude:

/// as a stair, over all points of the computed curve that lie within its hertz;
SamplePlotter FrequencyBandPlotter(Curve computed, std::int32_t amplitude);
/// as one point beside the computed one, or twice when nothing was computed;
SamplePlotter FrequencyPointPlotter(Curve computed, std::int32_t amplitude);
/// by itself.
SamplePlotter MeasuredFrequencyPlotter(std::int32_t amplitude);

PlotLayout StepTestLayout(int lines, std::int32_t amplitude);
PlotLayout FrequencyTestLayout(int lines);
/// For a computed and a measured curve, down to -60 dB.
PlotLayout WideFrequencyTestLayout();

/// The plot that a test starts with, and how that grows.
struct ResponseTest {
    Plot plot;
    SamplePlotter plotter;
};

/// Counts the samples of one test.
class CTestRecorder {
public:
    void Start(SamplePlotter plotter);
    /// For when the chart shows something else.
    void Stop() { m_plotter = nullptr; }
    bool IsRecording() const { return m_plotter && m_count < kMostSamples; }

    PlotSamples Take(std::int32_t value);
    /// The same, and lists the value in a text while that has room.
    PlotSamples Take(std::int32_t value, CText& listing);

private:
    static constexpr std::size_t kMostSamples = 131;

    SamplePlotter m_plotter;
    std::size_t m_count = 0;
};

} // namespace zenthra
