#pragma once

#include "setup_tool/design/numerics/matrix.h"

namespace zenthra {

/// A system dy/dt = f(t, y), integrated in equal steps by the classic Runge-Kutta method of fourth order.
class COdeSystem {
public:
    virtual ~COdeSystem() = default;

    virtual void Derivatives(double t, std::span<const double> y, std::span<double> dydt) const = 0;

    /// Column k of `states` and of the row `times` receives the state and the time after k steps.
    void rkdumb(CMatrix& states, CMatrix& times, std::span<const double> start, double t0, double t1,
                int steps) const;

private:
    struct Workspace {
        explicit Workspace(std::size_t size) : probe(size), slope(size), weightedSlopes(size) {}

        std::vector<double> probe;
        std::vector<double> slope;
        std::vector<double> weightedSlopes;
    };

    /// Takes y from t to t + h.
    void RungeKuttaStep(std::span<double> y, double t, double h, Workspace& work) const;
};

} // namespace zenthra
