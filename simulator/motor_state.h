#pragma once

// What can be seen of a simulated motor from outside the line.

#include <cstdint>
#include <map>
#include <string>

namespace zenthra::sim {

/// The value of "K66" that streams 0, 1, 2 ... modulo kCountWrap, so that a lost sample shows.
inline constexpr int kStreamCount = 99;
inline constexpr int kCountWrap = 10000;

/// What a motor keeps: once to work with, and once more to survive the loss of power.
struct MotorMemory {
    std::map<std::string, std::int32_t> values; ///< By name: "K37", "P3", "H0". The single "P." is "P0".
    std::map<int, std::string> banks; ///< By number; each line ends in CR LF. Empty ones are absent.
    std::map<int, std::string> ladders;

    bool operator==(const MotorMemory&) const = default;
};

/// Which protected parameters can be written: none, K15 to K19, or K0 to K19.
enum class Access { Locked, Agent, Full };

/// As "?99" reports it.
enum class MotorStatus { Moving = 0, InPosition = 8, Disabled = 16 };

struct MotorState {
    MotorStatus status = MotorStatus::InPosition;
    Access access = Access::Locked;
    std::int32_t position = 0; ///< Pulses.
    std::int32_t speed = 0;    ///< Pulses per second.
    int outputs = 0;           ///< Output 1 is bit 0.
    int calibrations = 0;
    std::int64_t samplesSent = 0;
};

} // namespace zenthra::sim
