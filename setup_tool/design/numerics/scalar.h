#pragma once

// The small functions that the numerical routines share.

#include <cmath>
#include <limits>
#include <string_view>

namespace zenthra {

inline constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
inline constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

constexpr double MaxOf(double a, double b)
{
    return a >= b ? a : b;
}
constexpr int MaxInt(int a, int b)
{
    return a >= b ? a : b;
}
constexpr int MinInt(int a, int b)
{
    return a < b ? a : b;
}
constexpr double Square(double x)
{
    return x * x;
}

/// The magnitude with the sign of `sign`, where zero counts as positive.
constexpr double SignOf(double magnitude, double sign)
{
    return sign >= 0.0 ? magnitude : -magnitude;
}

/// The length of (a, b), even where the squares would overflow.
inline double SafeHypot(double a, double b)
{
    return std::hypot(a, b);
}

/// Writes a line to the standard output. It is for developers: the user never sees it.
void ReportNumericError(std::string_view text);

} // namespace zenthra
