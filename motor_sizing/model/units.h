#pragma once

namespace zenthra {

/// The two factors are rounded apart, so there and back loses a few parts in a million.
struct UnitConversion {
    double toImperial;
    double toMetric;
};

inline constexpr UnitConversion kLengthConversion{.toImperial = 0.03936996, .toMetric = 25.4};
inline constexpr UnitConversion kInertiaConversion{.toImperial = 13.887370523136, .toMetric = 0.0720077808};
inline constexpr UnitConversion kTorqueConversion{.toImperial = 141.6116, .toMetric = 0.00706155};
inline constexpr double kNewtonsPerOunceForce = 0.2780139;
inline constexpr double kKilogramsPerOunce = 0.02834952;

} // namespace zenthra
