#include "simulator/motor/closed_loop.h"

#include "simulator/motor/axis.h"

#include <algorithm>
#include <complex>
#include <numeric>

namespace zenthra::sim {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kControlRate = 5000; // Hz

/// Where the drive's limits would hold an unstable loop.
constexpr double kFarthestSwing = 1e6;

struct TransferFunction {
    std::vector<double> numerator;
    std::vector<double> denominator;
};

/// The current is a weighted sum of the position, the speed, the summed error and the state of a filter that
/// is fed by position, speed and current. H1 to H3 are the filter's weights and H4 to H7 those of the sum.
TransferFunction HInfinityLoop(const MotorMemory& memory, double g)
{
    constexpr double kDamping = 50;     // 1/s, which the drive adds to the load
    constexpr double kFilterPole = 150; // rad/s
    const auto gain = [&](const char* name, double scale) { return memory.values.at(name) / scale; };
    const double filterPosition = gain("H1", 2048) * kControlRate;
    const double filterSpeed = gain("H2", -512);
    const double filterCurrent = gain("H3", 32) * kControlRate;
    const double position = gain("H4", -1024);
    const double speed = gain("H5", -16) / kControlRate;
    const double integral = gain("H6", 16384) * kControlRate;
    const double filter = gain("H7", -131072);

    const double pole = kFilterPole - filter * filterCurrent;
    return {{g * integral * kFilterPole, g * integral},
            {g * integral * kFilterPole, g * (integral - position * kFilterPole - filter * filterPosition),
             kDamping * pole - g * (position + speed * kFilterPole + filter * filterSpeed),
             kDamping + pole - g * speed}};
}

/// A proportional position loop (K52) around a proportional (K53) and integral (K54) speed loop.
TransferFunction PositionAndSpeedLoop(const MotorMemory& memory, double g)
{
    const double outer = memory.values.at("K52") / 256.0;
    const double proportional = g * memory.values.at("K53") / 1024;
    const double integral = g * memory.values.at("K54") / 1024;
    const double speedScale = 50 / kEncoderPulses;
    return {{integral * outer, proportional * outer},
            {integral * outer, integral * speedScale + proportional * outer, proportional * speedScale}};
}

/// The drive tunes itself to its load; H0 only sets how fast it is.
TransferFunction StiffnessLoop(const MotorMemory& memory)
{
    const double natural = 1.5 * memory.values.at("H0");
    return {{natural * natural}, {natural * natural, std::numbers::sqrt2 * natural}};
}

std::complex<double> ValueAt(const std::vector<double>& coefficients, double highest, std::complex<double> s)
{
    return std::accumulate(coefficients.rbegin(), coefficients.rend(), std::complex(highest),
                           [&](std::complex<double> sum, double next) { return sum * s + next; });
}

double Limited(double value)
{
    return std::isfinite(value) ? std::clamp(value, -kFarthestSwing, kFarthestSwing) : kFarthestSwing;
}

} // namespace

double AccelerationPerCurrent(const Load& load)
{
    constexpr double kKilogramSquareMetres = 1e-7;
    const double inertia = (load.rotorInertia + load.loadInertia) * kKilogramSquareMetres;
    return load.torquePerCurrent / inertia * kEncoderPulses / kTurn;
}

CClosedLoop::CClosedLoop(ControlLaw law, const MotorMemory& memory, const Load& load)
{
    const double g = AccelerationPerCurrent(load);
    TransferFunction loop = law == ControlLaw::HInfinity   ? HInfinityLoop(memory, g)
                            : law == ControlLaw::Stiffness ? StiffnessLoop(memory)
                                                           : PositionAndSpeedLoop(memory, g);
    m_numerator = std::move(loop.numerator);
    m_denominator = std::move(loop.denominator);
    m_state.resize(m_denominator.size());
}

double CClosedLoop::GainAt(double hertz) const
{
    const std::complex<double> s(0, kTurn * hertz);
    return Limited(std::abs(ValueAt(m_numerator, 0, s) / ValueAt(m_denominator, 1, s)));
}

double CClosedLoop::Follow(double command)
{
    // Each state is the rate of the one before, so integrating from the last keeps an oscillation from
    // growing.
    constexpr int kSlices = 50;
    for (int slice = 0; slice < kSlices; ++slice) {
        double rate =
            command - std::inner_product(m_state.begin(), m_state.end(), m_denominator.begin(), 0.0);
        for (std::size_t index = m_state.size(); index-- > 0;) {
            m_state[index] += rate * kStepTime / kSlices;
            rate = m_state[index];
        }
    }
    return Limited(std::inner_product(m_numerator.begin(), m_numerator.end(), m_state.begin(), 0.0));
}

} // namespace zenthra::sim
