#pragma once

// How the motor browser shows "K37" as "S0" and "R0", and what a choice in them makes of it. The code itself
// is read and written by the shell's one reading of K37.

#include <cstdint>
#include <optional>

namespace zenthra {

/// Nothing for a code that is none.
std::optional<int> SpeedUnitOption(std::int32_t code);
int ResolutionOption(std::int32_t code);

/// Pulses per second. A code between the valid ones mostly counts as the next.
std::optional<int> SpeedUnitOf(std::int32_t code);

/// The code with one of its settings replaced. An option that is none changes nothing.
std::int32_t WithSpeedUnit(std::int32_t code, int option);
std::int32_t WithResolution(std::int32_t code, int option);

} // namespace zenthra
