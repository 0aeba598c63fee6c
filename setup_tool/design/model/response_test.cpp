/*
 * Turns the values that a motor streams during a test into chart points. Each plotter is a closure
 * that owns its curve, if it has one, and maps an index and a value to samples. The recorder
 * supplies the index and advances it only when the plotter returned something. The layouts
 * describe the charts that those samples fill.
 */
#include "setup_tool/design/model/response_test.h"

#include <algorithm>

namespace zenthra {
namespace {

constexpr int kLongestListing = 10000;

constexpr double RadiansPerSecond(std::size_t hertz)
{
    return 2 * static_cast<double>(hertz) * 3.14;
}

// Truncates to a whole index: 1 Hz gives 6.28 and so 6, 2 Hz gives 12.
constexpr std::size_t CurveIndexOf(std::size_t hertz)
{
    return static_cast<std::size_t>(RadiansPerSecond(hertz));
}

double Ratio(std::int32_t value, std::int32_t amplitude)
{
    return static_cast<double>(value) / amplitude;
}

double PointOr(const Curve& curve, std::size_t index, double fallback)
{
    return index < curve.size() ? curve[index] : fallback;
}

} // namespace

SamplePlotter StepPlotter(Curve simulated, std::int32_t threshold)
{
    return [simulated = std::move(simulated), threshold](std::size_t index, std::int32_t value) {
        const auto position = static_cast<double>(value);
        // A value at or below the threshold gives no sample, so the recorder's index stays put and
        // the first value above it meets point 0 of the simulation.
        return value > threshold ? PlotSamples{{PointOr(simulated, index, position), position}}
                                 : PlotSamples();
    };
}

SamplePlotter FrequencyBandPlotter(Curve computed, std::int32_t amplitude)
{
    return [computed = std::move(computed), amplitude](std::size_t hertz, std::int32_t value) {
        const double ratio = Ratio(value, amplitude);
        PlotSamples samples;
        // Each band ends where the next begins, which leaves no gaps: hertz 0 covers points 0 to
        // 5, hertz 1 covers 6 to 11.
        for (std::size_t i = CurveIndexOf(hertz); i < CurveIndexOf(hertz + 1); ++i)
            samples.push_back({FrequencyAt(i), PointOr(computed, i, ratio), ratio});
        return samples;
    };
}

SamplePlotter FrequencyPointPlotter(Curve computed, std::int32_t amplitude)
{
    return [computed = std::move(computed), amplitude](std::size_t hertz, std::int32_t value) {
        const double ratio = Ratio(value, amplitude);
        const std::size_t i = CurveIndexOf(hertz);
        return PlotSamples{{FrequencyAt(i), PointOr(computed, i, ratio), ratio}};
    };
}

SamplePlotter MeasuredFrequencyPlotter(std::int32_t amplitude)
{
    return [amplitude](std::size_t index, std::int32_t value) {
        // Adding 1 puts the first value at 6.28 rad/s; a frequency of 0 has no place on a
        // logarithmic axis.
        return PlotSamples{{RadiansPerSecond(index + 1), Ratio(value, amplitude)}};
    };
}

PlotLayout StepTestLayout(int lines, std::int32_t amplitude)
{
    // Halving the limits keeps the doubled value within 16 bits: an amplitude of 20000 is cut to
    // 16383 and gives 32766.
    const int top = 2 * std::clamp(amplitude, INT16_MIN / 2, INT16_MAX / 2);
    return {
        PlotMode::Time, lines, OMBRIX_TEXT("design", "Step Responses"), kTimeAxis, {0, top, 4, kPulseLabel}};
}

PlotLayout FrequencyTestLayout(int lines)
{
    return {PlotMode::Logarithmic,
            lines,
            OMBRIX_TEXT("design", "Complementary Sensitivities"),
            {0, 3, 3, OMBRIX_TEXT("design", "Freq(Rad/sec)")},
            {-40, 40, 2, OMBRIX_TEXT("design", "Amp(DB)")}};
}

PlotLayout WideFrequencyTestLayout()
{
    PlotLayout layout = FrequencyTestLayout(3);
    layout.y = {-60, 40, 5, layout.y.label};
    return layout;
}

void CTestRecorder::Start(SamplePlotter plotter)
{
    m_plotter = std::move(plotter);
    m_count = 0;
}

PlotSamples CTestRecorder::Take(std::int32_t value)
{
    if (!IsRecording())
        return {};
    PlotSamples samples = m_plotter(m_count, value);
    if (!samples.empty())
        ++m_count;
    return samples;
}

PlotSamples CTestRecorder::Take(std::int32_t value, CText& listing)
{
    // Lists before the other overload counts the value, since the last sample ends the recording
    // and would go unlisted. Values that the plotter rejects are listed too.
    if (IsRecording() && listing.GetLength() < kLongestListing)
        listing += FormatText("%d\r\n", value);
    return Take(value);
}

} // namespace zenthra
