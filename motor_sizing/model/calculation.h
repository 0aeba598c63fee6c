#pragma once

// The sizing calculation. docs/guide/sizing.md gives its formulas.

#include "motor_sizing/model/worksheet.h"

#include <optional>

namespace zenthra {

/// An input that the calculation divides by.
struct Divisor {
    const char* name;
    double SizingInputs::*value;
};

/// The first divisor of the chosen drive that is 0.
std::optional<Divisor> FindZeroDivisor(const SizingInputs& inputs);

/// The results in the units of the inputs, to seven decimals. No divisor may be 0.
SizingResults Calculate(const SizingInputs& inputs);

} // namespace zenthra
