#pragma once

// "K37" packs the speed unit and the resolution. Both are handled here by the numbers of their options, those
// of "S0" (100, 10 and 1 pps) and those of "R0".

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
