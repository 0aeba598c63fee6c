#pragma once

// Every benchmark ends in lines of one form: the figure, its reference from the same run, and the target.

#include <cstdio>

namespace zenthra {

enum class Bound { AtMost, AtLeast };

struct Figure {
    const char* name;
    double measured;
    double reference;
    const char* unit;
    /// The target, as a bound on measured / reference.
    Bound bound;
    double ratio;
};

inline void Report(const Figure& figure)
{
    const double ratio = figure.measured / figure.reference;
    const bool atMost = figure.bound == Bound::AtMost;
    const bool met = atMost ? ratio <= figure.ratio : ratio >= figure.ratio;
    std::printf("%-6s %-58s %10.6g against %10.6g %-9s ratio %7.3f, target %s %g\n", met ? "met" : "MISSED",
                figure.name, figure.measured, figure.reference, figure.unit, ratio,
                atMost ? "<=" : ">=", figure.ratio);
    std::fflush(stdout);
}

} // namespace zenthra
