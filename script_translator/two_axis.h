#pragma once

// Paths that two motors travel together. Each motor follows a sine of the given radius (R1), phase (R2) and
// arc (R3), in tenths of a degree; "@" starts both.

#include "script_translator/call.h"

namespace zenthra {

/// Polygon(motor, motor, sides, length, start angle, speed, mode)
Expansion ExpandPolygon(const CCall& call, int unitDivisor);

/// Line(motor, motor, direction, distance, speed [, R6, R4] [, divisor])
Expansion ExpandLine(const CCall& call, int unitDivisor);

/// Circle(motor, motor, start angle, arc, radius, speed [, R6, R4] [, divisor])
Expansion ExpandCircle(const CCall& call, int unitDivisor);

} // namespace zenthra
