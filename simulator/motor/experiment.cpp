#include "simulator/motor/experiment.h"

#include "simulator/motor/command.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zenthra::sim {
namespace {

constexpr int kHighestFrequency = 1000;

/// Two cycles, but long enough to be seen.
int MillisecondsAt(int hertz)
{
    return std::max(2000 / hertz, 80);
}

} // namespace

std::string Sample(double value, int motor)
{
    return std::to_string(std::llround(value)) + '.' + std::to_string(motor) + kLineEnd;
}

CExperiment::CExperiment(const ExperimentSettings& settings, CClosedLoop loop, const Load& load, int motor)
    : m_settings(settings), m_loop(std::move(loop)), m_load(load), m_motor(motor),
      m_frequency(std::max(settings.first, 1))
{
}

std::string CExperiment::Step(int stream, int period)
{
    if (m_settings.IsStep()) {
        const double position = std::exchange(m_position, m_loop.Follow(m_settings.amplitude));
        const bool due = m_elapsed++ % std::max(period, 1) == 0;
        return due && stream == kStreamStepResponse ? Sample(position, m_motor) : "";
    }

    if (++m_elapsed < MillisecondsAt(m_frequency))
        return {};
    std::string report;
    if (stream == kStreamIdentification)
        report = IdentificationReport();
    else if (stream == kStreamFrequencyResponse)
        report = Sample(m_settings.amplitude * m_loop.GainAt(m_frequency), m_motor);
    m_elapsed = 0;
    ++m_frequency;
    return report;
}

bool CExperiment::IsFinished() const
{
    if (m_settings.IsStep())
        return m_elapsed >= m_settings.first;
    return m_frequency > std::min(m_settings.last, kHighestFrequency);
}

std::string CExperiment::IdentificationReport() const
{
    // The drive eases off above this frequency, and shakes the load with the greatest whole current that
    // stays within the amplitude. The amplitude reported is the one that this current really gives.
    constexpr double kCorner = 10;
    const double allowed = std::abs(1.0 * m_settings.amplitude) / std::hypot(1, m_frequency / kCorner);
    const double swingPerCurrent =
        AccelerationPerCurrent(m_load) / std::pow(2 * std::numbers::pi * m_frequency, 2);
    const double current = std::floor(allowed / swingPerCurrent);
    return Field("Freq", m_motor, m_frequency) + kLineEnd + Field("Iq1", m_motor, std::llround(current)) +
           kLineEnd + Field("Amp", m_motor, std::llround(current * swingPerCurrent)) + kLineEnd;
}

} // namespace zenthra::sim
