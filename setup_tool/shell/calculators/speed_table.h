#pragma once

#include <cstdint>
#include <vector>

namespace zenthra {

/// The value of a speed parameter that comes closest to a wanted speed, in one resolution and speed unit.
struct SpeedRow {
    std::int32_t value;
    /// Pulses per second.
    int speedUnit;
    /// Pulses per revolution.
    int resolution;
    /// The speed that the value gives.
    double rpm;

    bool operator==(const SpeedRow&) const = default;
};

/// From the finest resolution down, without the values that a speed parameter cannot hold.
std::vector<SpeedRow> SpeedTable(double rpm);

} // namespace zenthra
