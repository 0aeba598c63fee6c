#include "setup_tool/shell/calculators/trapezoid.h"

#include <algorithm>
#include <cmath>

namespace zenthra {
namespace {

/// By more than rounding, so that a move that just fits is not judged by its last bit.
bool ClearlyExceeds(double value, double limit)
{
    return value > limit * (1 + 1e-12);
}

// All four come from distance = speed * (time - speed / acceleration), with both ramps inside the time.

bool SolveDistance(TrapezoidalMove& move)
{
    move.distance = move.speed * move.StartOfDeceleration();
    return !ClearlyExceeds(2 * move.EndOfAcceleration(), move.time);
}

bool SolveSpeed(TrapezoidalMove& move)
{
    const double farthest = move.acceleration * move.time * move.time / 4;
    // The smaller root, whose ramps fit the time, in the form that does not cancel.
    const double root = std::sqrt(std::max(1 - move.distance / farthest, 0.0));
    move.speed = 2 * move.distance / (move.time * (1 + root));
    return !ClearlyExceeds(move.distance, farthest);
}

bool SolveAcceleration(TrapezoidalMove& move)
{
    const double withoutRamps = move.speed * move.time;
    if (!ClearlyExceeds(withoutRamps, move.distance) || ClearlyExceeds(withoutRamps, 2 * move.distance))
        return false;
    move.acceleration = move.speed * move.speed / (withoutRamps - move.distance);
    return true;
}

bool SolveTime(TrapezoidalMove& move)
{
    move.time = move.distance / move.speed + move.EndOfAcceleration();
    return !ClearlyExceeds(move.speed * move.EndOfAcceleration(), move.distance);
}

/// In the order of MoveQuantity.
constexpr struct {
    double TrapezoidalMove::*value;
    bool (*solve)(TrapezoidalMove&);
} kMoveQuantities[] = {
    {&TrapezoidalMove::distance, SolveDistance},
    {&TrapezoidalMove::speed, SolveSpeed},
    {&TrapezoidalMove::acceleration, SolveAcceleration},
    {&TrapezoidalMove::time, SolveTime},
};

} // namespace

double& TrapezoidalMove::operator[](MoveQuantity quantity)
{
    return this->*kMoveQuantities[static_cast<int>(quantity)].value;
}

bool TrapezoidalMove::SolveFor(MoveQuantity unknown)
{
    return kMoveQuantities[static_cast<int>(unknown)].solve(*this) && std::isfinite((*this)[unknown]);
}

} // namespace zenthra
