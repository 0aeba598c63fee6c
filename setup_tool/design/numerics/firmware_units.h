#pragma once

namespace zenthra {

inline constexpr double kPulsesPerTurn = 50000;
/// The firmware's scales and gains rest on five decimals.
inline constexpr double kFirmwarePi = 3.14159;

} // namespace zenthra
