/*
 * Integrates a system of differential equations in equal steps and records each state as a column.
 * The driver owns the current state and a workspace that the steps overwrite, so nothing but the
 * state and the time passes from one step to the next.
 */
#include "setup_tool/design/numerics/ode_system.h"

#include "setup_tool/design/numerics/printing.h"
#include "setup_tool/design/numerics/scalar.h"

#include <algorithm>

namespace zenthra {

void COdeSystem::rkdumb(CMatrix& states, CMatrix& times, std::span<const double> start, double t0, double t1,
                        int steps) const
{
    std::vector<double> y(start.begin(), start.end());
    Workspace work(y.size());
    states = CMatrix(static_cast<int>(y.size()), MaxInt(steps, 0) + 1);
    times = CMatrix(1, states.Columns());

    double t = t0;
    const auto record = [&](int column) {
        times[0][column] = t;
        for (int i = 0; i < states.Rows(); ++i)
            states[i][column] = y[i];
    };
    record(0);
    for (int step = 1; step <= steps; ++step) {
        // Computed inside the loop, so a step count of zero or less divides nothing and leaves
        // just the start column.
        const double h = (t1 - t0) / steps;
        RungeKuttaStep(y, t, h, work);
        // A step lost to rounding is only reported, and the integration goes on.
        if (t + h == t)
            WriteOutput("Step size too small in routine rkdumb");
        t += h;
        record(step);
    }
}

void COdeSystem::RungeKuttaStep(std::span<double> y, double t, double h, Workspace& work) const
{
    // After the slope at the start, each stage follows the slope before it for a fraction of the step.
    struct Stage {
        double fraction;
        double weight;
    };
    static constexpr Stage kLaterStages[] = {{0.5, 2.0}, {0.5, 2.0}, {1.0, 1.0}};
    constexpr double kTotalWeight = 6.0;

    Derivatives(t, y, work.slope);
    std::ranges::copy(work.slope, work.weightedSlopes.begin());
    for (const Stage& stage : kLaterStages) {
        const double reach = stage.fraction * h;
        // Each probe starts from the unchanged y, which is why y is updated only at the end. For
        // dy/dt = y with y = 1 and h = 1 the slopes are 1, 1.5, 1.75 and 2.75, their weighted sum
        // is 10.25, and y becomes about 2.7083.
        for (std::size_t i = 0; i < y.size(); ++i)
            work.probe[i] = y[i] + reach * work.slope[i];
        Derivatives(t + reach, work.probe, work.slope);
        for (std::size_t i = 0; i < y.size(); ++i)
            work.weightedSlopes[i] += stage.weight * work.slope[i];
    }
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] += h / kTotalWeight * work.weightedSlopes[i];
}

} // namespace zenthra
