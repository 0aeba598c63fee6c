#pragma once

// The maker's motor types and the arithmetic of their inertias. Inertias are in g.cm^2 unless they are said
// to be in the display unit.

#include <array>

namespace zenthra {

struct MotorType {
    const char* code;
    double rotorInertia;
    double maxLoadInertia;
    double torqueConstant;

    /// Torque per unit of the current that the motor reports.
    constexpr double CurrentScale() const { return torqueConstant / 100; }
};

inline constexpr std::array<MotorType, 6> kMotorTypes{{
    {"QCL", 460, 4600, 0.9706},
    {"QCS", 140, 1400, 0.3495},
    {"QBL", 76, 760, 0.6542},
    {"QBS", 38, 380, 0.426},
    {"QAL", 18, 180, 0.095},
    {"QAS", 8, 80, 0.2643},
}};

/// No selection counts as the first type.
constexpr const MotorType& MotorTypeAt(int index)
{
    return kMotorTypes[index >= 0 && index < static_cast<int>(kMotorTypes.size()) ? index : 0];
}

/// Display units per g.cm^2; the imperial one is oz.in.s^2.
inline constexpr double kMetricFactor = 1.0;
inline constexpr double kImperialFactor = 1.394401365e-05;

/// The b of the motor model b / (s^2 + a s): the reciprocal of the total inertia in kg.m^2.
constexpr double PlantGain(double totalInertia)
{
    return 1 / (totalInertia / 1000 / 100 / 100);
}

constexpr bool IsLightPayload(double rotorInertia, double loadInertia)
{
    return 5 * rotorInertia >= loadInertia;
}

/// The slider of the simulated load counts tenths of the rotor.
constexpr double SimulatedLoadAt(int sliderPosition, double rotorInertia)
{
    return sliderPosition * rotorInertia / 10;
}

} // namespace zenthra
