#pragma once

#include "simulator/motor/firmware.h"

#include <numbers>
#include <vector>

namespace zenthra::sim {

/// The drive works with 50,000 pulses a turn, whatever resolution the host sees.
inline constexpr double kEncoderPulses = 50000;

/// The acceleration, in encoder pulses per second squared, that one count of current gives a load.
double AccelerationPerCurrent(const Load& load);

/// The position loop that a motor's present gains close around its load, from command to position.
class CClosedLoop {
public:
    CClosedLoop(ControlLaw law, const MotorMemory& memory, const Load& load);

    double GainAt(double hertz) const;

    /// Follows a constant command for one step of motor time, and gives the position.
    double Follow(double command);

private:
    // Coefficients from the lowest power up. The denominator's highest is 1 and left out.
    std::vector<double> m_numerator;
    std::vector<double> m_denominator;
    std::vector<double> m_state;
};

} // namespace zenthra::sim
