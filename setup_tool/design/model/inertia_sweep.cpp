#include "setup_tool/design/model/inertia_sweep.h"

#include "interfaces/motor_event.h"
#include "platform/prompt.h"
#include "setup_tool/design/numerics/firmware_units.h"
#include "setup_tool/resources/string_table.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zenthra {
namespace {

constexpr std::size_t kShortestStretch = 5;
constexpr double kWorstDeviation = 1e6;
constexpr double kLeastInertia = 0.01;

constexpr Translatable kWrongFrequencies = OMBRIX_TEXT(
    "design",
    "The frequencies must lie between 0 and %d Hz,\r\nand the starting frequency must not be above the ending frequency.");

double Mean(std::span<const double> values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double MeanSquareDeviation(std::span<const double> values, double mean)
{
    double sum = 0;
    for (const double value : values)
        sum += (value - mean) * (value - mean);
    return sum / static_cast<double>(values.size());
}

} // namespace

bool SweepSettings::Validate() const
{
    if (!IsValid())
        ShowMessage(FormatText(LoadString(kWrongFrequencies), kHighestFrequency), {}, Icon::Warning);
    return IsValid();
}

bool IsSweepReport(std::int32_t motorEvent)
{
    return motorEvent == MotorEvent::Frequency || motorEvent == MotorEvent::Iq1 ||
           motorEvent == MotorEvent::Amplitude;
}

double InertiaOf(const SweepReport& report, double currentScale)
{
    const double omega = 2.0 * report.frequency * kFirmwarePi;
    const double radians = report.amplitude * 2.0 * kFirmwarePi / kPulsesPerTurn;
    return report.current * currentScale / (omega * omega * radians) * 1000 * 10000;
}

double EstimateInertia(std::span<const double> estimates)
{
    if (estimates.empty())
        return 0;
    const std::size_t length = std::max((estimates.size() - 1) / 8, kShortestStretch) + 1;
    double bestDeviation = kWorstDeviation;
    double bestMean = 0;
    for (std::size_t first = 0; first + length <= estimates.size(); ++first) {
        const auto stretch = estimates.subspan(first, length);
        const double mean = Mean(stretch);
        // One estimate that is not finite makes the deviation not-a-number, which is never the smaller.
        if (const double deviation = MeanSquareDeviation(stretch, mean); deviation < bestDeviation) {
            bestDeviation = deviation;
            bestMean = mean;
        }
    }
    return bestMean;
}

CInertiaSweep::CInertiaSweep(const SweepSettings& settings, double currentScale, double unitFactor)
    : m_settings(settings), m_currentScale(currentScale), m_unitFactor(unitFactor),
      m_estimates(settings.IsValid() ? settings.endFrequency - settings.startFrequency + 1 : 0, 0.0)
{
}

CInertiaSweep::Progress CInertiaSweep::Take(int event, std::int32_t value)
{
    switch (event) {
    case MotorEvent::Frequency:
        // Each frequency begins a report of its own; what was heard of the one before is not part of it.
        m_report.frequency = value;
        m_heard = {.frequency = true};
        if (value < 0)
            return Progress::NegativeFrequency;
        return value == m_settings.endFrequency ? Progress::LastFrequencyBegun : Progress::GoesOn;
    case MotorEvent::Iq1: return TakeCurrent(value);
    case MotorEvent::Amplitude: return TakeAmplitude(value);
    default: return Progress::GoesOn;
    }
}

CInertiaSweep::Progress CInertiaSweep::TakeCurrent(std::int32_t current)
{
    // A second current without an amplitude between them follows a lost report, perhaps with the
    // frequency of this one.
    if (m_heard.current)
        m_heard.frequency = false;
    m_report.current = current;
    m_heard.current = true;
    if (current <= m_settings.maxCurrent)
        return Progress::GoesOn;
    if (Succeeded()) {
        Show(Result());
        m_showsResult = true;
    }
    return Progress::CurrentLimit;
}

CInertiaSweep::Progress CInertiaSweep::TakeAmplitude(std::int32_t amplitude)
{
    m_report.amplitude = std::max(amplitude, 0);
    // Without the frequency and the current of its own frequency the report would mix two frequencies, so
    // that frequency stays unmeasured. The last frequency still ends the sweep when its own report came.
    const bool whole = m_heard.frequency && m_heard.current;
    const bool finished = m_heard.frequency && m_report.frequency == m_settings.endFrequency;
    m_heard = {};
    m_showsResult |= finished;
    if (!whole) {
        if (finished)
            Show(Result());
        return finished ? Progress::Finished : Progress::GoesOn;
    }
    const double inertia = InertiaOf(m_report, m_currentScale) * m_unitFactor;
    const std::int64_t index = std::int64_t{m_report.frequency} - m_settings.startFrequency;
    if (index >= 0 && index < std::ssize(m_estimates))
        m_estimates[index] = inertia;

    Show(m_showsResult ? Result() : inertia);
    return finished ? Progress::Finished : Progress::GoesOn;
}

bool CInertiaSweep::Succeeded() const
{
    return Result() > kLeastInertia * m_unitFactor;
}

void CInertiaSweep::Show(double inertia)
{
    if (std::isfinite(inertia))
        m_estimateText.Format("%8.2e", inertia);
}

} // namespace zenthra
