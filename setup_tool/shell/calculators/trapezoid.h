#pragma once

// A move that accelerates, cruises, and decelerates at the same rate.

namespace zenthra {

enum class MoveQuantity { Distance, Speed, Acceleration, Time };

/// In any one unit of length, and seconds.
struct TrapezoidalMove {
    double& operator[](MoveQuantity quantity);

    double EndOfAcceleration() const { return speed / acceleration; }
    double StartOfDeceleration() const { return time - EndOfAcceleration(); }

    /// Finds one quantity from the other three, which must be above 0. False when no such move exists.
    [[nodiscard]] bool SolveFor(MoveQuantity unknown);

    double distance = 0;
    double speed = 0;
    double acceleration = 0;
    double time = 0;
};

} // namespace zenthra
